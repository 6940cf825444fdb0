// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/StringUtility.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Common::Utils {
namespace {

// "{0:00}": at least two digits, the sign in front of the padding.
void AppendTwoDigits(std::string& out, std::int32_t value) {
    const std::int64_t wide = value;
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%s%02lld", wide < 0 ? "-" : "", static_cast<long long>(magnitude));
    out += buffer;
}

// The "0.###" pattern on a positive quotient. The number is first taken to 15 significant
// digits and then rounded on those decimal digits with halves going up, so 1.0005 (stored as
// 1.000499999...) still gives 1.001, as the amount texts always have.
std::string FormatThreeDecimals(double quotient) {
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", quotient);
    // scientific is "d.dddddddddddddde[+-]xx".
    std::string digits;
    digits += scientific[0];
    digits.append(scientific + 2, 14);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);

    // Digits before the decimal point: exponent + 1 (the quotient is at least 1 here, but keep
    // the general case for values below 1).
    int integerCount = exponent + 1;
    if (integerCount <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - integerCount), '0');
        integerCount = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(integerCount) + 3;
    if (digits.size() > keep) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            std::size_t i = keep;
            while (i > 0) {
                --i;
                if (digits[i] != '9') {
                    ++digits[i];
                    break;
                }
                digits[i] = '0';
                if (i == 0) {
                    digits.insert(0, 1, '1');
                    ++integerCount;
                }
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    std::string text = digits.substr(0, static_cast<std::size_t>(integerCount));
    std::string decimals = digits.substr(static_cast<std::size_t>(integerCount), 3);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty()) text += "." + decimals;
    return text;
}

struct Unit {
    double upperBound; // exclusive; 0 for the last row
    double divisor;
    const char* suffix;
};

constexpr Unit Units[] = {
    {1e6, 1e3, "K"}, {1e9, 1e6, "M"}, {1e12, 1e9, "G"}, {1e15, 1e12, "T"}, {0.0, 1e15, "KT"},
};

} // namespace

std::string StringUtility::IntToData(std::int32_t value) {
    std::string text;
    AppendTwoDigits(text, value / 360);
    text += "年";
    AppendTwoDigits(text, value / 30 - (value / 360) * 12);
    text += "月";
    AppendTwoDigits(text, value % 30);
    text += "日";
    return text;
}

std::array<std::string, 3> StringUtility::DateParts(std::int32_t value) {
    std::array<std::string, 3> parts;
    AppendTwoDigits(parts[0], value / 360);
    AppendTwoDigits(parts[1], value / 30 - (value / 360) * 12);
    AppendTwoDigits(parts[2], value % 30);
    return parts;
}

std::string StringUtility::CountText(std::int32_t value) {
    const std::int64_t wide = value;
    return (wide < 0 ? -wide : wide) < 1000000 ? std::to_string(value) : DigitalSimplify(value);
}

std::string StringUtility::DigitalSimplify(std::int32_t value) {
    const std::int64_t wide = value;
    const double magnitude = static_cast<double>(wide < 0 ? -wide : wide);
    std::string text = value < 0 ? "-" : "";
    if (magnitude < 1000.0) {
        text += std::to_string(static_cast<long long>(magnitude));
        return text;
    }
    for (const Unit& unit : Units) {
        if (unit.upperBound == 0.0 || magnitude < unit.upperBound) {
            text += FormatThreeDecimals(magnitude / unit.divisor);
            text += unit.suffix;
            break;
        }
    }
    return text;
}

} // namespace Common::Utils
