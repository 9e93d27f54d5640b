// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// PDF documents made for the tests and the benchmark: every page shows its number large
// in the middle and the word "head" at its top edge, so another PDF engine can tell which
// page landed where and which way up.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>

namespace fixtures {

struct PageSpec
{
    QSizeF sizeMm { 148, 210 }; // as a viewer shows it
    bool rotated = false; // stored turned, with /Rotate 90 to show it upright
};

bool writeNumbered(const QString &path, const QList<PageSpec> &pages);
bool writeNumbered(const QString &path, int pages, QSizeF sizeMm = { 148, 210 });

// Pages printed to the edge for trimming: each a `trimMm` page (light grey, its number on
// it) in a bleed `bleedMm` wide (dark grey) within a media box `slugMm` wider still (mid
// grey), with its /TrimBox and /BleedBox.
constexpr int finishedGrey = 200;
constexpr int bleedGrey = 60;
constexpr int slugGrey = 140;
bool writeBleeding(const QString &path, int pages, QSizeF trimMm, double bleedMm, double slugMm);

// Running text in several embedded fonts, about `pages` pages of it.
bool writeText(const QString &path, int pages);

// A book of photographs: each page a picture of noise that compresses to nothing, `pixels`
// a side, over the whole page, and its number on it. The pictures are most of the file.
bool writePhotographs(const QString &path, int pages, int pixels = 600,
                      QSizeF sizeMm = { 148, 210 });

// Sets an entry of one page's dictionary to a value in PDF syntax, such as "/CropBox"
// to "[10 10 100 100]".
bool setPageEntry(const QString &path, int index, const char *key, const char *value);

// The same entry of several pages, by index, in one pass: qpdf 12 gives a page without a
// media box one of Letter size whenever it reads the page tree, so a page left without one
// must be left so last.
bool setPageEntries(const QString &path, const char *key, const QMap<int, QByteArray> &values);

// A valid PDF whose page tree is empty.
bool writeWithoutPages(const QString &path);

// A copy that opens only with `password`.
bool encrypt(const QString &in, const QString &out, const QByteArray &password);

// A copy encrypted as revision `revision` (2: RC4-40, 3: RC4-128, 4: AES-128, 6: AES-256)
// with the passwords as bytes, printing allowed or not.
bool encrypt(const QString &in, const QString &out, const QByteArray &user, const QByteArray &owner,
             int revision, bool allowPrinting);

} // namespace fixtures
