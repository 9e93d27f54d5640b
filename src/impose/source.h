// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user's document, parsed once: its pages as a viewer shows them. A window lays the
// same source out again after each change without reading the file again.

#include "layout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>

namespace impose {

// What the PDF library said of the document, by what it means for the sheets.
struct Findings
{
    // Repairs that can change or lose what the pages show: a rebuilt cross-reference
    // table, objects that could not be read, stream data of the wrong length, unreadable
    // tokens, a damaged file. A key written twice in a dictionary is none: in the
    // document information or the catalog it changes nothing the pages show, and in a
    // page's resources the sheets keep the last, as qpdf, poppler and the viewers built
    // on it show the page (Ghostscript takes the first), and print it so everywhere.
    int repairs = 0;
    // Pages, from 1, without a size of their own (shown at Letter size, as viewers show
    // them), and pages turned by other than quarter turns (shown at the nearest).
    QList<int> sizelessPages;
    QList<int> oddlyTurnedPages;
    // Pages whose content could not all be decoded where it had to be: they print what
    // could be read of it, or nothing.
    QList<int> undecodablePages;
    // Every message as the library gave it, each once, those keys written twice too.
    QStringList messages;
};

// The most a page may draw, decoded, where its content must be decoded to be imposed.
constexpr size_t mostContent = size_t(512) << 20;

// The largest a page may be shown, in points: 15 m, about the most a PDF page can be with
// its largest user unit and more than any sheet.
constexpr double largestPage = 15000 * 72 / 25.4;

class Source
{
public:
    // Reads the PDF at `path`: a file, or anything else that can be read once, such as a
    // pipe, which is read into memory. Throws Failure and nothing else.
    static std::unique_ptr<Source> open(const QString &path,
                                        const std::optional<QByteArray> &password);
    // A PDF already in memory, named `name` in failures. Throws Failure and nothing else.
    static std::unique_ptr<Source> fromBytes(const QByteArray &bytes, const QString &name,
                                             const std::optional<QByteArray> &password);
    ~Source();
    Q_DISABLE_COPY_MOVE(Source)

    QString name() const;
    int pageCount() const;
    const PageView &view(int index) const; // from 0
    // What the PDF library found and worked around, so far.
    Findings findings() const;

    // The parsed document, for the imposer's own rooms.
    struct Document;
    Document &document() { return *m_document; }

private:
    explicit Source(std::unique_ptr<Document> document);
    static std::unique_ptr<Source> opened(const QString &path,
                                          const std::optional<QByteArray> &password);
    std::unique_ptr<Document> m_document;
};

} // namespace impose
