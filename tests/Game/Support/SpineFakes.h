// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small game functions for the spine's own tests: a record with a non-default construction value,
// a counter of FirstInit calls, and a subclass to show that GetFunction matches classes exactly.
#include <cstdint>
#include <string>

#include "Engine/Json/Archive.h"
#include "Game/GameFunction/GameFunction.h"

namespace SpineTest {

class CounterData : public Game::GameFunction::GameFunctionData {
  public:
    std::int32_t Value = 0;
    std::int32_t MaxTime = 3;
    void Describe(Engine::Json::Archive& a) {
        a.Member("Value", Value);
        a.Member("MaxTime", MaxTime);
    }
};

class Counter : public Game::GameFunction::GameFunction<CounterData> {
  public:
    std::string Name() const override { return "Counter"; }
    void FirstInit() override {
        ++firstInits;
        Data->Value = 5;
    }
    int firstInits = 0;
};

class SpecialCounter final : public Counter {};

} // namespace SpineTest
