// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/ResourceOptions.h"

#include <filesystem>

#include "Engine/Assets/SafeName.h"

#ifndef QUILLARA_ASSET_HOST
#define QUILLARA_ASSET_HOST "https://assets.quillara.invalid"
#endif
#ifndef QUILLARA_BUNDLE_XOR_KEY
#define QUILLARA_BUNDLE_XOR_KEY 64
#endif

namespace Common::Resource {
namespace fs = std::filesystem;

namespace {

// Follows the /proc/self/exe link to the running binary and drops its file name; if the link
// cannot be read, the working directory is used instead. The error_code overloads report a failure
// without throwing.
std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

// Strips every trailing slash, not just one: "host//" becomes "host", and a text of slashes alone
// becomes empty.
std::string WithoutTrailingSlash(std::string_view url) {
    while (!url.empty() && url.back() == '/')
        url.remove_suffix(1);
    return std::string(url);
}

} // namespace

ResourceOptions ResourceOptions::Defaults() {
    ResourceOptions o;
    o.AssetHost = WithoutTrailingSlash(QUILLARA_ASSET_HOST);
    o.BundleXorKey = static_cast<std::uint8_t>(QUILLARA_BUNDLE_XOR_KEY);
    o.BuildinRoot = (fs::path(ExecutableFolder()) / "StreamingAssets").string();
    std::error_code ec;
    o.DataFolder = fs::current_path(ec).string();
    o.ProjectFolder = o.DataFolder;
    return o;
}

bool ResourceOptions::ParsePlayMode(std::string_view text, int& mode) {
    if (text == "editor")
        mode = static_cast<int>(PlayMode::EditorSimulate);
    else if (text == "offline")
        mode = static_cast<int>(PlayMode::Offline);
    else if (text == "host")
        mode = static_cast<int>(PlayMode::Host);
    else if (text == "web")
        mode = static_cast<int>(PlayMode::Web);
    else
        return false;
    return true;
}

// The result says only whether the key is known. A bad value still returns true with the reason in
// error, so a caller must look at both.
bool ResourceOptions::Apply(std::string_view key, std::string_view value, std::string& error) {
    if (key == "--play-mode") {
        if (!ParsePlayMode(value, Mode)) error = "--play-mode takes offline, host, web or editor";
#ifdef QUILLARA_WITHOUT_NETWORK
        else if (Mode == static_cast<int>(PlayMode::Host) || Mode == static_cast<int>(PlayMode::Web))
            error = "--play-mode " + std::string(value) +
                    " is not built into this game: it was built without downloads (QUILLARA_NETWORK off)";
#endif
        return true;
    }
    if (key == "--asset-host") {
        std::string host = WithoutTrailingSlash(value);
        // The check sees the trimmed address, and a refused one leaves AssetHost unchanged.
        if (!Engine::Assets::IsAllowedServerUrl(host))
            error = "--asset-host must be an https:// address (http:// only for a loopback host)";
        else
            AssetHost = host;
        return true;
    }
    if (key == "--project-dir") {
        ProjectFolder = std::string(value);
        return true;
    }
    return false;
}

bool ResourceOptions::ApplyCommandLine(int argc, const char* const* argv, std::string& error) {
    // Stops one short of the end so that argv[i + 1] exists. An unknown key moves on by a single
    // place, so in "--foo --play-mode host" the pair after --foo is still found.
    for (int i = 1; i + 1 < argc; ++i) {
        if (Apply(argv[i], argv[i + 1], error)) {
            // error must come in empty, since leftover text would count as a failure of the first
            // known pair.
            if (!error.empty()) return false;
            ++i;
        }
    }
    // The loop never tries the last argument as a key, so a known key without a value is caught
    // here.
    if (argc > 1) {
        std::string_view last = argv[argc - 1];
        if (last == "--play-mode" || last == "--asset-host" || last == "--project-dir") {
            error = std::string(last) + " needs a value";
            return false;
        }
    }
    return true;
}

} // namespace Common::Resource
