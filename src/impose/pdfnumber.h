// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbers written as qpdf writes them, byte for byte, without the stream qpdf makes for
// each: a document of thousands of pages has tens of thousands of them.

#include "layout.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

namespace impose {

// `value` with `places` decimals (6 where 0 or fewer), its trailing zeroes and point
// trimmed, as a real made with that many places writes it.
void appendNumber(std::string &out, double value, int places = 0);

// "a b c d e f", as a matrix of qpdf's writes it: five decimals, each value within
// 0.00001 of zero as 0.
void appendMatrix(std::string &out, const Matrix &m);
std::string matrixText(const Matrix &m);

// A rectangle as an array of reals, each written as a real made with the default places.
QPDFObjectHandle rectangleArray(double llx, double lly, double urx, double ury);

} // namespace impose
