// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzzer's seed corpus: small PDFs the tests' fixtures make, each after the settings'
// leading bytes.

#include "fixtures.h"
#include "fuzzedrun.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

// Makes five documents in a temporary folder, then joins each with each of three settings into a
// file of its own, fifteen in all, laid out as fuzzed::run takes its input apart. A step that
// fails ends the program with 1, and seeds written before it stay in the corpus folder.
int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: %s CORPUS_FOLDER", qPrintable(args.value(0)));
        return 2;
    }
    const QDir corpus(args.at(1));
    if (!corpus.mkpath(QStringLiteral(".")))
        return 1;
    // Deleted with its contents when main returns, so that only the seeds remain.
    QTemporaryDir made;
    const auto path = [&made](const char *name) { return made.filePath(QLatin1String(name)); };
    bool ok = fixtures::writeNumbered(path("four.pdf"), 4) &&
        fixtures::writeNumbered(path("nine.pdf"), 9, { 105, 148 }) &&
        fixtures::writeNumbered(path("mixed.pdf"),
                                { { { 148, 210 }, false },
                                  { { 210, 148 }, false },
                                  { { 148, 210 }, true },
                                  { { 297, 420 }, false } }) &&
        fixtures::writeText(path("text.pdf"), 2) && fixtures::writeWithoutPages(path("empty.pdf"));
    // Changes a document written above, so it runs only where all of them were made.
    ok = ok && fixtures::setPageEntry(path("nine.pdf"), 1, "/CropBox", "[10 10 200 300]");
    if (!ok)
        return 1;
    // Each document under a few settings.
    const QList<QByteArray> settings { QByteArray(4, '\0'), QByteArray("\x05\x07\x0f\x3d", 4),
                                       QByteArray("\x8a\x02\x33\x20", 4) };
    // Counts on across the documents, so that no two seeds share a name: seed-001, seed-002 and so
    // on.
    int number = 0;
    for (const QString &name : QDir(made.path()).entryList(QDir::Files)) {
        QFile in(made.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray pdf = in.readAll();
        // The second entry, 05 07 0f 3d, for example, is read as fold 2, duplex 1, limits 4 to 5,
        // marks, collation, 3 stations, 5 tapes, no scaling, a gutter of 7.5, creep 1 and A4.
        for (const QByteArray &chosen : settings) {
            QFile out(
                corpus.filePath(QStringLiteral("seed-%1").arg(++number, 3, 10, QLatin1Char('0'))));
            if (!out.open(QIODevice::WriteOnly) || out.write(chosen + pdf) < 0)
                return 1;
        }
    }
    return 0;
}
