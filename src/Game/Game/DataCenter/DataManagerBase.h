// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save store: texts by save name, held in memory and written to the device on request.
#include <optional>
#include <string>

namespace Game::DataCenter {

class DataManagerBase {
  public:
    virtual ~DataManagerBase() = default;
    virtual void LoadData() = 0;
    // True when every text reached the device.
    virtual bool SaveData() = 0;
    virtual std::optional<std::string> LoadInfo(const std::string& name) = 0;
    virtual void SaveInfo(const std::string& name, const std::string& info) = 0;
    // Copies the text saved under name to a key the game never reads, so a fresh start of that
    // function cannot overwrite it; returns that key (empty when there is nothing to keep).
    virtual std::string KeepAside(const std::string& name) = 0;
    // The device's save could not be read when the store loaded; the store then never writes it.
    virtual bool SaveUnread() const { return false; }
};

} // namespace Game::DataCenter
