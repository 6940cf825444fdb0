// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where files are not the device's own storage (a browser's page keeps its files in memory and
// copies them to IndexedDB), the stores hand what they have written on to it after every write.
// On the desktop the files are the device's storage and this does nothing.
//
// The device answers later (the browser's storage is asynchronous): the page tells the outcome of
// each copy with DeviceCopyEnded. After a copy that failed, no write can be sure to be kept, so
// the stores report every write as one that may not have completed, until a later copy succeeds.
#include <functional>
#include <optional>
#include <string>

namespace Engine::Storage {

void PersistToDevice();

// A copy to the device has ended: well, or failing for the reason given.
void DeviceCopyEnded(bool kept, const std::string& error);
// Why the last copy that ended failed; none when it succeeded (or none has ended yet).
std::optional<std::string> DeviceCopyFailure();

// Told when a copy fails after the last one had been kept (or before any ended): writes reported as
// kept until then may not be. Not told again for the failures after it, until a copy is kept.
// One listener at a time, the last owner's; an owner takes only its own away.
using CopyLostListener = std::function<void(const std::string& why)>;
void SetCopyLostListener(const void* owner, CopyLostListener listener);
void ClearCopyLostListener(const void* owner);

} // namespace Engine::Storage
