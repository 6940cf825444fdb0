// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The assets the game needs before its resource service is initialised: the scenes (part of the
// application, loaded by build index) and the pictures of the consent screen and the loading
// screen. They come from the built-in asset package beside the binary, read on the calling thread;
// in the editor play mode straight from the project's Assets/ folder instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Assets {
class PackageStorage;
struct PackageManifest;
} // namespace Engine::Assets

namespace Quillara {

class StartupAssets {
  public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // The folder beside the built-in package's where an application without one keeps the
    // start-up assets as plain files (StartupFiles/Assets/...).
    static constexpr const char* StartupFilesFolder = "StartupFiles";

    // The built-in package under buildinRoot (".../StreamingAssets"), or where there is none its
    // StartupFilesFolder; none, with the reason, when neither can be read.
    static std::unique_ptr<StartupAssets> OpenBuildin(const std::string& buildinRoot, std::string& error);
    // Plain files of a project folder (the one holding Assets/).
    static std::unique_ptr<StartupAssets> OpenProject(const std::string& projectFolder, std::string& error);
    ~StartupAssets();

    // The stored bytes of an asset ("Assets/Game/Scene/Launch.qobj"); none, with the reason.
    Bytes Read(const std::string& assetPath, std::string& error) const;
    // Where the assets come from, for the start-up log line and error messages.
    const std::string& Source() const { return m_source; }

  private:
    StartupAssets() = default;

    std::string m_source;
    std::shared_ptr<Engine::Assets::PackageStorage> m_storage; // none: plain project files
    std::shared_ptr<const Engine::Assets::PackageManifest> m_manifest;
};

} // namespace Quillara
