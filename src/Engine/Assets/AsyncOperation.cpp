// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/AsyncOperation.h"

#include <utility>

namespace Engine::Assets {

// Holds callbacks until an operation ends: Step polls unfinished work, and Finish, which acts only
// once, sets the result and then calls them.
void AsyncOperationBase::OnCompleted(Completed callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

bool AsyncOperationBase::Step() {
    if (!IsDone()) InternalUpdate();
    return IsDone();
}

void AsyncOperationBase::Finish(bool succeeded, std::string error) {
    if (IsDone()) return;
    m_status = succeeded ? EOperationStatus::Succeed : EOperationStatus::Failed;
    m_error = std::move(error);
    // The status is already final, so a callback added from within another runs at once instead of
    // joining this list.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& cb : callbacks)
        cb(*this);
}

} // namespace Engine::Assets
