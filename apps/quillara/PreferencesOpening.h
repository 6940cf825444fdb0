#pragma once
// The preferences store opened on a thread of its own (SQLite reads the whole store then) while the
// start-up goes on: the window opens meanwhile unless it needs its place from them first. Wait
// gives the store once it is open, the failure logged; every way out waits for the thread (and
// logs a failure nobody asked about).
#include <future>

namespace Engine::Storage {
class PreferenceStore;
}

namespace Quillara {

class PreferencesOpening {
  public:
    // Starts opening `store`, which outlives this; opened by the first Wait when no thread is to be had.
    explicit PreferencesOpening(Engine::Storage::PreferenceStore& store);
    ~PreferencesOpening();
    PreferencesOpening(const PreferencesOpening&) = delete;
    PreferencesOpening& operator=(const PreferencesOpening&) = delete;

    Engine::Storage::PreferenceStore& Wait();

  private:
    Engine::Storage::PreferenceStore& m_store;
    std::future<bool> m_opened;
    bool m_waited = false;
};

} // namespace Quillara
