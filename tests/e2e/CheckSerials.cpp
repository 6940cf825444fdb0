// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_e2e_check_serials DB [AT_LOAD_DB]: reads the game's eight Serialize.* texts from the
// SQLite file DB and checks what the numbering guarantees: no two colonies of one cabinet share a
// serial number, no two market orders do, and, given the save a run loaded (AT_LOAD_DB), every
// colony is one held at that load or numbered above all of them. Colonies of different places may
// share a number (the two colony counters overlap). A serial of 0 means "not numbered yet" and is
// not counted; the saved counters are not serials held by anything. Exit 0 when all holds, 1
// naming each fault, 2 when a save cannot be read.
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
    std::map<std::string, std::map<long long, std::vector<std::string>>> cabinets;
};

// A missing or non-integer serial reads as 0, the same as "not numbered yet". On a value that is
// not an object, find gives end(), so this may be called before the type is checked.
long long SerialOf(const Json& record) {
    auto it = record.find("SerialId");
    return it != record.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

void Colony(const Json& info, const std::string& where, Seen& seen) {
    if (long long id = SerialOf(info); info.is_object() && id != 0) seen.colonies[id].push_back(where);
}

// An order can add to both maps: its own serial to the orders, and that of the colony in its Info
// to the colonies.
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
                if (ants[i].contains("Info")) {
                    const std::string at = "CabinetManager." + index + ".Ants[" + std::to_string(i) + "]";
                    Colony(ants[i]["Info"], at, seen);
                    if (long long id = SerialOf(ants[i]["Info"]); id != 0)
                        seen.cabinets[index][id].push_back(at);
                }
        }
    if (function == "ShopManager" && text.contains("shop")) {
        Orders(text["shop"].value("OtherOrders", Json::array()), "ShopManager.OtherOrders", seen);
        Orders(text["shop"].value("MyOrders", Json::array()), "ShopManager.MyOrders", seen);
    }
}

// Returns how many serials are repeated, not how many extra holders there are: a serial held in
// three places counts once. Repeats go to stderr with their places, and the number of distinct
// serials goes to stdout.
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

// Reads the eight texts of a save; false (told) when it cannot.
bool Read(const char* file, Seen& seen) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT key, value FROM settings WHERE key LIKE 'Serialize.%'", -1, &query,
                           nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", file, sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    int texts = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const char* value = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        Json text = Json::parse(value ? value : "", nullptr, false);
        if (text.is_discarded()) {
            std::fprintf(stderr, "%s is not JSON\n", key.c_str());
            sqlite3_finalize(query);
            sqlite3_close(db);
            return false;
        }
        Walk(key.substr(key.find('.') + 1), text, seen);
        ++texts;
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    if (texts != 8) {
        std::fprintf(stderr, "%s: %d Serialize texts, expected 8\n", file, texts);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s SETTINGS_DB [AT_LOAD_DB]\n", argv[0]);
        return 2;
    }
    Seen seen, atLoad;
    if (!Read(argv[1], seen) || (argc == 3 && !Read(argv[2], atLoad))) return 2;
    int faults = Report("order", seen.orders);
    for (const auto& [index, ids] : seen.cabinets)
        faults += Report(("cabinet " + index + " colony").c_str(), ids);
    std::printf("%zu colony serials\n", seen.colonies.size());
    if (argc == 3 && !atLoad.colonies.empty()) {
        const long long highest = atLoad.colonies.rbegin()->first;
        for (const auto& [id, places] : seen.colonies) {
            if (atLoad.colonies.count(id) != 0 || id > highest) continue;
            ++faults;
            std::fprintf(stderr,
                         "colony serial %lld at %s is new but not above %lld, the highest held at the load\n",
                         id, places.front().c_str(), highest);
        }
    }
    return faults == 0 ? 0 : 1;
}
