// SPDX-License-Identifier: GPL-3.0-or-later
// The template and scene loader: any text loads or fails with a reason, never throws or crashes,
// and a loaded tree can be cloned, put into a world, stepped and destroyed.
#include "Engine/Platform/PlatformComponents.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/UIComponents.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& factory = Engine::Scene::ComponentFactory::Shared();
    Engine::UI::UIComponents::Register(factory);
    Engine::Platform::RegisterPlatformComponents(factory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Scene::TemplateResult result =
        Engine::Scene::TemplateLoader().Parse(Fuzz::Text(data, size), "fuzz");
    if (!result) {
        Fuzz::Require(!result.error.empty(), "a refused template says why");
        return 0;
    }
    auto copy = result.root->Clone();
    Fuzz::Require(copy != nullptr && copy->Name() == result.root->Name(), "a clone keeps the name");
    Engine::Scene::World world;
    world.Instantiate(*copy);
    world.Instantiate(*result.root);
    world.BeginFrame(1.0f / 30.0f);
    world.UpdateComponents();
    world.ResumeRoutines();
    world.EndOfFrame();
    return 0;
}
