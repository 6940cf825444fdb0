#include "GameApplication.h"

#include <SDL.h>

#include <filesystem>
#include <ostream>

#include "ConsoleOverlay.h"
#include "Engine/Automation/EngineTarget.h"
#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Automation/ScriptDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/Framework.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/PlatformComponents.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UISystem.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Extension/AssetUtility.h"
#include "Game/Extension/ComponentRegistry.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "ProjectSprites.h"

#ifndef QUILLARA_PROJECT_DIR
#define QUILLARA_PROJECT_DIR "."
#endif

namespace Quillara {
namespace {

namespace fs = std::filesystem;
using Engine::Framework::Framework;
using Engine::Platform::FrameContext;
using Engine::Platform::FramePhase;

// The groups the game opens forms into; a higher depth draws on top (pop-ups over the bars).
void AddFormGroups(Engine::Framework::UI::UIComponent& ui) {
    ui.SetUIGroupHelperFactory([] { return std::make_unique<Game::UI::UIGroupHelper>(); });
    ui.AddUIGroup("Default", Framework::DefaultGroupDepth);
    ui.AddUIGroup("Top", Framework::TopGroupDepth);
    ui.AddUIGroup("Dialog", Framework::DialogGroupDepth);
}

void RegisterComponents() {
    auto& factory = Engine::Scene::ComponentFactory::Shared();
    Engine::UI::UIComponents::Register(factory);
    Engine::Platform::RegisterPlatformComponents(factory);
    Game::Extension::ComponentRegistry::Register(factory);
}

// Where the automation driver taps a piece of furniture: the middle of its tap area on screen.
std::optional<Engine::Automation::EngineTarget::PointerSpot>
FurnitureSpot(const Engine::Scene::GameObject& object) {
    auto* collider = object.GetComponent<Engine::Physics2D::PolygonCollider2D>();
    auto* camera = Engine::Render::Camera::Main();
    if (!collider || !collider->IsActiveAndEnabled() || !camera) return std::nullopt;
    std::vector<Engine::Scene::Vector2> points;
    collider->WorldPoints(points);
    if (points.size() < 3) return std::nullopt;
    Engine::Scene::Vector2 sum;
    for (auto p : points)
        sum = {sum.x + p.x, sum.y + p.y};
    const float n = static_cast<float>(points.size());
    const auto screen = camera->WorldToScreenPoint({sum.x / n, sum.y / n, 0.0f});
    return Engine::Automation::EngineTarget::PointerSpot{screen.x, camera->ScreenSize().y - screen.y};
}

} // namespace

std::string GameApplication::DataFolder(const Engine::Automation::LaunchOptions& options) {
    if (options.DataDir) return *options.DataDir;
    char* pref = SDL_GetPrefPath("Quillara", "Quillara");
    std::string folder = pref ? pref : ".";
    SDL_free(pref);
    return folder;
}

std::string GameApplication::ProjectFolder() {
    return QUILLARA_PROJECT_DIR;
}

int GameApplication::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    auto parsed = Engine::Automation::ParseCommandLine(argc, argv);
    if (!parsed.Ok()) {
        err << "quillara: " << parsed.Error << "\n" << Engine::Automation::Usage();
        return 2;
    }
    if (parsed.Options.Help) {
        out << Engine::Automation::Usage();
        return 0;
    }
    return Run(parsed.Options, err);
}

int GameApplication::Run(const Engine::Automation::LaunchOptions& options, std::ostream& err) {
    if (options.Seed) Engine::Random::Shared().Seed(*options.Seed);
    const std::string data = DataFolder(options);
    std::error_code ec;
    fs::create_directories(data, ec);
    const fs::path project = ProjectFolder();

    std::string error;
    Engine::Platform::WindowOptions windowOptions;
    windowOptions.headless = options.Headless;
    auto window = Engine::Platform::Window::Create(windowOptions, &error);
    if (!window) {
        err << "quillara: no window: " << error << "\n";
        return 1;
    }
    RegisterComponents();
    {
        Engine::Scene::World world;
        Engine::Platform::FrameLoop loop(*window, world, {options.Headless, 30, data});
        loop.GetRenderer().Textures().SetBaseFolder(project.string());
        ProjectSprites sprites(project);

        Engine::Storage::PreferenceStore preferences(data);
        if (!preferences.Open())
            Engine::Log::Error("preferences could not be opened: " + preferences.LastError());

        Framework::Options frameworkOptions;
        frameworkOptions.DataFolder = data;
        frameworkOptions.PlainFilesProjectFolder = project;
        frameworkOptions.AddDefaultUIGroups = false;
        Framework framework(world, frameworkOptions);
        AddFormGroups(framework.UI());
        Game::Extension::AppUtility::Attach(&framework, &preferences);

        Engine::Input::Input& input = loop.GetInput();
        const auto& canvas = window->Canvas();
        Engine::Automation::EngineTarget target(world, &framework.UI(),
                                                {[&](float x, float y) {
                                                     input.InjectTouchDown(canvas.LogicalToScreen({x, y}));
                                                 },
                                                 [&](float x, float y) {
                                                     input.InjectTouchMove(canvas.LogicalToScreen({x, y}));
                                                 },
                                                 [&](float, float) { input.InjectTouchUp(); },
                                                 [&] { input.InjectBackRelease(); }});
        target.SetWorldPointer(FurnitureSpot);
        int driverError = 0;
        auto driver = Engine::Automation::ScriptDriver::FromOptions(options, target, error, driverError);
        if (!error.empty()) {
            err << error << "\n";
            return driverError;
        }

        ConsoleOverlay console(world, framework.Debugger());
        loop.AddStep(FramePhase::Input, [&](FrameContext& ctx) {
            if (driver && !driver->BeforeFrame(ctx.deltaTime)) loop.RequestQuit(driver->ExitCode());
            const auto& touch = input.GetTouch(0);
            Engine::UI::PointerInput pointer;
            pointer.down = input.TouchCount() > 0 && (touch.phase == Engine::Input::TouchPhase::Began ||
                                                      touch.phase == Engine::Input::TouchPhase::Moved ||
                                                      touch.phase == Engine::Input::TouchPhase::Stationary);
            pointer.position =
                canvas.ScreenToLogical(input.TouchCount() > 0 ? touch.position : input.PointerPosition());
            Engine::UI::UISystem::Of(world).ProcessPointer(pointer);
        });
        loop.AddStep(FramePhase::Events,
                     [&](FrameContext& ctx) { framework.PreUpdate(ctx.deltaTime, ctx.deltaTime); });
        loop.AddStep(FramePhase::Procedure, [&](FrameContext& ctx) {
            framework.Update(ctx.deltaTime, ctx.deltaTime);
            console.Refresh();
        });
        loop.AddStep(FramePhase::RenderUI,
                     [&](FrameContext& ctx) { Engine::UI::UISystem::Of(world).Render(ctx.renderer.Sdl()); });
        loop.AddStep(FramePhase::RenderOverlay,
                     [&](FrameContext& ctx) { target.AfterRender(ctx.renderer.Sdl()); });
        loop.AddStep(FramePhase::EndOfFrame, [&](FrameContext&) {
            loop.SetTargetFrameRate(framework.Base().FrameRate());
            if (!framework.QuitRequested()) return;
            if (driver) driver->OnGameQuit();
            loop.RequestQuit(driver ? driver->ExitCode() : 0);
        });

        world.SetSceneList({(project / Game::Extension::AssetUtility::GetSceneAsset("Launch")).string(),
                            (project / Game::Extension::AssetUtility::GetSceneAsset("Game")).string()});
        if (!world.LoadSceneNow(0)) {
            err << "quillara: the launch scene could not be loaded from " << project.string() << "\n";
            return 1;
        }
        const int code = loop.Run();
        framework.Shutdown();
        Game::Extension::AppUtility::Attach(nullptr, nullptr);
        return driver ? driver->ExitCode() : code;
    }
}

} // namespace Quillara
