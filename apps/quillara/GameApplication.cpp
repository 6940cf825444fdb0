// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApplication.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "CloseGuard.h"
#include "Common/Utils/Runtime/Extension/Resource/EditorResourceManager.h"
#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Common/Utils/Runtime/Extension/Resource/ResourceOptions.h"
#include "Common/Utils/Runtime/Extension/Resource/WorldSceneOperations.h"
#include "Engine/Automation/AutomationSession.h"
#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/LogFile.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TextKey.h"
#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/InstanceLock.h"
#include "Engine/Platform/PlatformComponents.h"
#include "Engine/Platform/StartupMark.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Storage/StoreOpening.h"
#include "Engine/UI/KeyboardFocus.h"
#include "Engine/UI/ScreenNote.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UIFrameHooks.h"
#include "FontCheck.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Extension/AssetUtility.h"
#include "Game/Game/KeyboardScope.h"
#include "Game/Procedure/LoadingScreen.h"
#include "Game/UI/UIForm/ActionNotes.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "GamePictures.h"
#include "GameSound.h"
#include "HelpText.h"
#include "InstallLayout.h"
#include "OldLayout.h"
#include "ScreenshotNote.h"
#include "Startup/ComponentRegistry.h"
#include "StartupAssets.h"
#include "WindowMemory.h"

// Empty in a release: the editor play mode then needs --project-dir or QUILLARA_PROJECT_DIR.
#ifndef QUILLARA_PROJECT_DIR
#define QUILLARA_PROJECT_DIR ""
#endif
#ifndef QUILLARA_APP_ID
#define QUILLARA_APP_ID "quillara"
#endif

namespace Quillara {
namespace {

namespace fs = std::filesystem;

// Where the notes of the player's actions start, in canvas units from the top: low on the screen,
// clear of the head bar, the windows' titles and tabs and the screenshot note.
constexpr float ActionNoteTop = 600.0f;

using Engine::Framework::Framework;

constexpr const char* kAlreadyRunning =
    Engine::Core::TextKey("游戏已经在这个数据文件夹上运行,请切换到已打开的游戏窗口。");
constexpr const char* kCannotSave =
    Engine::Core::TextKey("游戏无法保存,因此不会启动。请用 --data-dir 指定一个可以使用的文件夹。");

// The groups the game opens forms into; a higher depth draws on top (pop-ups over the bars).
void AddFormGroups(Engine::Framework::UI::UIComponent& ui) {
    ui.SetUIGroupHelperFactory([] { return std::make_unique<Game::UI::UIGroupHelper>(); });
    ui.AddUIGroup("Default", Framework::DefaultGroupDepth);
    ui.AddUIGroup("Top", Framework::TopGroupDepth);
    ui.AddUIGroup("Dialog", Framework::DialogGroupDepth);
    ui.GetUIGroup("Dialog")->SetModal(true);
}

void RegisterComponents() {
    auto& factory = Engine::Scene::ComponentFactory::Shared();
    Engine::UI::UIComponents::Register(factory);
    Engine::Platform::RegisterPlatformComponents(factory);
    Game::Startup::ComponentRegistry::Register(factory);
}

// The shipped game loads its layouts and entity templates from the asset package (offline from
// the built-in files unless the command line asks for another mode).
std::optional<Common::Resource::ResourceOptions>
PackageOptions(const Engine::Automation::LaunchOptions& options, const std::string& data,
               std::string& error) {
    auto resource = Common::Resource::ResourceOptions::Defaults();
    resource.DataFolder = data;
    resource.BuildinRoot = InstallLayout::BuildinRoot();
    resource.ProjectFolder = GameApplication::ProjectFolder(options);
    if (options.PlayMode) resource.Apply("--play-mode", *options.PlayMode, error);
    if (error.empty() && options.AssetHost) resource.Apply("--asset-host", *options.AssetHost, error);
    if (!error.empty()) return std::nullopt;
    if (resource.Mode == static_cast<int>(Common::Resource::PlayMode::EditorSimulate) &&
        resource.ProjectFolder.empty()) {
        error = "--play-mode editor needs --project-dir DIR (or QUILLARA_PROJECT_DIR), the folder holding "
                "Assets/";
        return std::nullopt;
    }
    if (options.ResourceManager == "editor" &&
        resource.Mode != static_cast<int>(Common::Resource::PlayMode::EditorSimulate)) {
        error = "--resource-manager editor needs --play-mode editor";
        return std::nullopt;
    }
    return resource;
}

// The editor resource manager over the project folder: names checked against the project's files,
// the files then read from there, scenes loaded by the world beside the others.
std::unique_ptr<Engine::Framework::Resource::IResourceManager> EditorResources(const std::string& project,
                                                                               Engine::Scene::World& world) {
    const std::filesystem::path folder(project);
    return std::make_unique<Common::Resource::EditorResourceManager>(
        (folder / "Assets").string(), std::make_shared<Common::Resource::WorldSceneOperations>(world),
        std::make_unique<Engine::Framework::Resource::FileResourceManager>(folder, true));
}

// The scenes and the first pictures: the project's files in the editor play mode, otherwise the
// built-in package that ships beside the binary.
std::unique_ptr<StartupAssets> OpenStartupAssets(const Common::Resource::ResourceOptions& resource,
                                                 std::string& error) {
    if (resource.Mode == static_cast<int>(Common::Resource::PlayMode::EditorSimulate))
        return StartupAssets::OpenProject(resource.ProjectFolder, error);
    return StartupAssets::OpenBuildin(resource.BuildinRoot, error);
}

Engine::Scene::TemplateResult ReadScene(const StartupAssets& assets, const std::string& path) {
    std::string error;
    auto bytes = assets.Read(path, error);
    if (!bytes) return {nullptr, error};
    return Engine::Scene::TemplateLoader().Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

// A language whose catalogue is missing or broken leaves the game in the source language.
void UseLanguage(Engine::Framework::Language::LanguageService& language, const std::string& code) {
    std::string error;
    if (!language.Use(code, error)) Engine::Log::Error("the language " + code + " cannot be used: " + error);
    Engine::Framework::Language::LanguageService::SetCurrent(&language);
}

// A message the player must see before any game window shows: the log (stderr), and a message box
// on a desktop (not when a script drives the game or no display is there: nobody would close it);
// the box says `shown` (the same in the player's language) when one is given.
int StartupFailure(const Engine::Automation::LaunchOptions& options, const std::string& text, bool canShow,
                   const std::string& shown = {}) {
    Engine::Log::Error("quillara: " + text);
    if (canShow && !options.Headless && !options.Script)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillara", (shown.empty() ? text : shown).c_str(),
                                 nullptr);
    return 1;
}

int AlreadyRunning(const Engine::Automation::LaunchOptions& options, const std::string& why) {
    return StartupFailure(options, why + ". " + kAlreadyRunning, true,
                          why + ". " + Engine::Framework::Language::Tr(kAlreadyRunning));
}

void UseWindowIcon(Engine::Platform::Window& window, const StartupAssets& assets) {
    std::string error;
    if (auto png = assets.Read("Assets/Game/Icon/quillara.png", error))
        window.SetIcon(*png);
    else
        Engine::Log::Error("window icon: " + error);
}

// The loading bar's figure: bytes of the package fetched so far, or unknown (a sweeping bar)
// while nothing is being downloaded.
Game::UI::LoadingScreen::ProgressSource
DownloadProgress(const Common::Resource::PackageResourceManager& manager) {
    return [&manager]() -> float {
        const auto* package = manager.Package();
        if (!package) return -1.0f;
        const auto [done, total] = package->OnDemandDownloadProgress();
        if (total == 0) return -1.0f;
        return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
    };
}

} // namespace

std::optional<Engine::Platform::PlayerFolders>
GameApplication::Folders(const Engine::Automation::LaunchOptions& options, std::string& error,
                         std::vector<std::string>& notes, std::vector<Engine::Core::Phrase>* shown) {
    return Engine::Platform::DataFolder::ResolveAll(options.DataDir.value_or(std::string()),
                                                    Engine::Platform::DataFolder::ProcessEnvironment(), error,
                                                    notes, shown);
}

// Without a folder for the save the game cannot keep anything the player does: it says so in the
// log and, on a desktop, in a message box before any window opens (not when a script drives the
// game: nobody would close the box).
int GameApplication::NoDataFolder(const Engine::Automation::LaunchOptions& options, const std::string& error,
                                  const std::vector<Engine::Core::Phrase>& shown) {
    const std::string text = error + kCannotSave;
    Engine::Log::Error(text);
    // The log keeps the game's own words; the box is in the player's language.
    std::string box;
    for (const Engine::Core::Phrase& part : shown)
        box += Engine::Framework::Language::TrPhrase(part);
    box += Engine::Framework::Language::Tr(kCannotSave);
    if (!options.Headless && !options.Script)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillara", box.c_str(), nullptr);
    return 1;
}

std::string GameApplication::ProjectFolder(const Engine::Automation::LaunchOptions& options) {
    if (options.ProjectDir) return *options.ProjectDir;
    if (const char* env = std::getenv("QUILLARA_PROJECT_DIR"); env && *env) return env;
    return QUILLARA_PROJECT_DIR;
}

int GameApplication::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    auto parsed = Engine::Automation::ParseCommandLine(argc, argv);
    if (!parsed.Ok()) {
        err << "quillara: " << parsed.Error << "\n" << Engine::Automation::Usage();
        return 2;
    }
    if (parsed.Options.Help) {
        out << HelpText();
        return 0;
    }
    if (parsed.Options.Version) {
        out << VersionText();
        return 0;
    }
    return Run(parsed.Options, err);
}

int GameApplication::Run(const Engine::Automation::LaunchOptions& options, std::ostream& err,
                         FrameRunner runner) {
    if (options.Seed) Engine::Random::Shared().Seed(*options.Seed);
    // Until the preferences say otherwise (and when they cannot be read) the system's language.
    Engine::Framework::Language::LanguageService language(InstallLayout::BuildinRoot() + "/Languages");
    UseLanguage(language, Engine::Framework::Language::LanguageService::FromEnvironment());
    struct LanguageReset {
        ~LanguageReset() { Engine::Framework::Language::LanguageService::SetCurrent(nullptr); }
    } languageReset;
    // The environment is set before any thread starts: fontconfig's parser reads it.
    Engine::Platform::Window::NameApplication(QUILLARA_APP_ID);
    // While the data folder, the assets and the window are opened.
    FontCheck::StartLooking();
    std::string error;
    std::vector<std::string> folderNotes;
    std::vector<Engine::Core::Phrase> shownError;
    std::optional<Engine::Platform::PlayerFolders> folders =
        Folders(options, error, folderNotes, &shownError);
    if (!folders) return NoDataFolder(options, error, shownError);
    const std::string& data = folders->Data;
    // The lock and the log keep their own messages: neither stops the game (a folder that cannot
    // be written was refused above), and neither may reach the command line's check below.
    std::unique_ptr<Engine::Platform::InstanceLock> lock;
    std::string lockError;
    const auto locked = Engine::Platform::InstanceLock::Acquire(data, lock, lockError);
    if (locked == Engine::Platform::InstanceLock::Outcome::HeldByAnother)
        return AlreadyRunning(options, lockError);
    if (locked == Engine::Platform::InstanceLock::Outcome::Failed)
        Engine::Log::Error(lockError + "; a second game on this data folder would not be noticed");
    OldLayout::Outcome moved = OldLayout::MoveOut(*folders);
    if (!moved.HeldByAnother.empty()) return AlreadyRunning(options, moved.HeldByAnother);
    folderNotes.insert(folderNotes.end(), moved.Lines.begin(), moved.Lines.end());
    std::string logError;
    auto logFile = Engine::Log::LogFile::Open(folders->State, options.DebugLog, logError);
    if (!logFile) Engine::Log::Error(logError);
    for (const std::string& note : folderNotes)
        Engine::Log::Info(note);
    Engine::Platform::MarkStartup("quillara: data folder ready");

    auto resourceOptions = PackageOptions(options, folders->Cache, error);
    if (!resourceOptions) {
        err << "quillara: " << error << "\n" << Engine::Automation::Usage();
        return 2;
    }
    Engine::Storage::PreferenceStore preferences(folders->Config);
    Engine::Storage::StoreOpening preferencesOpening(preferences, "preferences could not be opened: ");
    auto startupAssets = OpenStartupAssets(*resourceOptions, error);
    if (!startupAssets) {
        err << "quillara: " << error << "\n";
        return 1;
    }
    Engine::Platform::MarkStartup("quillara: built-in package opened");
    // Offline and in the editor mode the start-up assets are the files the game reads throughout.
    const bool startupIsCurrent =
        resourceOptions->Mode == static_cast<int>(Common::Resource::PlayMode::Offline) ||
        resourceOptions->Mode == static_cast<int>(Common::Resource::PlayMode::EditorSimulate);
    GamePictures::Early earlyPictures;
    if (startupIsCurrent) earlyPictures = GamePictures::DecodeEarly(*startupAssets);
    Engine::Platform::MarkStartup("quillara: first pictures under way");
    Engine::Platform::WindowOptions windowOptions;
    windowOptions.headless = options.Headless;
    // A hidden window takes no place from the preferences: it opens while they are read.
    if (!options.Headless) windowOptions.placement = WindowMemory::Load(preferencesOpening.Wait());
    windowOptions.appId = QUILLARA_APP_ID;
    // SDL falls back to its offscreen driver when no display answers; a game nobody can see would
    // look like one that never started.
    windowOptions.requireDisplay = true;
    auto window = Engine::Platform::Window::Create(windowOptions, &error);
    if (!window && error == Engine::Platform::Window::NoDisplayError)
        return StartupFailure(options,
                              "no display could be reached (DISPLAY or WAYLAND_DISPLAY is not set "
                              "or not answering), so the window would be invisible. Start the game "
                              "from a desktop session, or use --headless to run without one.",
                              false);
    if (!window)
        return StartupFailure(options,
                              "no window could be opened: " + error +
                                  ". Use --headless to run "
                                  "without a display.",
                              false);
    Engine::Platform::MarkStartup("quillara: window open");
    preferencesOpening.Wait();
    Engine::Platform::MarkStartup("quillara: preferences read");
    // Mostly the language already in use: its catalogue is not read a second time.
    if (preferences.IsOpen())
        if (const std::string chosen = Engine::Framework::Language::LanguageService::Chosen(preferences);
            chosen != language.Code())
            UseLanguage(language, chosen);
    // A hidden window shows no icon.
    if (!window->Headless()) UseWindowIcon(*window, *startupAssets);
    RegisterComponents();
    {
        Engine::Scene::World world;
        Engine::Platform::FrameLoop loop(
            *window, world, {options.Headless, 30, folders->Screenshots, options.PacedInRealTime()});
        if (options.DrawLog) loop.GetRenderer().SetDrawLog(*options.DrawLog);

        Framework::Options frameworkOptions;
        frameworkOptions.DataFolder = data;
        frameworkOptions.AddDefaultUIGroups = false;
        Framework framework(world, frameworkOptions);
        auto packageManager = std::make_unique<Common::Resource::PackageResourceManager>(*resourceOptions);
        auto& resources = framework.Resource();
        GamePictures pictures(
            loop.GetRenderer().Textures(), *startupAssets, [&resources] { return resources.Initialized(); },
            [&resources](const std::string& path, std::string& why) -> StartupAssets::Bytes {
                auto asset = resources.LoadAssetNow(path, why);
                if (!asset) return nullptr;
                auto bytes = asset->Bytes();
                return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
            },
            startupIsCurrent, std::move(earlyPictures));
        Game::UI::LoadingScreen::SetProgressSource(DownloadProgress(*packageManager));
        // Every way out of this scope drops the source before the manager it reads goes away.
        struct ProgressSourceReset {
            ~ProgressSourceReset() { Game::UI::LoadingScreen::SetProgressSource(nullptr); }
        } progressSourceReset;
        if (options.ResourceManager == "editor")
            framework.Resource().SetResourceManager(EditorResources(resourceOptions->ProjectFolder, world));
        else
            framework.Resource().SetResourceManager(std::move(packageManager));
        // The package is read on its workers while the font is looked up and the launch scene
        // loads: done by the first frames, the launch procedure goes on at once.
        framework.Resource().InitResourcesAhead();
        AddFormGroups(framework.UI());
        Game::Extension::AppUtility::Attach(&framework, &preferences);
        GameSound::Open(framework, *startupAssets, startupIsCurrent, options.Headless, preferences);
        Engine::Platform::MarkStartup("quillara: package and sound under way");
        // Every way out of this scope detaches the game from the framework and the preferences
        // before they go, so a second run in the same process starts from null services.
        struct ServicesReset {
            ~ServicesReset() {
                Game::Extension::AppUtility::Attach(nullptr, nullptr);
                Game::Base::GameEntry::Reset();
            }
        } servicesReset;

        framework.AttachTo(loop);
        CloseGuard closeGuard(loop);
        ScreenshotNote screenshotNote(loop);
        // What the player's actions did, told below where a screenshot's note goes.
        Engine::UI::ScreenNote actionNote(loop, ActionNoteTop);
        Game::UI::ActionNotes::SetShower([&actionNote](const std::string& text) { actionNote.Show(text); });
        struct NoteReset {
            ~NoteReset() { Game::UI::ActionNotes::SetShower({}); }
        } noteReset;
        int sessionError = 0;
        auto session =
            Engine::Automation::AutomationSession::Start(options, loop, framework, error, sessionError);
        if (!error.empty()) {
            err << error << "\n";
            return sessionError;
        }
        Engine::UI::UIFrameHooks::Install(loop);
        Engine::UI::KeyboardFocus::Of(world).SetScopeSource(Game::KeyboardScope::Current);

        world.SetSceneReader(
            [&startupAssets](const std::string& path) { return ReadScene(*startupAssets, path); });
        world.SetSceneList({Game::Extension::AssetUtility::GetSceneAsset("Launch"),
                            Game::Extension::AssetUtility::GetSceneAsset("Game")});
        if (!world.LoadSceneNow(0)) {
            err << "quillara: the launch scene could not be loaded from " << startupAssets->Source() << "\n";
            return 1;
        }
        Engine::Platform::MarkStartup("quillara: launch scene loaded");
        // As late as can be before the first frame, whose labels need the font: fontconfig's
        // search runs on its thread until then (loading the scene measures no text).
        if (!FontCheck::Covers(error)) return StartupFailure(options, error, true);
        Engine::Log::Info(std::string("Quillara ") + Version() + ", data folder " + data + ", preferences " +
                          folders->Config + ", cache " + folders->Cache + ", screenshots " +
                          folders->Screenshots + ", assets " + startupAssets->Source() + ", video driver " +
                          window->VideoDriver() + ", render driver " + window->RenderDriver() + ", font " +
                          FontCheck::FontFile() + ", log file " +
                          (logFile ? logFile->Path() : std::string("none")));
        Engine::Platform::MarkStartup("quillara: font checked");
        const int code = runner ? runner(loop) : loop.Run();
        framework.Shutdown();
        if (!window->Headless() && !WindowMemory::Save(preferences, window->Placement()))
            Engine::Log::Error("the window's place could not be kept: " + preferences.LastError());
        return session ? session->ExitCode() : code;
    }
}

} // namespace Quillara
