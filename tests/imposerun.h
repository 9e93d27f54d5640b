// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// lagomat-impose run as a user runs it, and its output read back by poppler.

#include "units.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>

namespace imposerun {

using impose::pointsPerMm;

struct Run
{
    int code = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

// `feed` goes to the program's standard input, which is then closed. The program speaks
// the language of `locale`: English by default, whatever the tests run in.
inline Run run(const QString &program, const QStringList &arguments,
               const std::function<void()> &inChild = {}, const QByteArray &feed = {},
               const QString &locale = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    if (!feed.isEmpty()) {
        process.write(feed);
        process.closeWriteChannel();
    }
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.crashed = true;
        return result;
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

inline Run runImpose(const QStringList &arguments, const std::function<void()> &inChild = {},
                     const QByteArray &feed = {}, const QString &locale = QStringLiteral("C.UTF-8"))
{
    return run(QStringLiteral(LAGOMAT_IMPOSE), arguments, inChild, feed, locale);
}

struct Word
{
    QString text;
    QRectF box; // poppler's: y grows downwards from the top of the page
};

struct Page
{
    QSizeF size;
    QList<Word> words;
};

// The pages of a PDF with their words, as pdftotext -bbox reads them.
inline QList<Page> readPages(const QString &pdf)
{
    const Run text =
        run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    QList<Page> pages;
    QXmlStreamReader xml(text.out);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes at = xml.attributes();
        const auto number = [&at](const char *name) {
            return at.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("page")) {
            pages.append({ QSizeF(number("width"), number("height")), {} });
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({ xml.readElementText(), box });
        }
    }
    return pages;
}

// One side of a PDF rendered in grey at 72 dpi, a pixel a point, without smoothing and
// with thin lines as solid pixels: marks show as they lie. Beside the PDF.
inline QImage renderSide(const QString &pdf, int side)
{
    const QString base = pdf + QStringLiteral("-side");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"),
          QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
          QStringLiteral("no"), QStringLiteral("-thinlinemode"), QStringLiteral("solid"),
          QStringLiteral("-f"), QString::number(side), QStringLiteral("-l"), QString::number(side),
          QStringLiteral("-singlefile"), pdf, base });
    return QImage(base + QStringLiteral(".pgm"));
}

inline QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// "--min 2 --max 3" as the arguments it is.
inline QStringList words(const char *line)
{
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline QStringList linesOf(const QByteArray &text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace imposerun
