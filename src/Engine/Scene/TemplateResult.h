// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of loading an object template: the detached tree, or why there is none.
#include <memory>
#include <string>

#include "Engine/Scene/GameObject.h"

namespace Engine::Scene {

struct TemplateResult {
    std::unique_ptr<GameObject> root;
    std::string error; // empty on success

    explicit operator bool() const { return root != nullptr; }
    static TemplateResult Fail(std::string message) { return {nullptr, std::move(message)}; }
};

} // namespace Engine::Scene
