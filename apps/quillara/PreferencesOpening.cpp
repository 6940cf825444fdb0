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

PreferencesOpening::~PreferencesOpening() {
    if (m_opened.valid()) m_opened.wait();
}

Engine::Storage::PreferenceStore& PreferencesOpening::Wait() {
    if (m_waited) return m_store;
    m_waited = true;
    const bool opened = m_opened.valid() ? m_opened.get() : m_store.Open();
    if (!opened) Engine::Log::Error("preferences could not be opened: " + m_store.LastError());
    return m_store;
}

} // namespace Quillara
