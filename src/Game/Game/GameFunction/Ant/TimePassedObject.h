// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything the calendar ages (colonies, cabinets, the market). The report of the last
// aging step is for the notice only and is never saved.
#include <string>

namespace Game::GameFunction::Ant {

class TimePassedObject {
  public:
    TimePassedObject() = default;
    TimePassedObject(const TimePassedObject&) = default;
    TimePassedObject(TimePassedObject&&) noexcept = default;
    TimePassedObject& operator=(const TimePassedObject&) = default;
    TimePassedObject& operator=(TimePassedObject&&) noexcept = default;
    virtual ~TimePassedObject() = default;
    virtual void TimePassed(int days) = 0;

    std::string TimePassedMessage;
};

} // namespace Game::GameFunction::Ant
