// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the asset package's outside data, each given every input: the manifest (as a
// server's answer and as the editor's own), the version answer, the built-in file list and the
// bundle container. None may crash; a manifest that reads must write a text that reads again the
// same, and a bundle that reads must hand out every asset it lists.
#include <algorithm>
#include <cctype>
#include <vector>

#include "Common/Utils/Runtime/Extension/Resource/BuildinFileManifest.h"
#include "Engine/Assets/BundleFile.h"
#include "Engine/Assets/PackageManifest.h"
#include "Engine/Assets/SafeName.h"
#include "FuzzInput.h"

namespace {

using namespace Engine::Assets;

void Manifest(const std::string& text, ManifestOrigin origin) {
    std::string error;
    auto manifest = PackageManifest::Parse(text, error, origin);
    if (!manifest) {
        Fuzz::Require(!error.empty(), "a refused manifest says why");
        return;
    }
    for (const BundleInfo& b : manifest->Bundles) {
        Fuzz::Require(IsSafeFileName(b.FileName), "every file name of a manifest is safe");
        Fuzz::Require(b.FileSize >= 1 && b.FileSize <= PackageManifest::MaxBundleFileSize, "sizes are sane");
    }
    Fuzz::Require(origin == ManifestOrigin::LocalProject || !manifest->Simulate,
                  "no simulation from outside");
    auto again = PackageManifest::Parse(manifest->ToJson(), error, origin);
    Fuzz::Require(again.has_value(), "a written manifest reads back");
    Fuzz::Require(again->ToJson() == manifest->ToJson(), "a manifest read back writes the same text");
}

void Version(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    if (!IsSafeVersion(text)) return;
    // "1." makes "DefaultPackage_1..manifest": odd, but a name inside the cache folder all the same.
    const std::string name = PackageManifest::ManifestFileName("DefaultPackage", text);
    Fuzz::Require(name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos,
                  "a safe version keeps the manifest in its folder");
}

void Bundle(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto bundle = BundleFile::Parse(std::vector<std::uint8_t>(data, data + size), error);
    if (!bundle) return;
    for (const auto& [path, entry] : bundle->Entries()) {
        auto bytes = bundle->Extract(path);
        Fuzz::Require(bytes && bytes->size() == entry.Size, "every listed asset can be extracted");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(Fuzz::Text(data, size));
    Manifest(text, ManifestOrigin::Outside);
    Manifest(text, ManifestOrigin::LocalProject);
    Version(text);
    if (auto list = Common::Resource::BuildinFileManifest::Parse(text))
        for (const auto& e : list->BuildinFiles)
            (void)IsSafeFileName(e.FileName);
    Bundle(data, size);
    return 0;
}
