// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfnumber.h"

#include <array>
#include <charconv>

namespace impose {

void appendNumber(std::string &out, double value, int places)
{
    // Fixed notation to so many places, as printf and a stream round it; no real on a
    // page is large enough to need more than this.
    std::array<char, 400> digits {};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, places > 0 ? places : 6);
    if (error != std::errc())
        return;
    std::string_view text(digits.data(), size_t(end - digits.data()));
    while (text.size() > 1 && text.back() == '0')
        text.remove_suffix(1);
    if (text.size() > 1 && text.back() == '.')
        text.remove_suffix(1);
    out += text;
}

void appendMatrix(std::string &out, const Matrix &m)
{
    const auto rounded = [](double value) {
        return value > -0.00001 && value < 0.00001 ? 0.0 : value;
    };
    const std::array<double, 6> values { m.a, m.b, m.c, m.d, m.e, m.f };
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ' ';
        appendNumber(out, rounded(values.at(i)), 5);
    }
}

std::string matrixText(const Matrix &m)
{
    std::string text;
    appendMatrix(text, m);
    return text;
}

QPDFObjectHandle rectangleArray(double llx, double lly, double urx, double ury)
{
    const auto real = [](double value) {
        std::string text;
        appendNumber(text, value);
        return QPDFObjectHandle::newReal(text);
    };
    return QPDFObjectHandle::newArray({ real(llx), real(lly), real(urx), real(ury) });
}

} // namespace impose
