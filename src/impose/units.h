// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lengths: people give millimetres, PDF counts points of 1/72 inch.

namespace impose {

constexpr double pointsPerMm = 72.0 / 25.4;

constexpr double points(double mm) { return mm * pointsPerMm; }
constexpr double millimetres(double pt) { return pt / pointsPerMm; }

} // namespace impose
