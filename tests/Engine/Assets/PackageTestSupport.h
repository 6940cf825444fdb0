// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the package tests share: a remote service with one base address and a pump that steps
// the asset system until an operation ends.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/PackageServices.h"

namespace Tests {

class FixedRemote : public Engine::Assets::IRemoteServices {
  public:
    explicit FixedRemote(std::string base) : m_base(std::move(base)) {}
    std::string GetRemoteMainURL(const std::string& f) override { return m_base + "/" + f; }
    std::string GetRemoteFallbackURL(const std::string& f) override { return m_base + "/" + f; }

  private:
    std::string m_base;
};

template <typename Op> void Wait(Engine::Assets::AssetSystem& system, const Op& op) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!op->IsDone() && std::chrono::steady_clock::now() < end) {
        system.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline std::size_t FilesIn(const std::filesystem::path& dir, const std::string& extension) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == extension) ++n;
    return n;
}

} // namespace Tests
