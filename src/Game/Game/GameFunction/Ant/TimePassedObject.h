// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything the calendar ages (colonies, cabinets, the market). The report of the last
// aging step is for the notice only and is never saved: the text as the rules write it, and the
// same lines as phrases for a screen that shows them in another language.
#include <string>
#include <vector>

#include "Engine/Core/Phrase.h"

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
    std::vector<Engine::Core::Phrase> TimePassedLines;
};

} // namespace Game::GameFunction::Ant
