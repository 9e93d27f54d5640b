// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lagomat.h"

// Reads the window state that no control shows directly.
class LagomatInspector
{
public:
    explicit LagomatInspector(const Lagomat &window) : w(window) { }
    int docSize() const { return w.docSize; }
    int minBlock() const { return w.minBlock; }
    int maxBlock() const { return w.maxBlock; }
    bool upperActive() const { return w.activeLimit == &w.maxBlock; }
    QString limitPrefix() const { return w.limitPrefix; }

private:
    const Lagomat &w;
};
