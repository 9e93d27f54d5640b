// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace impose {

// Every imposing setting, in the order the settings table lists them.
enum class SettingId {
    Fold,
    Spine,
    Pages,
    Min,
    Max,
    Sheets,
    ShortBlock,
    Inset,
    Flyleaves,
    Paper,
    Up,
    Duplex,
    ReverseBacks,
    BackShift,
    Split,
    PrinterMargin,
    Scale,
    Align,
    PageBox,
    Bleed,
    Trim,
    Gutter,
    Creep,
    PaperThickness,
    Marks,
    Collation,
    Sewing,
    SewingMargin,
    StabMargin,
    Tapes,
    Swell,
    BlockThickness,
    Cover,
    CoverSpine,
    Case,
    Board,
    Square,
    Joint,
    TurnIn,
};

} // namespace impose
