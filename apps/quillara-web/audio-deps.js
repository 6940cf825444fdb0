// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's audio for the page calls two of emscripten's library functions that this emscripten does
// not bring in by itself; naming them as dependencies brings them in.
mergeInto(LibraryManager.library, {
  quillara_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  quillara_audio_deps: function () {},
});
