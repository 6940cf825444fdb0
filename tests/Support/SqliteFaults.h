// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real SQLite faults for the stores' tests, header-only (link SQLite::SQLite3):
//
//   ExclusiveLock lock(dir / "settings.db");   // another connection owns the file: nobody else
//   lock.Release();                            // can even read it until this
//
//   FailingSync disk;                          // installed as the default file layer
//   disk.Arm();                                // the next commit's sync of the log fails
//   disk.Arm(TestSupport::LogFault::Full);     // the next log frame finds the disk full
//
// FailingSync wraps the default VFS and passes every call through, except that, once armed, a
// sync of a "-wal" file after log frames were written fails with SQLITE_IOERR_FSYNC: the frames
// are in the file, but the disk did not confirm them, as when a disk goes away during a commit.
// Armed with LogFault::Full, the first write of a log frame fails with SQLITE_FULL instead.
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace TestSupport {

class ExclusiveLock {
  public:
    explicit ExclusiveLock(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &m_db);
        // In WAL mode only the exclusive locking mode keeps readers out as well as writers.
        locked = sqlite3_exec(m_db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                              nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock() { Release(); }
    // A copy would close the same connection a second time.
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    void Release() {
        // Makes a second call harmless, so the destructor may follow an explicit Release.
        if (!m_db) return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    // Outcome of the constructor: false when the lock was not obtained, for example because
    // another connection was using the file. Release does not reset it.
    bool locked = false;

  private:
    sqlite3* m_db = nullptr;
};

enum class LogFault { Sync, Full };

class FailingSync {
  public:
    FailingSync() {
        s_real = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real VFS's other entries, such as deleting files and
        // checking paths, so only opening is redirected.
        m_vfs = *s_real;
        m_vfs.zName = "failing-sync";
        // SQLite allocates szOsFile bytes per open file, which must hold this File and the real
        // file object right behind it.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_real->szOsFile;
        m_vfs.xOpen = &Open;
        m_vfs.pNext = nullptr;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingSync() {
        sqlite3_vfs_unregister(&m_vfs);
        // Registering a VFS that is already known just makes it the default again.
        sqlite3_vfs_register(s_real, 1);
        s_armed = false;
    }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

    void Arm(LogFault fault = LogFault::Sync) {
        s_armed = true;
        s_fault = fault;
    }
    // Neither the constructor nor the destructor resets this count, so it runs on across instances
    // in one process.
    int Failures() const { return s_failures; }

  private:
    // Log writes below this offset belong to the header; a write at 32 or beyond is part of a
    // frame.
    static constexpr sqlite3_int64 WalHeaderBytes = 32;

    struct File {
        // Has to stay the first member: SQLite passes a pointer to it, and the callbacks cast that
        // back to File.
        sqlite3_file base;
        sqlite3_file* real;
        bool wal;
        // True from a frame write until the next sync of the same file.
        bool framesWritten;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static const sqlite3_io_methods* M(sqlite3_file* f) { return Real(f)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        // Clears pMethods too. It stays null unless the real open succeeds, and SQLite then makes
        // no calls on this file.
        std::memset(file, 0, sizeof(File));
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = s_real->xOpen(s_real, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK || !file->real->pMethods) return rc;
        // SQLite passes a null name for temporary files, which then count as no log.
        // "settings.db-wal" matches by its last four characters.
        const std::string n = name ? name : "";
        file->wal = n.size() > 4 && n.compare(n.size() - 4, 4, "-wal") == 0;
        file->base.pMethods = &s_methods;
        return rc;
    }

    static int Close(sqlite3_file* f) { return M(f)->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return M(f)->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        File* file = reinterpret_cast<File*>(f);
        if (!file->wal || at < WalHeaderBytes) return M(f)->xWrite(Real(f), p, n, at);
        // Returns before the real write, so the frame never reaches the file and framesWritten
        // stays as it was.
        if (s_armed && s_fault == LogFault::Full) {
            s_armed = false;
            ++s_failures;
            return SQLITE_FULL;
        }
        file->framesWritten = true;
        return M(f)->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return M(f)->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) {
        File* file = reinterpret_cast<File*>(f);
        // Taken before the flag is cleared. A sync with no frame since the previous one, such as
        // after a header write alone, leaves the fault armed for a later commit.
        const bool commit = file->wal && file->framesWritten;
        file->framesWritten = false;
        // The real sync runs even when a failure is reported afterwards, and its result is then
        // replaced by the error.
        const int rc = M(f)->xSync(Real(f), flags);
        if (!s_armed || s_fault != LogFault::Sync || !commit) return rc;
        s_armed = false;
        ++s_failures;
        return SQLITE_IOERR_FSYNC;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return M(f)->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f)->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(Real(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return M(f)->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return M(f)->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return M(f)->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
        return M(f)->xShmMap(Real(f), page, size, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return M(f)->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { M(f)->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) { return M(f)->xShmUnmap(Real(f), remove); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
        return M(f)->xFetch(Real(f), at, n, p);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return M(f)->xUnfetch(Real(f), at, p); }

    // Static because the callbacks are plain function pointers and get no FailingSync instance.
    static inline sqlite3_vfs* s_real = nullptr;
    static inline bool s_armed = false;
    static inline LogFault s_fault = LogFault::Sync;
    static inline int s_failures = 0;
    // Entries follow the member order of sqlite3_io_methods. Version 3 announces the shared-memory
    // calls, which WAL mode uses, and Fetch and Unfetch; the forwarders do not check for them, so
    // the real file must offer version 3 as well.
    static inline const sqlite3_io_methods s_methods = {3,
                                                        &Close,
                                                        &Read,
                                                        &Write,
                                                        &Truncate,
                                                        &Sync,
                                                        &FileSize,
                                                        &Lock,
                                                        &Unlock,
                                                        &CheckReservedLock,
                                                        &FileControl,
                                                        &SectorSize,
                                                        &DeviceCharacteristics,
                                                        &ShmMap,
                                                        &ShmLock,
                                                        &ShmBarrier,
                                                        &ShmUnmap,
                                                        &Fetch,
                                                        &Unfetch};
    // SQLite keeps the address of this member while it is registered, so the object must not move.
    sqlite3_vfs m_vfs{};
};

} // namespace TestSupport
