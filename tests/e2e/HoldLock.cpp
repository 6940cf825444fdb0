// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_e2e_hold_lock DB -- COMMAND [ARGS...]: runs the command while another connection holds
// the SQLite file DB under an exclusive lock (nobody else can read or write it), as a backup tool
// or a second program using the file would; exits with the command's code (125: no lock).
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: %s DB -- COMMAND [ARGS...]\n", argv[0]);
        return 125;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        std::fprintf(stderr, "no lock on %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 125;
    }
    pid_t child = 0;
    int status = 0;
    int code = 125;
    if (posix_spawn(&child, argv[3], nullptr, nullptr, argv + 3, environ) == 0 &&
        waitpid(child, &status, 0) == child)
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}
