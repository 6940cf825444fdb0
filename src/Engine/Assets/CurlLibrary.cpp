// SPDX-License-Identifier: GPL-3.0-or-later
// libcurl, loaded when the first download starts rather than with the program. Linked directly,
// libcurl and the two dozen libraries it needs (TLS, Kerberos, LDAP, SSH, ...) are mapped and
// relocated at every start, though a game that plays from its built-in package never downloads.
// This file defines the libcurl functions the HTTP client calls and passes each on to the
// library loaded with dlopen on first use; without the library they fail as libcurl fails.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <string>

#include "Engine/Core/Log.h"

namespace {

struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    bool loaded = false;
};

template <class F> bool Bind(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

// Loaded once, on whichever thread asks first (a function's static is initialised exactly once).
const Curl& Library() {
    static const Curl curl = [] {
        Curl c;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            Engine::Log::Error(std::string("libcurl could not be loaded: ") + (why ? why : "unknown reason"));
            return c;
        }
        c.loaded = Bind(library, "curl_global_init", c.globalInit) &&
                   Bind(library, "curl_easy_init", c.easyInit) &&
                   Bind(library, "curl_easy_cleanup", c.easyCleanup) &&
                   Bind(library, "curl_easy_reset", c.easyReset) &&
                   Bind(library, "curl_easy_perform", c.easyPerform) &&
                   Bind(library, "curl_easy_setopt", c.easySetopt) &&
                   Bind(library, "curl_easy_getinfo", c.easyGetinfo) &&
                   Bind(library, "curl_easy_strerror", c.easyStrerror) &&
                   Bind(library, "curl_slist_append", c.slistAppend) &&
                   Bind(library, "curl_slist_free_all", c.slistFreeAll);
        if (!c.loaded) Engine::Log::Error("libcurl lacks a function the downloader needs");
        return c;
    }();
    return curl;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    const Curl& c = Library();
    return c.loaded ? c.globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    const Curl& c = Library();
    return c.loaded ? c.easyInit() : nullptr;
}

void curl_easy_cleanup(CURL* handle) {
    const Curl& c = Library();
    if (c.loaded && handle) c.easyCleanup(handle);
}

void curl_easy_reset(CURL* handle) {
    const Curl& c = Library();
    if (c.loaded && handle) c.easyReset(handle);
}

CURLcode curl_easy_perform(CURL* handle) {
    const Curl& c = Library();
    return c.loaded && handle ? c.easyPerform(handle) : CURLE_FAILED_INIT;
}

// The option's number says the type of its value (long, object, function, offset, blob), so the
// value is read as that type and passed on as that type.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    const Curl& c = Library();
    if (!c.loaded || !handle) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result = CURLE_BAD_FUNCTION_ARGUMENT;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = c.easySetopt(handle, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = c.easySetopt(handle, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = c.easySetopt(handle, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = c.easySetopt(handle, option, va_arg(args, curl_off_t));
    else
        result = c.easySetopt(handle, option, va_arg(args, void*));
    va_end(args);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    const Curl& c = Library();
    if (!c.loaded || !handle) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return c.easyGetinfo(handle, info, out);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    const Curl& c = Library();
    return c.loaded ? c.slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    const Curl& c = Library();
    if (c.loaded && list) c.slistFreeAll(list);
}

const char* curl_easy_strerror(CURLcode code) {
    const Curl& c = Library();
    return c.loaded ? c.easyStrerror(code) : "libcurl could not be loaded";
}

} // extern "C"
