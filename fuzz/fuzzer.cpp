// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry: a run that crashes, trips a sanitizer, ends in anything but a
// Failure, or blames the program for a document's damage is a finding.

#include "fuzzedrun.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "lagomat_fuzzer";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    const std::optional<impose::Failure> failure =
        fuzzed::run(QByteArrayView(data, qsizetype(size)));
    if (failure && failure->kind == impose::Failure::Kind::Internal) {
        std::fprintf(stderr, "the imposer called a document's damage its own fault\n");
        std::abort();
    }
    return 0;
}
