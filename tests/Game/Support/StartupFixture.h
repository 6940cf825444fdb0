// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A running form service on a throw-away asset folder: the world, the plain-files resource
// manager, the UI form service with the game's three groups, and a frame step with the fixed
// headless delta. GameEntry::UI points at the service for the test's life.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/UIComponents.h"
#include "Game/Base/GameEntry.h"
#include "Game/Support/GameForms.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "Startup/ComponentRegistry.h"

namespace StartupTest {

class TempFolder {
  public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps parallel test runs apart and the counter keeps folders of one run
        // apart: process 4242 gets names ending in 4242-0, then 4242-1.
        m_root = std::filesystem::temp_directory_path() /
                 ("quillara-startup-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_root);
    }
    ~TempFolder() {
        // With an error code, a failed removal is dropped instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    void Write(const std::string& address, const std::string& text) const {
        auto path = m_root / address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return m_root; }

  private:
    std::filesystem::path m_root;
};

class FormWorld {
  public:
    static constexpr float Delta = 1.0f / 30.0f;

    FormWorld()
        : resource(std::make_unique<Engine::Framework::Resource::FileResourceManager>(folder.Root())),
          ui(world, resource) {
        TestSupport::SetUpGameForms(ui);
    }
    ~FormWorld() {
        ui.Shutdown();
        Game::Base::GameEntry::Reset();
    }

    void Frame() {
        world.BeginFrame(Delta);
        resource.Update();
        ui.Update(Delta, Delta);
        world.UpdateComponents();
        world.ResumeRoutines();
        world.EndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Adding a half rounds to the nearest frame: 0.33 s is 9.9 frames and runs 10, where plain
    // truncation would run 9.
    void Seconds(float s) { Frames(static_cast<int>(s / Delta + 0.5f)); }

    TempFolder folder;
    Engine::Scene::World world;
    Engine::Framework::Resource::ResourceComponent resource;
    Engine::Framework::UI::UIComponent ui;
};

} // namespace StartupTest
