// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every game function: owns one saved record `Data` (null until Init), loads it from the
// save store by the function's Name, or starts a new one and runs FirstInit when none is saved.
//
//   class AvatarManager final : public GameFunction<AvatarManagerData> {
//   public:
//       std::string Name() const override { return "AvatarManager"; }
//       void Init() override { GameFunction::Init(); /* subscribe */ }
//       void Clear() override { GameFunction::Clear(); /* unsubscribe */ }
//   protected:
//       void FirstInit() override { Data->Money = 5000; }
//   };
//
// A saved text that cannot be read as T leaves Data null here, so the function starts fresh;
// the save store keeps the text aside and tells the player (DataCenterManager::ReportUnreadable).
// A list element that cannot be read (one market order of an unknown "$type") is left out and
// the rest is read; the whole text is kept aside the same way (DataCenterManager::ReportSkipped).
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/GameFunction/GameFunctionData.h"
#include "Game/GameFunction/IGameFunction.h"

namespace Game::GameFunction {

template <class T> class GameFunction : public IGameFunction {
    static_assert(std::is_base_of_v<GameFunctionData, T>,
                  "a game function's record derives from GameFunctionData");

  public:
    std::unique_ptr<T> Data;

    // The save name: the class's own name.
    virtual std::string Name() const = 0;

    virtual void Load() {
        auto* store = Base::GameEntry::DataCenter;
        if (!store) return;
        std::optional<std::string> text = store->LoadInfo(Name());
        if (!text) return;
        std::string error;
        std::vector<Engine::Json::SkippedElement> skipped;
        std::unique_ptr<T> data = Common::Utils::JsonHelper::ToObject<T>(*text, &error, &skipped);
        if (!data) {
            store->ReportUnreadable(Name(), error);
            return;
        }
        if (!skipped.empty()) store->ReportSkipped(Name(), skipped);
        Data = std::move(data);
    }

    virtual void FirstInit() {}

    std::optional<std::string> Save() override {
        std::optional<std::string> info = GenInfo();
        if (info && Base::GameEntry::DataCenter) Base::GameEntry::DataCenter->SaveInfo(Name(), *info);
        return info;
    }

    void Init() override {
        Load();
        if (Data) return;
        Data = std::make_unique<T>();
        FirstInit();
    }

    std::optional<std::string> Record() const override { return GenInfo(); }

    void Update(float deltaTime) override { (void)deltaTime; }
    void Clear() override {}

  private:
    std::optional<std::string> GenInfo() const {
        if (!Data) return std::nullopt;
        return Common::Utils::JsonHelper::ToJson(*Data);
    }
};

} // namespace Game::GameFunction
