#pragma once
// Base of everything the calendar ages (colonies, cabinets, the market). The report of the last
// aging step is for the notice only and is never saved.
#include <string>

namespace Game::GameFunction::Ant {

class TimePassedObject {
  public:
    virtual ~TimePassedObject() = default;
    virtual void TimePassed(int days) = 0;

    std::string TimePassedMessage;
};

} // namespace Game::GameFunction::Ant
