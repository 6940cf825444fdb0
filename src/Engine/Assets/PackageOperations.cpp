// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/PackageOperations.h"

namespace Engine::Assets {

// Does nothing until the worker's future is ready, then takes its result, turns an exception into
// a cancelled failure, and calls apply only on success before finishing.
void PackageWorkOperation::InternalUpdate() {
    if (!IsReady(m_work)) return;
    try {
        m_result = m_work.get();
    } catch (const std::exception&) {
        m_result.Error = "operation cancelled";
        m_result.Failure = EFailureKind::Cancelled;
    }
    if (!m_result.Error.empty()) {
        // Some PackageStorage errors carry only a text; they are reported as Other.
        if (m_result.Failure == EFailureKind::None) m_result.Failure = EFailureKind::Other;
        Finish(false, m_result.Error);
        return;
    }
    if (m_apply) m_apply(m_result);
    Finish(true);
}

} // namespace Engine::Assets
