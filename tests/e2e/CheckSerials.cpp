// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_e2e_check_serials DB: reads the game's eight Serialize.* texts from the SQLite file DB
// and checks that every serial number held is distinct within its kind: colonies (the colony
// records of the warehouse, the cabinets and the market's colony orders) and market orders.
// A serial of 0 means "not numbered yet" and is not counted; the saved counters are not serials
// held by anything. Exit 0 when all are distinct, 1 naming each repeat, 2 when the save cannot
// be read.
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Seen {
    std::map<long long, std::vector<std::string>> colonies, orders;
};

long long SerialOf(const Json& record) {
    auto it = record.find("SerialId");
    return it != record.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

void Colony(const Json& info, const std::string& where, Seen& seen) {
    if (long long id = SerialOf(info); info.is_object() && id != 0) seen.colonies[id].push_back(where);
}

void Orders(const Json& list, const std::string& where, Seen& seen) {
    if (!list.is_array()) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& order = list[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (long long id = SerialOf(order); id != 0) seen.orders[id].push_back(at);
        if (order.contains("Info")) Colony(order["Info"], at + ".Info", seen);
    }
}

void Walk(const std::string& function, const Json& text, Seen& seen) {
    if (function == "InventoryManager" && text.contains("AntMap"))
        for (const auto& [type, list] : text["AntMap"].items())
            for (std::size_t i = 0; i < list.size(); ++i)
                Colony(list[i], "InventoryManager.AntMap." + type + "[" + std::to_string(i) + "]", seen);
    if (function == "CabinetManager" && text.contains("Cabinets"))
        for (const auto& [index, cabinet] : text["Cabinets"].items()) {
            if (!cabinet.contains("Ants")) continue;
            const Json& ants = cabinet["Ants"];
            for (std::size_t i = 0; i < ants.size(); ++i)
                if (ants[i].contains("Info"))
                    Colony(ants[i]["Info"], "CabinetManager." + index + ".Ants[" + std::to_string(i) + "]",
                           seen);
        }
    if (function == "ShopManager" && text.contains("shop")) {
        Orders(text["shop"].value("OtherOrders", Json::array()), "ShopManager.OtherOrders", seen);
        Orders(text["shop"].value("MyOrders", Json::array()), "ShopManager.MyOrders", seen);
    }
}

int Report(const char* kind, const std::map<long long, std::vector<std::string>>& ids) {
    int repeats = 0;
    for (const auto& [id, places] : ids) {
        if (places.size() < 2) continue;
        ++repeats;
        std::fprintf(stderr, "%s serial %lld is held %zu times:", kind, id, places.size());
        for (const auto& p : places)
            std::fprintf(stderr, " %s", p.c_str());
        std::fprintf(stderr, "\n");
    }
    std::printf("%zu %s serials\n", ids.size(), kind);
    return repeats;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_DB\n", argv[0]);
        return 2;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT key, value FROM settings WHERE key LIKE 'Serialize.%'", -1, &query,
                           nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 2;
    }
    Seen seen;
    int texts = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const char* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        Json text = Json::parse(value ? value : "", nullptr, false);
        if (text.is_discarded()) {
            std::fprintf(stderr, "%s is not JSON\n", key.c_str());
            sqlite3_finalize(query);
            sqlite3_close(db);
            return 2;
        }
        Walk(key.substr(key.find('.') + 1), text, seen);
        ++texts;
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    if (texts != 8) {
        std::fprintf(stderr, "%d Serialize texts, expected 8\n", texts);
        return 2;
    }
    const int repeats = Report("colony", seen.colonies) + Report("order", seen.orders);
    return repeats == 0 ? 0 : 1;
}
