#include "PreferencesOpening.h"

#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Quillara {

PreferencesOpening::PreferencesOpening(Engine::Storage::PreferenceStore& store) : m_store(store) {
    try {
        m_opened = std::async(std::launch::async, [&store] { return store.Open(); });
    } catch (const std::system_error&) {
        // No thread to spare: Wait opens the store.
    }
}

// A start-up that ended before anyone asked for the store still says that it could not be opened.
PreferencesOpening::~PreferencesOpening() {
    if (m_opened.valid()) Wait();
}

Engine::Storage::PreferenceStore& PreferencesOpening::Wait() {
    if (m_waited) return m_store;
    m_waited = true;
    const bool opened = m_opened.valid() ? m_opened.get() : m_store.Open();
    if (!opened) Engine::Log::Error("preferences could not be opened: " + m_store.LastError());
    return m_store;
}

} // namespace Quillara
