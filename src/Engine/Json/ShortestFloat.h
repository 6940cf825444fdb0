// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortest text that reads back as the same float or double, in the form std::to_chars gives
// without a format: fixed or scientific, whichever is shorter (fixed on a tie), integral values
// in fixed form written exactly. For standard libraries whose floating-point to_chars is missing
// (clang 14's libc++, the web build's); the save texts must not change with the toolchain.
// Finite values only; returns the end of the text written into buf.
#include <cstddef>

namespace Engine::Json {

inline constexpr std::size_t ShortestFloatBufferSize = 64;

char* WriteShortest(char (&buf)[ShortestFloatBufferSize], float value);
char* WriteShortest(char (&buf)[ShortestFloatBufferSize], double value);

} // namespace Engine::Json
