// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzedrun.h"

#include "imposer.h"

#include <QByteArray>

namespace fuzzed {

namespace {

    // Each setting a few bits of the leading bytes, so that every fold, duplex mode and
    // mark is tried with every document.
    impose::Settings settingsFrom(QByteArrayView input)
    {
        // Read as uchar, since a plain char may be negative, and so would be the remainders below.
        // run has already checked that the four bytes are there.
        const auto bytes = [input](int at) { return uchar(input.at(at)); };
        impose::Settings settings;
        // The remainder keeps the cast within 0 to 2 whatever the byte: 0x05 gives fold 2, and
        // duplex 1 on the next line.
        settings.binding.fold = plan::Fold(bytes(0) % 3);
        settings.duplex = impose::Duplex((bytes(0) >> 2) % 3);
        settings.reverseBacks = settings.duplex == impose::Duplex::Manual && (bytes(0) & 0x40);
        settings.split = (bytes(0) & 0x80) != 0;
        // The upper limit adds 0 to 3 to the lower one and so never falls below it: 0x07 gives 4
        // and 5.
        const int fewest = 1 + bytes(1) % 4;
        settings.limits = { fewest, fewest + (bytes(1) >> 2) % 4, false };
        impose::Finishing &f = settings.finishing;
        f.marks = (bytes(2) & 1) != 0;
        f.collation = (bytes(2) & 2) != 0;
        f.sewingStations = (bytes(2) & 4) != 0 ? 3 : 0;
        // Tapes are asked for only together with sewing stations.
        f.tapes = (bytes(2) & 8) != 0 && f.sewingStations > 0 ? 5 : 0;
        f.flyleaves = (bytes(2) >> 4) % 3;
        f.scaleToFit = (bytes(3) & 1) == 0;
        f.againstFold = (bytes(3) & 2) != 0;
        f.gutter = (bytes(3) >> 2) % 4 * 2.5;
        f.creep = (bytes(3) & 0x10) != 0 ? 1 : 0;
        if ((bytes(3) & 0x20) != 0)
            settings.paper = *impose::parsePaper(QStringLiteral("a4"));
        return settings;
    }

} // namespace

std::optional<impose::Failure> run(QByteArrayView input)
{
    // Too short to choose settings, which counts as a run without a failure. Exactly four bytes go
    // on, with an empty document.
    if (size_t(input.size()) < settingBytes)
        return std::nullopt;
    const impose::Settings settings = settingsFrom(input);
    // A copy, so that the source does not lean on the fuzzer's buffer.
    const QByteArray pdf = input.sliced(qsizetype(settingBytes)).toByteArray();
    try {
        const auto source = impose::Source::fromBytes(pdf, QStringLiteral("fuzzed.pdf"), {});
        impose::MemoryOutput memory;
        impose::impose(*source, settings, memory);
        // Laid out again, as a window does after a change.
        impose::Settings other = settings;
        // Only the marks change; source and output are the ones the first pass used, so whatever
        // it left in them meets the second.
        other.finishing.marks = !other.finishing.marks;
        impose::impose(*source, other, memory);
    } catch (const impose::Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace fuzzed
