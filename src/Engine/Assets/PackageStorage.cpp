// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/PackageStorage.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/SafeName.h"
#include "Engine/Core/Log.h"

namespace Engine::Assets {
namespace fs = std::filesystem;
namespace {

// Finds, fetches, caches and opens the files of one package, according to the play mode.
// Initialize, RequestVersion and FetchManifest yield a checked manifest; LoadAsset then looks up
// an asset in it, and AcquireBundle downloads the bundle if needed, opens it and shares it. Each
// bundle file has a slot whose mutex is held through download and opening, while m_mutex guards
// the slot map, the recent list and the object cache for short moments. The slot mutex is taken
// first and m_mutex inside it, never the other way round.
constexpr std::size_t MaxManifestBytes = 64u << 20;
constexpr std::size_t MaxVersionBytes = 256;

// The size is checked before anything is read, so an oversized file costs no memory. A missing
// file and one over the limit look the same to the caller; a file of exactly maxBytes is accepted.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lets a version file end in a line break: "1.2.0\n" becomes "1.2.0", and a text of blanks becomes
// empty. The lambda takes unsigned char because isspace is undefined for negative char values.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Written under a temporary name, flushed and renamed, so a crash leaves the old file or the new one.
bool WriteFileAtomic(const std::string& path, const std::string& text) {
    std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
              ::fsync(fileno(f)) == 0;
    // fclose stands first so that the file is closed even when writing failed; its own failure
    // counts too.
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string Join(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

// Adds an identity check to Parse: a sound manifest of another package or version is still
// refused. An empty version accepts whichever version the manifest states.
std::shared_ptr<const PackageManifest> ParseFor(const std::string& text, const std::string& packageName,
                                                const std::string& version, std::string& error,
                                                ManifestOrigin origin = ManifestOrigin::Outside) {
    auto manifest = PackageManifest::Parse(text, error, origin);
    if (!manifest) return nullptr;
    if (manifest->PackageName != packageName || (!version.empty() && manifest->PackageVersion != version)) {
        error = "manifest belongs to " + manifest->PackageName + " " + manifest->PackageVersion;
        return nullptr;
    }
    return std::make_shared<const PackageManifest>(std::move(*manifest));
}

} // namespace

// The editor and offline modes read local files and leave the switch with a manifest or an error;
// the host and web modes return from inside it with the result of RequestVersion or FetchManifest.
PackageWorkResult PackageStorage::Initialize() {
    PackageWorkResult r;
    const std::string& pkg = m_ctx.PackageName;
    switch (m_ctx.Mode) {
    case EPlayMode::EditorSimulateMode: {
        auto text = ReadFile(m_ctx.SimulateManifestFilePath, MaxManifestBytes);
        if (!text) {
            r.Error = "cannot read simulated manifest " + m_ctx.SimulateManifestFilePath;
            return r;
        }
        // The one call that passes LocalProject, and so the one way a manifest with a SimulateRoot
        // gets through.
        r.Manifest = ParseFor(*text, pkg, {}, r.Error, ManifestOrigin::LocalProject);
        break;
    }
    case EPlayMode::OfflinePlayMode: {
        auto version =
            ReadFile(Join(m_ctx.BuildinFolder, PackageManifest::VersionFileName(pkg)), MaxVersionBytes);
        // The version becomes part of the manifest's file name below, so it is checked before a
        // path is built from it.
        if (!version || !IsSafeVersion(Trim(*version))) {
            r.Error = "built-in package " + pkg + " has no valid version file in " + m_ctx.BuildinFolder;
            return r;
        }
        r.Version = Trim(*version);
        auto text = ReadFile(Join(m_ctx.BuildinFolder, PackageManifest::ManifestFileName(pkg, r.Version)),
                             MaxManifestBytes);
        if (!text) {
            r.Error = "built-in package " + pkg + " has no manifest for version " + r.Version;
            return r;
        }
        r.Manifest = ParseFor(*text, pkg, r.Version, r.Error);
        break;
    }
    case EPlayMode::HostPlayMode:
    case EPlayMode::WebPlayMode: {
        if (!m_ctx.Remote) {
            r.Error = "no remote services given";
            return r;
        }
        std::error_code ec;
        // An existing folder is no error here, so later starts pass as well.
        fs::create_directories(m_ctx.CacheFolder, ec);
        if (ec) {
            r.Error = "cannot create cache folder " + m_ctx.CacheFolder + ": " + ec.message();
            r.Failure = EFailureKind::Storage;
            return r;
        }
        // Comes before FetchManifest, because WriteFileAtomic also uses the .part ending while it
        // stores a manifest.
        RemoveStaleDownloads();
        PackageWorkResult v = RequestVersion(true, 60);
        if (!v.Error.empty()) return v;
        // With saveVersion false the manifest is cached but no version file is written.
        return FetchManifest(v.Version, false, 60);
    }
    }
    // The simulated mode learns its version only from the manifest; in offline mode ParseFor has
    // already made sure that both agree.
    if (r.Manifest) r.Version = r.Manifest->PackageVersion;
    // Only an error from ParseFor gets this far, since the read errors above have already
    // returned.
    if (!r.Error.empty()) r.Failure = EFailureKind::BadManifest;
    return r;
}

// Tries the main address, then the fallback if that failed and the two differ. Both attempts get
// the same limits, so a call can last about twice the given time.
HttpResult PackageStorage::RemoteText(const std::string& fileName, bool appendTimeTicks, int timeoutSeconds,
                                      std::size_t maxBytes) {
    std::string query;
    // A query that changes every millisecond keeps HTTP caches from answering with an older copy.
    if (appendTimeTicks) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        query = "?t=" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    std::string mainUrl = m_ctx.Remote->GetRemoteMainURL(fileName);
    TransferLimits limits = m_ctx.Limits;
    // The caller can shorten the configured time but not extend it: with 30 configured, a request
    // for 60 gets 30, and a request for 0 gets 1.
    limits.TotalSeconds = std::min<long>(limits.TotalSeconds, std::max(1, timeoutSeconds));
    HttpResult result = HttpClient::GetText(mainUrl + query, limits, maxBytes, m_ctx.Cancel);
    std::string fallbackUrl = m_ctx.Remote->GetRemoteFallbackURL(fileName);
    if (!result.Ok && fallbackUrl != mainUrl)
        result = HttpClient::GetText(fallbackUrl + query, limits, maxBytes, m_ctx.Cancel);
    return result;
}

// Carries the failure kind and status code over, so that the operation can report why the transfer
// failed and not just its text.
PackageWorkResult PackageStorage::RemoteFailure(const std::string& what, const HttpResult& answer) {
    PackageWorkResult r;
    r.Error = what + answer.Error;
    r.Failure = answer.Failure;
    r.StatusCode = answer.StatusCode;
    return r;
}

PackageWorkResult PackageStorage::RequestVersion(bool appendTimeTicks, int timeoutSeconds) {
    PackageWorkResult r;
    if (m_ctx.Mode == EPlayMode::EditorSimulateMode || m_ctx.Mode == EPlayMode::OfflinePlayMode) {
        // The local modes know one version, the one Initialize finds. The manifest is dropped
        // because this request only answers which version there is.
        r = Initialize();
        r.Manifest.reset();
        return r;
    }
    if (!m_ctx.Remote) {
        r.Error = "no remote services given";
        return r;
    }
    HttpResult answer = RemoteText(PackageManifest::VersionFileName(m_ctx.PackageName), appendTimeTicks,
                                   timeoutSeconds, MaxVersionBytes);
    if (!answer.Ok) return RemoteFailure("package version request failed: ", answer);
    r.Version = Trim(answer.Body);
    if (!IsSafeVersion(r.Version)) {
        // Resetting the result keeps the refused version text from reaching the caller beside the
        // error.
        r = {};
        r.Error = "server answered an unusable package version";
        r.Failure = EFailureKind::BadManifest;
    }
    return r;
}

// Looks in the cache first, so a version stored earlier needs no request. A downloaded manifest is
// returned only once it has been both checked and stored.
PackageWorkResult PackageStorage::FetchManifest(const std::string& version, bool saveVersion,
                                                int timeoutSeconds) {
    PackageWorkResult r;
    if (!IsSafeVersion(version)) {
        r.Error = "unusable package version '" + version + "'";
        return r;
    }
    r.Version = version;
    const std::string& pkg = m_ctx.PackageName;
    if (m_ctx.Mode == EPlayMode::EditorSimulateMode || m_ctx.Mode == EPlayMode::OfflinePlayMode) {
        r = Initialize();
        // A local package cannot fetch another version, so asking for one it does not hold is an
        // error and the manifest just read is discarded.
        if (r.Error.empty() && r.Version != version) {
            r = {};
            r.Error = "built-in package has no version " + version;
            r.Failure = EFailureKind::BadManifest;
        }
        return r;
    }
    const std::string manifestName = PackageManifest::ManifestFileName(pkg, version);
    const std::string cachedPath = Join(m_ctx.CacheFolder, manifestName);
    r.Manifest = CachedManifest(cachedPath, version);
    if (!r.Manifest) {
        HttpResult answer = RemoteText(manifestName, false, timeoutSeconds, MaxManifestBytes);
        if (!answer.Ok) return RemoteFailure("package manifest request failed: ", answer);
        r.Manifest = ParseFor(answer.Body, pkg, version, r.Error);
        if (!r.Manifest) {
            r.Failure = EFailureKind::BadManifest;
            return r;
        }
        // Stored only after ParseFor accepted it, so a bad answer never enters the cache.
        if (!WriteFileAtomic(cachedPath, answer.Body)) {
            r = {};
            r.Error = "cannot store manifest in " + m_ctx.CacheFolder;
            r.Failure = EFailureKind::Storage;
            return r;
        }
    }
    // Written last, so the version file names a manifest that is already in the cache. If this
    // fails the manifest is withdrawn too and the whole update counts as failed.
    if (saveVersion &&
        !WriteFileAtomic(Join(m_ctx.CacheFolder, PackageManifest::VersionFileName(pkg)), version)) {
        r = {};
        r.Error = "cannot store package version in " + m_ctx.CacheFolder;
        r.Failure = EFailureKind::Storage;
    }
    return r;
}

// The cached copy is outside data like the server's answer: it passes the same checks each time it
// is reused, and one that fails is removed so that the server's current answer replaces it.
std::shared_ptr<const PackageManifest> PackageStorage::CachedManifest(const std::string& path,
                                                                      const std::string& version) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return nullptr;
    // The reason logged when ReadFile returns nothing; otherwise ParseFor replaces it with its
    // own.
    std::string error = "cached manifest is too large";
    std::shared_ptr<const PackageManifest> manifest;
    if (auto text = ReadFile(path, MaxManifestBytes))
        manifest = ParseFor(*text, m_ctx.PackageName, version, error);
    if (!manifest) {
        Engine::Log::Error("cached manifest " + path + " dropped: " + error);
        fs::remove(path, ec);
    }
    return manifest;
}

void PackageStorage::RemoveStaleDownloads() {
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and the loop does not run.
    for (const auto& entry : fs::directory_iterator(m_ctx.CacheFolder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".part") fs::remove(entry.path(), ec);
    }
}

// Keeps the given manifest's own file and the bundles it lists, and deletes the other .bundle and
// .manifest files directly in the cache folder. Version files and .part files are left alone.
// Returns true if at least one file went.
bool PackageStorage::RemoveUnlisted(const PackageManifest& manifest) {
    if (m_ctx.CacheFolder.empty()) return false;
    const std::string current = PackageManifest::ManifestFileName(m_ctx.PackageName, manifest.PackageVersion);
    auto listed = [&](const std::string& name) {
        if (name == current) return true;
        return std::any_of(manifest.Bundles.begin(), manifest.Bundles.end(),
                           [&](const BundleInfo& b) { return b.FileName == name; });
    };
    std::error_code ec;
    bool removed = false;
    for (const auto& entry : fs::directory_iterator(m_ctx.CacheFolder, ec)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file(ec) || (ext != ".bundle" && ext != ".manifest")) continue;
        if (listed(entry.path().filename().string())) continue;
        // remove stands on the left because || would skip it once removed is true, and only the
        // first file would be deleted.
        removed = fs::remove(entry.path(), ec) || removed;
    }
    return removed;
}

// Gives one shared slot per file name, so different bundles can load side by side. m_mutex is
// released on return, before the caller locks the slot, which keeps the locking order intact.
std::shared_ptr<PackageStorage::BundleSlot> PackageStorage::Slot(const std::string& fileName) {
    std::lock_guard lock(m_mutex);
    auto& slot = m_slots[fileName];
    if (!slot) slot = std::make_shared<BundleSlot>();
    return slot;
}

// In offline mode everything counts as built in; in other modes, without a query service, nothing
// does.
bool PackageStorage::IsBuildin(const BundleInfo& bundle) const {
    if (m_ctx.Mode == EPlayMode::OfflinePlayMode) return true;
    return m_ctx.Query && m_ctx.Query->Query(m_ctx.PackageName, bundle.FileName, Crc32::Text(bundle.FileCRC));
}

// Compares only the size, which is cheap enough to ask often. A damaged file of the right size
// passes here and is left to the check against LoadCRC when the bundle is opened.
bool PackageStorage::NeedsDownload(const BundleInfo& bundle) const {
    if (IsBuildin(bundle)) return false;
    std::error_code ec;
    auto size = fs::file_size(Join(m_ctx.CacheFolder, bundle.FileName), ec);
    return ec || size != bundle.FileSize;
}

HttpResult PackageStorage::Download(const BundleInfo& bundle, const DownloadProgress& progress) {
    auto slot = Slot(bundle.FileName);
    std::lock_guard lock(slot->Mutex);
    // Asked after the lock is taken: a second caller for the same file waits, finds it complete
    // and returns success without a transfer.
    if (!NeedsDownload(bundle)) return {true, 0, {}, {}, EFailureKind::None};
    return DownloadLocked(bundle, progress);
}

// Why the bundle cannot be downloaded at all (no remote services, a file name that is refused).
std::optional<HttpResult> PackageStorage::RefusedDownload(const BundleInfo& bundle) const {
    if (!m_ctx.Remote) return HttpResult::Failed(EFailureKind::Other, "no remote services given");
    if (!IsSafeFileName(bundle.FileName))
        return HttpResult::Failed(EFailureKind::BadManifest, "refused file name '" + bundle.FileName + "'");
    return std::nullopt;
}

// Both callers, Download and AcquireBundle, already hold the slot's mutex, so it is not taken
// here.
HttpResult PackageStorage::DownloadLocked(const BundleInfo& bundle, const DownloadProgress& progress) {
    if (auto refused = RefusedDownload(bundle)) return *refused;
    const std::string path = Join(m_ctx.CacheFolder, bundle.FileName);
    // FileCRC covers the bytes as stored, which is what the server sends; LoadCRC covers the
    // opened bundle and would not match a scrambled file.
    const FileCheck expect{bundle.FileSize, bundle.FileCRC};
    std::string mainUrl = m_ctx.Remote->GetRemoteMainURL(bundle.FileName);
    const TransferLimits limits = m_ctx.Limits.ForFile(bundle.FileSize);
    HttpResult result = HttpClient::GetFile(mainUrl, path, expect, limits, progress, m_ctx.Cancel);
    std::string fallbackUrl = m_ctx.Remote->GetRemoteFallbackURL(bundle.FileName);
    if (!result.Ok && fallbackUrl != mainUrl)
        result = HttpClient::GetFile(fallbackUrl, path, expect, limits, progress, m_ctx.Cancel);
    return result;
}

// Starts a single attempt and leaves the choice of address to the caller. A null return means
// nothing was started, and done then tells whether the file is already there or cannot be fetched;
// with a download returned, done says nothing about its outcome.
std::unique_ptr<FileDownload> PackageStorage::StartDownload(const BundleInfo& bundle, bool fallback,
                                                            HttpResult& done) {
    done = {true, 0, {}, {}, EFailureKind::None};
    if (!NeedsDownload(bundle)) return nullptr;
    if (auto refused = RefusedDownload(bundle)) {
        done = *refused;
        return nullptr;
    }
    const std::string mainUrl = m_ctx.Remote->GetRemoteMainURL(bundle.FileName);
    const std::string url = fallback ? m_ctx.Remote->GetRemoteFallbackURL(bundle.FileName) : mainUrl;
    // Without this, a fallback equal to the main address would only repeat the attempt that
    // failed.
    if (fallback && url == mainUrl) {
        done = HttpResult::Failed(EFailureKind::Other, "no fallback address for " + bundle.FileName);
        return nullptr;
    }
    return FileDownload::Start(url, Join(m_ctx.CacheFolder, bundle.FileName),
                               {bundle.FileSize, bundle.FileCRC}, m_ctx.Limits.ForFile(bundle.FileSize),
                               m_ctx.Cancel);
}

BundleLoadResult PackageStorage::OpenBundle(const BundleInfo& bundle, const std::string& path) {
    if (!m_ctx.Decryption) return BundleLoader::LoadFromFile(path, bundle.LoadCRC, 0);
    DecryptResult decrypted = m_ctx.Decryption->LoadAssetBundle({bundle.BundleName, path, bundle.LoadCRC});
    if (decrypted.ManagedStream) decrypted.ManagedStream->Close();
    // A member of a local variable is not moved implicitly on return, so without std::move it
    // would be copied.
    return std::move(decrypted.Result);
}

// Holds the slot's mutex to the end, so callers asking for the same bundle at once wait and then
// share the one that was opened.
BundleLoadResult PackageStorage::AcquireBundle(const BundleInfo& bundle) {
    auto slot = Slot(bundle.FileName);
    std::lock_guard lock(slot->Mutex);
    // The slot does not keep the bundle alive; lock() succeeds only while a loaded asset's result,
    // the recent list or another holder still does.
    if (auto loaded = slot->Bundle.lock()) {
        KeepRecent(loaded);
        return {loaded, {}};
    }
    if (!IsSafeFileName(bundle.FileName)) return {nullptr, "refused file name '" + bundle.FileName + "'"};
    const bool buildin = IsBuildin(bundle);
    const std::string path = Join(buildin ? m_ctx.BuildinFolder : m_ctx.CacheFolder, bundle.FileName);
    if (!buildin && NeedsDownload(bundle)) {
        m_demandTotal += bundle.FileSize;
        std::uint64_t counted = 0;
        // The callback reports a running total, so only the growth is added: reports of 100 and
        // then 250 add 100 and 150.
        HttpResult downloaded = DownloadLocked(bundle, [&](std::uint64_t done, std::uint64_t) {
            m_demandDone += done - counted;
            counted = done;
        });
        // Takes this bundle out of both counters whether or not the transfer succeeded, leaving
        // only the downloads still under way.
        m_demandDone -= counted;
        m_demandTotal -= bundle.FileSize;
        if (!downloaded.Ok) return {nullptr, downloaded.Error};
    }
    BundleLoadResult result = OpenBundle(bundle, path);
    if (!result.Bundle && !buildin) {
        // A damaged cached copy would fail forever; without it the next load downloads afresh.
        std::error_code ec;
        fs::remove(path, ec);
    }
    if (result.Bundle) {
        slot->Bundle = result.Bundle;
        KeepRecent(result.Bundle);
    }
    return result;
}

// Holds strong references to the last RecentBundles bundles, newest first, so that loading several
// assets in a row does not reopen the same file each time.
void PackageStorage::KeepRecent(const std::shared_ptr<const BundleFile>& bundle) {
    std::lock_guard lock(m_mutex);
    if (!m_recent.empty() && m_recent.front() == bundle) return;
    // Removing the old entry first moves the bundle to the front instead of letting it fill two
    // places.
    std::erase(m_recent, bundle);
    m_recent.push_front(bundle);
    // Dropping an entry gives up only this reference; a bundle still held elsewhere stays open.
    if (m_recent.size() > RecentBundles) m_recent.pop_back();
}

// Returns nullptr both for an unknown key and for an object nobody holds any more. It locks
// m_mutex itself, so the caller must not hold it.
std::shared_ptr<const AssetObject> PackageStorage::CachedObject(const std::string& key) {
    std::lock_guard lock(m_mutex);
    auto it = m_objects.find(key);
    return it == m_objects.end() ? nullptr : it->second.lock();
}

AssetLoadResult PackageStorage::LoadAsset(const std::shared_ptr<const PackageManifest>& manifest,
                                          const std::string& assetPath) {
    AssetLoadResult r;
    if (!manifest) {
        r.Error = "package " + m_ctx.PackageName + " is not initialised";
        return r;
    }
    const AssetInfo* info = manifest->FindAsset(assetPath);
    if (!info) {
        r.Error = "asset not found in package " + m_ctx.PackageName + ": " + assetPath;
        return r;
    }
    // Reading straight from a folder is for the editor mode's own manifest only.
    const bool simulate = manifest->Simulate && m_ctx.Mode == EPlayMode::EditorSimulateMode;
    const BundleInfo* bundle = simulate ? nullptr : manifest->FindBundle(info->BundleName);
    if (!simulate && !bundle) {
        r.Error = "asset " + assetPath + " has no bundle in package " + m_ctx.PackageName;
        return r;
    }
    // The bundle's file name is part of the key, so when a newer manifest places the asset in a
    // different file, the object from the old one is not returned. A simulated asset uses its path
    // alone.
    const std::string key = assetPath + (bundle ? "@" + bundle->FileName : std::string());
    if (simulate) {
        r.Object = CachedObject(key);
        if (r.Object) return r;
        auto text = ReadFile(Join(manifest->SimulateRoot, assetPath), std::size_t(1) << 31);
        if (!text) {
            r.Error = "cannot read " + assetPath + " in " + manifest->SimulateRoot;
            return r;
        }
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(text->begin(), text->end());
        r.Object = std::make_shared<const AssetObject>(AssetObject{assetPath, info->AssetType, bytes});
    } else {
        // Done even when the object is cached, because the result also carries the bundle and the
        // call renews its place in the recent list.
        BundleLoadResult loaded = AcquireBundle(*bundle);
        if (!loaded.Bundle) {
            r.Error = loaded.Error;
            return r;
        }
        r.Bundle = loaded.Bundle;
        r.Object = CachedObject(key);
        if (r.Object) return r;
        auto bytes = loaded.Bundle->Extract(assetPath);
        if (!bytes) {
            // Replaces the whole result, so the bundle set above is not handed out with an error.
            r = {nullptr, nullptr, "bundle " + bundle->BundleName + " does not hold " + assetPath};
            return r;
        }
        r.Object = std::make_shared<const AssetObject>(AssetObject{assetPath, info->AssetType, bytes});
    }
    // Taken only now, since AcquireBundle and CachedObject lock m_mutex themselves. Two threads
    // may have built the same object meanwhile; the first to get here stores its own, and the
    // second drops its copy and returns the stored one, so both share one object.
    std::lock_guard lock(m_mutex);
    auto& slot = m_objects[key];
    if (auto existing = slot.lock())
        r.Object = existing;
    else
        slot = r.Object;
    return r;
}

} // namespace Engine::Assets
