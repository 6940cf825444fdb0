// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of fault stopped a package operation, so that a screen can tell the player in plain
// words what went wrong and whether trying again may help.
namespace Engine::Assets {

enum class EFailureKind {
    None,
    Unreachable, // no connection, or the connection broke
    HttpError,   // the server answered with an error status (404 for an unknown version)
    Redirect,    // the server sent the request elsewhere, to an address we do not follow
    TooSlow,     // cut off by the total time limit or the low-speed limit
    BadManifest, // a version or manifest answer that is not sound (or too large)
    BadFile,     // a bundle file that does not match its manifest, or fails its load check
    Storage,     // the local cache could not be written
    Cancelled,
    Other,
};

} // namespace Engine::Assets
