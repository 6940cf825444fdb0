// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where files are not the device's own storage (a browser's page keeps its files in memory and
// copies them to IndexedDB), the stores hand what they have written on to it after every write.
// On the desktop the files are the device's storage and this does nothing.

namespace Engine::Storage {

void PersistToDevice();

} // namespace Engine::Storage
