// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/FileMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine::Platform {
namespace {

namespace fs = std::filesystem;

// Reads errno when called, so it has to run before any later call can overwrite the code; the
// callers build their message before they close a descriptor.
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Flushes what `path` names through a fresh descriptor. For a folder this puts its entries, such
// as new or renamed names, on the disk, which syncing the files inside does not do.
bool Sync(const fs::path& path, int flags, std::string& error) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        error = Errno("cannot open " + path.string());
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = Errno("cannot sync " + path.string());
    ::close(fd);
    return ok;
}

// Copies the bytes and returns true only once they are synced and the descriptor closed without
// error. On failure a partial `to` can remain; the callers' cleanup through Mover::Undo removes
// it.
bool CopyFile(const fs::path& from, const fs::path& to, std::string& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = Errno("cannot read " + from.string());
        return false;
    }
    struct stat info {};
    // Keeps only the permission bits, so a regular file's 0100644 becomes 0644. If fstat fails,
    // the copy is readable and writable by its owner alone. The umask may still clear bits when
    // the file is created.
    const mode_t mode = ::fstat(in, &info) == 0 ? (info.st_mode & 07777) : 0600;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        error = Errno("cannot create " + to.string());
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            error = Errno("cannot read " + from.string());
            break;
        }
        // A write may take fewer bytes than asked: with 65536 read and 40000 written, the next
        // turn writes the remaining 25536 from offset 40000. An interrupted write is repeated
        // without moving `done`.
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                ok = false;
                error = Errno("cannot write " + to.string());
            } else {
                done += put;
            }
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out) != 0) {
        ok = false;
        error = Errno("cannot sync " + to.string());
    }
    // Closing can still report a write error, so it counts as a failed copy. The close runs
    // whatever `ok` is, but an earlier error keeps its message.
    if (::close(out) != 0 && ok) {
        ok = false;
        error = Errno("cannot write " + to.string());
    }
    ::close(in);
    return ok;
}

// A file, or a folder with everything in it, each file synced.
bool CopyTree(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(from, ec);
    if (ec) {
        error = "cannot read " + from.string() + ": " + ec.message();
        return false;
    }
    // A link is recreated as a link. Without this branch it would reach CopyFile, which opens the
    // target and would copy its contents instead.
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, ec);
        if (ec) error = "cannot copy " + from.string() + ": " + ec.message();
        return !ec;
    }
    if (!fs::is_directory(status)) return CopyFile(from, to, error);
    // create_directory returns false with no error when the folder is already there. That counts
    // as a failure too, so a copy is never mixed with entries from elsewhere.
    if (!fs::create_directory(to, ec) || ec) {
        error = "cannot create " + to.string() + ": " + (ec ? ec.message() : std::string("it exists"));
        return false;
    }
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (!CopyTree(it->path(), to / it->path().filename(), error)) return false;
    // An error while listing also ends the loop, so this check tells a complete listing from one
    // that broke off.
    if (ec) {
        error = "cannot read " + from.string() + ": " + ec.message();
        return false;
    }
    return Sync(to, O_RDONLY | O_DIRECTORY, error);
}

// Compares types, link targets, folder entries and file bytes, but not permissions or times.
// Whatever cannot be read or compared gives false, so doubt never passes for an identical copy.
bool SameTree(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const fs::file_status sa = fs::symlink_status(a, ec), sb = fs::symlink_status(b, ec);
    if (sa.type() != sb.type()) return false;
    if (fs::is_symlink(sa)) return fs::read_symlink(a, ec) == fs::read_symlink(b, ec);
    if (fs::is_directory(sa)) {
        std::size_t count = 0;
        for (fs::directory_iterator it(a, ec), end; !ec && it != end; it.increment(ec), ++count)
            if (!SameTree(it->path(), b / it->path().filename())) return false;
        if (ec) return false;
        // The loop above proves only that each entry of `a` has its equal in `b`. If `a` holds 2
        // entries and `b` the same 2 plus another, the counts 2 and 3 reveal the difference.
        std::size_t other = 0;
        for (fs::directory_iterator it(b, ec), end; !ec && it != end; it.increment(ec))
            ++other;
        return !ec && other == count;
    }
    if (!fs::is_regular_file(sa)) return false;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    FILE* fa = std::fopen(a.c_str(), "rb");
    FILE* fb = std::fopen(b.c_str(), "rb");
    bool same = fa && fb;
    char x[1 << 14], y[1 << 14];
    while (same) {
        const std::size_t n = std::fread(x, 1, sizeof x, fa);
        if (std::fread(y, 1, sizeof y, fb) != n || std::memcmp(x, y, n) != 0) same = false;
        // A short read ends the comparison. Files of 20000 bytes take two rounds, 16384 and 3616;
        // files of exactly 32768 take a third that reads 0 bytes and compares equal.
        if (n < sizeof x) break;
    }
    if (fa) std::fclose(fa);
    if (fb) std::fclose(fb);
    return same;
}

// Looks at the name itself without following a link, so a link whose target is gone still counts
// as present and gets moved or removed.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The temporary name sits in the target folder itself, so the later rename stays in one folder and
// replaces the name in a single step. It is also fixed ("settings.db" gives
// ".settings.db.moving"), which lets the next move find and clear an abandoned copy.
fs::path Temporary(const fs::path& folder, const std::string& name) {
    return folder / ("." + name + ".moving");
}

class Mover {
  public:
    Mover(const fs::path& from, const fs::path& to, const FileMove::Unit& unit, std::string& detail,
          const FileMove::StepHook& hook)
        : m_from(from), m_to(to), m_unit(unit), m_detail(detail), m_hook(hook) {}

    // Works out where an earlier move stopped purely from which folders hold the main file. Only
    // old: copy. Both: compare, then remove the old or leave it. Only new: clear leftover
    // companions. Neither: nothing to do.
    FileMove::Result Run() {
        using Result = FileMove::Result;
        const bool oldMain = Exists(m_from / m_unit.Main);
        const bool newMain = Exists(m_to / m_unit.Main);
        if (!oldMain) {
            // A removal stopped after the main file: its companions are leftovers.
            if (newMain)
                for (const auto& name : m_unit.Companions)
                    if (!Remove(m_from / name)) break;
            return m_stopped ? Result::Stopped : Result::NothingToMove;
        }
        if (newMain) {
            const bool same = SameAsOld();
            if (!same && m_unit.OldGivesWay)
                m_detail = m_to.string() + " has its own " + m_unit.Main + ": the old one is dropped";
            if (!same && !m_unit.OldGivesWay) {
                m_detail = "both " + m_from.string() + " and " + m_to.string() + " hold " + m_unit.Main +
                           ": the one in " + m_to.string() + " is used, the other left as it is";
                return Result::BothPresent;
            }
            return RemoveOld();
        }
        if (!Step("create " + m_to.string())) return Given();
        std::error_code ec;
        fs::create_directories(m_to, ec);
        if (ec) return Fail("cannot create " + m_to.string() + ": " + ec.message());
        // Whatever an earlier move left here without its main file is not a copy to keep.
        std::vector<std::string> names = m_unit.Companions;
        // The main file goes last in the list, so its rename happens after every companion is in
        // place.
        names.push_back(m_unit.Main);
        for (const auto& name : names)
            if (!Remove(Temporary(m_to, name))) return Given();
        for (const auto& name : m_unit.Companions)
            if (!Remove(m_to / name)) return Given();
        for (const auto& name : names) {
            if (!Exists(m_from / name)) continue;
            const fs::path temporary = Temporary(m_to, name);
            if (!Step("copy " + name)) return Undo();
            std::string why;
            if (!CopyTree(m_from / name, temporary, why)) {
                Fail(why);
                return Undo();
            }
            if (!Step("rename " + name)) return Undo();
            fs::rename(temporary, m_to / name, ec);
            if (ec) {
                Fail("cannot rename " + temporary.string() + ": " + ec.message());
                return Undo();
            }
            // Recorded only after the rename succeeded, so Undo knows which real names in the new
            // folder came from this move.
            m_placed.push_back(name);
        }
        // The new names are on the disk before the old files go; until they are known to be, the
        // old copy stays (the next start finds both the same and removes it then).
        std::string why;
        if (!Step("sync " + m_to.string())) {
            // From here the new folder holds everything under its real names, so a failure no
            // longer goes through Undo; the new copy is used and the old one stays.
            if (m_stopped) return FileMove::Result::Stopped;
            m_detail = "moved to " + m_to.string() + ", but the old copy stays: " + m_detail;
            return FileMove::Result::MovedOldKept;
        }
        if (!Sync(m_to, O_RDONLY | O_DIRECTORY, why)) {
            m_detail = "moved to " + m_to.string() + ", but the old copy stays: " + why;
            return FileMove::Result::MovedOldKept;
        }
        return RemoveOld();
    }

  private:
    // False when the hook fails or stops this step.
    bool Step(const std::string& step) {
        if (!m_hook) return true;
        switch (m_hook(step)) {
        case FileMove::StepAnswer::Go:
            return true;
        case FileMove::StepAnswer::Fail:
            m_detail = step + ": failed";
            return false;
        case FileMove::StepAnswer::Stop:
            m_stopped = true;
            return false;
        }
        return true;
    }

    // Turns a false from Step or Remove into a result: m_stopped is set only by a Stop answer, so
    // anything else is a failure.
    FileMove::Result Given() const {
        return m_stopped ? FileMove::Result::Stopped : FileMove::Result::Failed;
    }

    FileMove::Result Fail(const std::string& why) {
        m_detail = why;
        return FileMove::Result::Failed;
    }

    // A missing path is a success and does not ask the hook, so removal can be repeated after an
    // interruption. Folders go with their contents.
    bool Remove(const fs::path& path) {
        if (!Exists(path)) return true;
        if (!Step("remove " + path.string())) return false;
        std::error_code ec;
        fs::remove_all(path, ec);
        if (ec) {
            m_detail = "cannot remove " + path.string() + ": " + ec.message();
            return false;
        }
        return true;
    }

    // The copy failed: nothing of it may stay in the new folder, where a later move would take
    // a companion for the main file's.
    FileMove::Result Undo() {
        // A stop has to leave the disk as a kill would, so nothing is cleaned up here; the next
        // Run clears the remains.
        if (m_stopped) return FileMove::Result::Stopped;
        std::error_code ec;
        // Errors of this cleanup are not reported, so m_detail keeps the reason the copy failed.
        for (const auto& name : m_placed)
            fs::remove_all(m_to / name, ec);
        for (const auto& name : m_unit.Companions)
            fs::remove_all(Temporary(m_to, name), ec);
        fs::remove_all(Temporary(m_to, m_unit.Main), ec);
        return FileMove::Result::Failed;
    }

    // A companion present in just one of the folders makes the copies differ, even when the main
    // files are equal.
    bool SameAsOld() const {
        if (!SameTree(m_from / m_unit.Main, m_to / m_unit.Main)) return false;
        for (const auto& name : m_unit.Companions)
            if (Exists(m_from / name) != Exists(m_to / name) ||
                (Exists(m_from / name) && !SameTree(m_from / name, m_to / name)))
                return false;
        return true;
    }

    // The main file goes first because Run decides by it. If a stop follows, the next Run finds
    // only the new main file and clears the companions. Were a companion removed first, the old
    // set would no longer match the new one and would be taken for a separate copy.
    FileMove::Result RemoveOld() {
        const std::string kept = m_detail;
        bool removed = Remove(m_from / m_unit.Main);
        for (const auto& name : m_unit.Companions)
            if (removed) removed = Remove(m_from / name);
        if (m_stopped) return FileMove::Result::Stopped;
        if (!removed) {
            m_detail = "moved to " + m_to.string() + ", but the old copy stays: " + m_detail;
            return FileMove::Result::MovedOldKept;
        }
        m_detail = kept;
        return FileMove::Result::Moved;
    }

    fs::path m_from, m_to;
    // The unit, detail and hook are references to the arguments of Move, so a Mover must not
    // outlive that call.
    const FileMove::Unit& m_unit;
    std::string& m_detail;
    const FileMove::StepHook& m_hook;
    std::vector<std::string> m_placed;
    bool m_stopped = false;
};

} // namespace

FileMove::Result FileMove::Move(const fs::path& from, const fs::path& to, const Unit& unit,
                                std::string& detail, const StepHook& hook) {
    detail.clear();
    return Mover(from, to, unit, detail, hook).Run();
}

const char* FileMove::Describe(Result result) {
    switch (result) {
    case Result::NothingToMove:
        return "nothing to move";
    case Result::Moved:
        return "moved";
    case Result::MovedOldKept:
        return "moved, the old copy kept";
    case Result::BothPresent:
        return "both folders hold it";
    case Result::Failed:
        return "not moved";
    case Result::Stopped:
        return "stopped";
    }
    return "";
}

} // namespace Engine::Platform
