// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game for tests: a real event service, scene world (routines), settings store in a
// fresh temporary folder, save store and game-function manager, wired into GameEntry, with the
// shared random source seeded. Frame() runs one frame the way the application does (events, then
// components, then routines) with the fixed delta 1/30 s.
//
//   TestSupport::GameHarness game;          // save store read from an empty settings.db
//   game.EnterGame();                // GameFunctionManager::Init: the eight functions start
//   game.Frame();                    // deliver what FirstInit fired
//   game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
//   game.Frames(5);
//   game.Save();                     // SaveFunction: records -> settings.db
//   game.Restart();                  // a new run on the same folder: the save is read again
//   auto* avatar = game.Function<Game::GameFunction::Avatar::AvatarManager>();
//
// Header-only; link the test against quillara_model.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Event/EventService.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/SettingStore.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace TestSupport {

struct Notice {
    std::string Title;
    std::string Content;
};

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillara-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            pattern = (std::filesystem::temp_directory_path() / "quillara-test").string();
        m_path = pattern;
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

class GameHarness {
  public:
    static constexpr float DeltaTime = 1.0f / 30.0f;

    explicit GameHarness(std::uint64_t seed = 1) {
        Engine::Random::Shared().Seed(seed);
        Game::Base::GameEntry::Reset();
        Game::Base::GameEntry::Event = &Events;
        Events.Subscribe(this, &GameHarness::OnNotice);
        StartRun();
    }

    ~GameHarness() {
        EndRun();
        Events.Unsubscribe(this, &GameHarness::OnNotice);
        Events.ClearQueue();
        Game::Base::GameEntry::Reset();
    }

    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // --- the run -----------------------------------------------------------------------------
    // GameFunctionManager::Init (entering the game).
    void EnterGame() {
        Functions->Init();
        m_inGame = true;
    }
    // GameFunctionManager::ClearFunction (leaving the game).
    void LeaveGame() {
        Functions->ClearFunction();
        m_inGame = false;
    }
    // GameFunctionManager::SaveFunction (the settings screen's save button).
    void Save() { Functions->SaveFunction(); }

    // Ends this run (functions cleared and destroyed, queued events dropped, routines stopped) and
    // starts a new one on the same data folder: settings.db is opened and the save read again.
    void Restart() {
        EndRun();
        StartRun();
    }

    // One frame: event delivery, component updates, routines, end of frame.
    void Frame() {
        World->BeginFrame(DeltaTime);
        Events.Update();
        World->UpdateComponents();
        World->ResumeRoutines();
        World->EndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    bool Fire(Engine::Event::EventArgs* e) { return Events.Fire(this, e); }

    template <class T> T* Function() const { return Functions->GetFunction<T>(); }

    // The text of Serialize.<name> as settings.db holds it on disk (read with a separate store).
    std::optional<std::string> OnDisk(const std::string& name) const {
        Engine::Storage::SettingStore disk(Data.Path());
        disk.Open();
        return disk.Get("Serialize." + name);
    }

    // --- parts, for tests that reach in ------------------------------------------------------
    Engine::Event::EventService Events;
    TempDir Data;
    std::unique_ptr<Engine::Scene::World> World;
    std::unique_ptr<Engine::Storage::SettingStore> Settings;
    Game::GameFunction::GameFunctionManager* Functions = nullptr;
    Game::DataCenter::DataCenterManager* DataCenter = nullptr;
    std::vector<Notice> Notices; // every NoticePopupEventArgs delivered, in order

  private:
    void StartRun() {
        World = std::make_unique<Engine::Scene::World>();
        Settings = std::make_unique<Engine::Storage::SettingStore>(Data.Path());
        Settings->Open();
        auto& host = World->CreateObject("GameEntry");
        Functions = &host.AddComponent<Game::GameFunction::GameFunctionManager>();
        DataCenter = &host.AddComponent<Game::DataCenter::DataCenterManager>();
        Game::Base::GameEntry::Setting = Settings.get();
        Game::Base::GameEntry::Function = Functions;
        Game::Base::GameEntry::DataCenter = DataCenter;
        DataCenter->Init();
    }

    void EndRun() {
        if (m_inGame) Functions->ClearFunction();
        m_inGame = false;
        Events.ClearQueue();
        World.reset();
        Functions = nullptr;
        DataCenter = nullptr;
        Game::Base::GameEntry::Function = nullptr;
        Game::Base::GameEntry::DataCenter = nullptr;
        Game::Base::GameEntry::Setting = nullptr;
        Settings.reset();
    }

    bool m_inGame = false;

    void OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
        Notices.push_back({e.Title, e.Content});
    }
};

} // namespace TestSupport
