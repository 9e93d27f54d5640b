// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of the imposer on bytes from a fuzzer: the settings drawn from the first bytes,
// the rest opened as a PDF from memory and imposed into memory, as a window does.

#include "failure.h"

#include <QByteArrayView>

#include <cstddef>
#include <optional>

namespace fuzzed {

// How many leading bytes choose the settings.
constexpr size_t settingBytes = 4;

// The failure the run ended with, or nothing where it imposed. Anything but a Failure
// escapes as it is, for the fuzzer to report.
std::optional<impose::Failure> run(QByteArrayView input);

} // namespace fuzzed
