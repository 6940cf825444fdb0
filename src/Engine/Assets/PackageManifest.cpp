// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/PackageManifest.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/SafeName.h"

namespace Engine::Assets {
namespace {

// Converts manifest JSON into an indexed PackageManifest and back. Parse takes the text through
// the package fields, ParseSimulation, the version check, ParseBundles and the asset list, then
// calls Index, whose maps FindAsset and FindBundle read. The helpers return false for a value they
// refuse, while a missing key or a wrong JSON type throws, and Parse turns both into an empty
// result with a reason. The maps hold positions in Assets and Bundles, so whoever changes those
// lists must call Index again before the next lookup.
bool ParseCrc(const nlohmann::json& j, std::uint32_t& out) {
    const std::string& text = j.get_ref<const std::string&>();
    // The largest 32-bit value, 4294967295, has ten digits. A larger ten-digit text such as
    // 4294967296 passes here, but from_chars reports it as out of range.
    if (text.empty() || text.size() > 10) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 without an error;
    // only the end pointer shows that text was left over.
    return ec == std::errc() && end == text.data() + text.size();
}

// A JSON number converted unchecked could be anything (1e66 is undefined behaviour, -1 and 2^64
// wrap): only a whole number that fits is taken.
bool ParseSize(const nlohmann::json& j, std::uint64_t& out) {
    if (!j.is_number_unsigned()) return false;
    out = j.get<std::uint64_t>();
    return out >= 1 && out <= PackageManifest::MaxBundleFileSize;
}

// Fills b field by field, so after false it may be half filled and ParseBundles drops it.
bool ParseBundle(const nlohmann::json& j, BundleInfo& b, std::string& error) {
    b.BundleName = j.at("BundleName").get<std::string>();
    b.FileName = j.at("FileName").get<std::string>();
    if (b.BundleName.empty()) {
        error = "manifest names a bundle without a name";
        return false;
    }
    // PackageStorage joins this name onto its folders to read, write and delete, so a name that
    // could lead elsewhere must stop here.
    if (!IsSafeFileName(b.FileName)) {
        error = "manifest names an unsafe file '" + b.FileName + "'";
        return false;
    }
    if (!ParseSize(j.at("FileSize"), b.FileSize)) {
        error = "manifest has an unusable size " + j.at("FileSize").dump() + " for '" + b.FileName + "'";
        return false;
    }
    if (!ParseCrc(j.at("FileCRC"), b.FileCRC) || !ParseCrc(j.at("LoadCRC"), b.LoadCRC)) {
        error = "manifest has a malformed CRC for '" + b.FileName + "'";
        return false;
    }
    return true;
}

} // namespace

// The pointer leads into Assets and holds only while that vector is unchanged; an unknown path
// gives nullptr.
const AssetInfo* PackageManifest::FindAsset(const std::string& assetPath) const {
    auto it = m_assetIndex.find(assetPath);
    return it == m_assetIndex.end() ? nullptr : &Assets[it->second];
}

const BundleInfo* PackageManifest::FindBundle(const std::string& bundleName) const {
    auto it = m_bundleIndex.find(bundleName);
    return it == m_bundleIndex.end() ? nullptr : &Bundles[it->second];
}

// Clearing first makes repeated calls harmless. emplace keeps the first entry of a repeated name,
// so two bundles called "ui" leave m_bundleIndex one entry shorter than Bundles, which is how
// Parse notices them.
void PackageManifest::Index() {
    m_assetIndex.clear();
    m_bundleIndex.clear();
    for (std::size_t i = 0; i < Assets.size(); ++i)
        m_assetIndex.emplace(Assets[i].AssetPath, i);
    for (std::size_t i = 0; i < Bundles.size(); ++i)
        m_bundleIndex.emplace(Bundles[i].BundleName, i);
}

std::string PackageManifest::ToJson() const {
    nlohmann::ordered_json j;
    j["PackageName"] = PackageName;
    j["PackageVersion"] = PackageVersion;
    // Written only for simulated builds, because ParseSimulation refuses an outside manifest that
    // merely contains these keys, even with the value false.
    if (Simulate) {
        j["Simulate"] = true;
        j["SimulateRoot"] = SimulateRoot;
    }
    j["Bundles"] = nlohmann::ordered_json::array();
    for (const BundleInfo& b : Bundles)
        j["Bundles"].push_back({{"BundleName", b.BundleName},
                                {"FileName", b.FileName},
                                {"FileSize", b.FileSize},
                                {"FileCRC", Crc32::Text(b.FileCRC)},
                                {"LoadCRC", Crc32::Text(b.LoadCRC)}});
    j["Assets"] = nlohmann::ordered_json::array();
    for (const AssetInfo& a : Assets)
        j["Assets"].push_back(
            {{"AssetPath", a.AssetPath}, {"AssetType", a.AssetType}, {"BundleName", a.BundleName}});
    return j.dump(1);
}

namespace {

bool ParseSimulation(const nlohmann::json& j, ManifestOrigin origin, PackageManifest& m, std::string& error) {
    if (origin == ManifestOrigin::Outside) {
        if (j.contains("Simulate") || j.contains("SimulateRoot")) {
            error = "manifest asks for editor simulation, which only the local project may";
            return false;
        }
        return true;
    }
    m.Simulate = j.value("Simulate", false);
    m.SimulateRoot = j.value("SimulateRoot", std::string());
    // The reverse also holds: a manifest read as LocalProject must be a simulated one, so an
    // ordinary manifest is refused here.
    if (!m.Simulate || m.SimulateRoot.empty()) {
        error = "not a simulated manifest";
        return false;
    }
    return true;
}

bool ParseBundles(const nlohmann::json& list, PackageManifest& m, std::string& error) {
    // Iterating over a JSON null would simply yield no bundles, so the type is checked first; an
    // empty array is accepted.
    if (!list.is_array()) {
        error = "manifest has no list of bundles";
        return false;
    }
    std::uint64_t total = 0;
    for (const auto& jb : list) {
        BundleInfo b;
        if (!ParseBundle(jb, b, error)) return false;
        total += b.FileSize; // each at most MaxBundleFileSize: the sum cannot wrap before it is checked
        // Eight bundles of 512 MiB reach exactly 4 GiB and pass; one more byte is refused.
        if (total > PackageManifest::MaxPackageSize) {
            error = "manifest declares more bytes than a package may hold";
            return false;
        }
        m.Bundles.push_back(std::move(b));
    }
    return true;
}

} // namespace

std::optional<PackageManifest> PackageManifest::Parse(const std::string& text, std::string& error,
                                                      ManifestOrigin origin) {
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        PackageManifest m;
        m.PackageName = j.at("PackageName").get<std::string>();
        m.PackageVersion = j.at("PackageVersion").get<std::string>();
        if (!ParseSimulation(j, origin, m, error)) return std::nullopt;
        if (!IsSafeVersion(m.PackageVersion)) {
            error = "manifest has an unsafe version '" + m.PackageVersion + "'";
            return std::nullopt;
        }
        if (!ParseBundles(j.at("Bundles"), m, error)) return std::nullopt;
        if (!j.at("Assets").is_array()) {
            error = "manifest has no list of assets";
            return std::nullopt;
        }
        for (const auto& ja : j.at("Assets"))
            m.Assets.push_back({ja.at("AssetPath").get<std::string>(), ja.value("AssetType", std::string()),
                                ja.value("BundleName", std::string())});
        m.Index();
        if (m.m_bundleIndex.size() != m.Bundles.size()) {
            error = "manifest names a bundle twice";
            return std::nullopt;
        }
        for (const AssetInfo& a : m.Assets) {
            // Needs the maps from Index. A simulated manifest loads by path and may leave the
            // bundle name empty, so only the path is required there.
            if (a.AssetPath.empty() || (!m.Simulate && !m.FindBundle(a.BundleName))) {
                error = "manifest lists asset '" + a.AssetPath + "' without its bundle";
                return std::nullopt;
            }
        }
        return m;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed manifest: ") + e.what();
        return std::nullopt;
    }
}

} // namespace Engine::Assets
