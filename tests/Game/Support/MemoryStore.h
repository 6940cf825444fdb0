// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save store's in-memory side for tests: texts by save name, no device behind them.
#include <map>
#include <optional>
#include <string>

#include "Game/DataCenter/DataManagerBase.h"

namespace MarketTest {

class MemoryStore final : public Game::DataCenter::DataManagerBase {
  public:
    void LoadData() override {}
    bool SaveData() override { return true; }
    std::optional<std::string> LoadInfo(const std::string& name) override {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    void SaveInfo(const std::string& name, const std::string& info) override { texts[name] = info; }
    std::string KeepAside(const std::string& name) override { return "Aside." + name; }

    std::map<std::string, std::string> texts;
};

} // namespace MarketTest
