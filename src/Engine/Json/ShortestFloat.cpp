// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Json/ShortestFloat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Engine::Json {
namespace {

template <class F> F ReadBack(const char* text);
template <> float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <> double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// Significant digits and the decimal exponent of the first: value = d.ddd x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string Scientific(const Decimal& d) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return s + e;
}

// The neighbour one unit away in the last digit, keeping the digit count (empty when it would
// not: 9.99 up, 1.00 down).
Decimal Step(Decimal d, int by) {
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0; --i) {
        if (by > 0 && s[static_cast<std::size_t>(i)] != '9') {
            ++s[static_cast<std::size_t>(i)];
            break;
        }
        if (by < 0 && s[static_cast<std::size_t>(i)] != '0') {
            --s[static_cast<std::size_t>(i)];
            break;
        }
        s[static_cast<std::size_t>(i)] = by > 0 ? '0' : '9';
    }
    if (i < 0 || s[0] == '0') return {};
    return d;
}

Decimal Parse(const char* sci) { // "d.ddde+XX" as printf writes it
    Decimal d;
    const char* p = sci;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
    return d;
}

template <class F> Decimal Shortest(F value) {
    char buf[64];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        const Decimal nearest = Parse(buf);
        if (ReadBack<F>(buf) == value) return nearest;
        // Where the gap below a power of two is half the gap above, the nearest decimal of this
        // length may fall outside while its neighbour on the wide side still reads back.
        for (int by : {1, -1}) {
            const Decimal next = Step(nearest, by);
            if (next.digits.empty()) continue;
            if (ReadBack<F>(Scientific(next).c_str()) == value) return next;
        }
    }
    std::snprintf(buf, sizeof buf, "%.16e", static_cast<double>(value));
    return Parse(buf);
}

template <class F> char* Write(char (&out)[ShortestFloatBufferSize], F value) {
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    value = std::fabs(value);
    if (value == 0) {
        *p++ = '0';
        return p;
    }
    Decimal d = Shortest(value);
    // Trailing zeros of the digits carry nothing.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const std::string sci = Scientific(d);
    int fixedLength;
    if (e >= 0)
        fixedLength = e + 1 >= n ? e + 1 : n + 1;
    else
        fixedLength = 1 + 1 + (-e - 1) + n;
    std::string text;
    if (fixedLength > static_cast<int>(sci.size())) {
        text = sci;
    } else if (e >= n - 1) {
        // An integral value: its exact digits, which may differ from the shortest ones beyond them.
        char buf[ShortestFloatBufferSize];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        text = buf;
    } else if (e >= 0) {
        text = d.digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
               d.digits.substr(static_cast<std::size_t>(e + 1));
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
    }
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

} // namespace

char* WriteShortest(char (&buf)[ShortestFloatBufferSize], float value) {
    return Write(buf, value);
}

char* WriteShortest(char (&buf)[ShortestFloatBufferSize], double value) {
    return Write(buf, value);
}

} // namespace Engine::Json
