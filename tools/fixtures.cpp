// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"

#include "units.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <exception>

namespace fixtures {

namespace {

    using impose::pointsPerMm;

    // Makes PDF files with QPdfWriter and then edits them with qpdf where page or document entries
    // must be added or removed. The edits read the finished file from disk, so painting must have
    // ended before they start. They run through changePages and changeDocument, which load the
    // file, hand it to a callback and put a rewritten copy in its place. Exceptions from qpdf are
    // caught and returned as false, and a chain of steps stops at the first that fails. The
    // encrypt functions instead read one file and write another.
    QPageLayout layoutFor(QSizeF sizeMm)
    {
        return { QPageSize(sizeMm, QPageSize::Millimeter), QPageLayout::Portrait,
                 QMarginsF(0, 0, 0, 0) };
    }

    // Works in points with the origin at the shown page's top left, so the caller must set the
    // painter's transform first. Font sizes are set in pixels because a pixel is one painter unit,
    // here a point: a page 500 high gets a number of size 125 and a head of size 20.
    void drawPage(QPainter &painter, int number, QSizeF shownPt)
    {
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(int(shownPt.height() * 0.25));
        painter.setFont(big);
        painter.drawText(QRectF(QPointF(0, 0), shownPt), Qt::AlignCenter, QString::number(number));
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(int(shownPt.height() * 0.04));
        painter.setFont(small);
        // The band starts at 2% of the height and is 6% high, which leaves room for the 4% text:
        // from 10 to 40 on a page 500 high.
        painter.drawText(
            QRectF(0, shownPt.height() * 0.02, shownPt.width(), shownPt.height() * 0.06),
            Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("head"));
    }

    // Changes the document and writes the file again in place.
    template<typename Change>
    bool changeDocument(const QString &path, Change change)
    {
        try {
            // Named variables keep both file names alive for as long as qpdf uses their bytes.
            const QByteArray name = path.toLocal8Bit();
            QPDF pdf;
            pdf.processFile(name.constData());
            change(pdf);
            // qpdf loads objects from the input on demand, so writing straight over it would
            // destroy data still to be read. The copy goes to a neighbouring name and takes the
            // original's place only once it is complete; if anything throws before that, the
            // original is unchanged.
            const QByteArray temporary = name + ".changing";
            QPDFWriter writer(pdf, temporary.constData());
            writer.write();
            return std::rename(temporary.constData(), name.constData()) == 0;
        } catch (const std::exception &) {
            return false;
        }
    }

    // Changes the pages' dictionaries and writes the file again in place.
    template<typename Change>
    bool changePages(const QString &path, Change change)
    {
        return changeDocument(path, [&change](QPDF &pdf) {
            std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(pdf).getAllPages();
            for (size_t i = 0; i < all.size(); ++i) {
                // The handle refers to the document's own page object, so a key replaced through
                // this local variable changes the document. Indexes start at 0 and follow the page
                // order.
                QPDFObjectHandle page = all[i].getObjectHandle();
                change(int(i), page);
            }
        });
    }

    // Qt 6.8 writes every page's own size as its trim box; the fixtures have none, whichever
    // Qt made them, so that the same fixture means the same on every machine.
    bool withoutWritersTrimBox(const QString &path)
    {
        try {
            QPDF pdf;
            pdf.processFile(path.toLocal8Bit().constData());
            // Looking first spares a file without trim boxes from being rewritten. This QPDF is
            // gone before changePages opens the file again.
            bool any = false;
            for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
                any = any || page.getObjectHandle().hasKey("/TrimBox");
            if (!any)
                return true;
        } catch (const std::exception &) {
            return false;
        }
        // Removing a key that a page does not have does nothing, so a mix of pages with and
        // without the box is fine.
        return changePages(path, [](int, QPDFObjectHandle &page) { page.removeKey("/TrimBox"); });
    }

    // Qt 6.8 describes the document in XMP metadata too: a book of photographs has none,
    // so that its sheets are appended to it whichever Qt made it.
    bool withoutWritersMetadata(const QString &path)
    {
        return changeDocument(path, [](QPDF &pdf) { pdf.getRoot().removeKey("/Metadata"); });
    }

    bool setRotation(const QString &path, const QList<PageSpec> &pages)
    {
        // The list must have an entry for each page in the file, since the page index is used to
        // look it up.
        return changePages(path, [&pages](int i, QPDFObjectHandle &page) {
            if (pages.at(i).rotated)
                page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
        });
    }

} // namespace

// Draws each page, then makes the qpdf passes. With an empty list the painter never begins, so its
// end() returns false and so does this function.
bool writeNumbered(const QString &path, const QList<PageSpec> &pages)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("lagomat tests"));
    bool anyRotated = false;
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PageSpec &spec = pages.at(i);
        anyRotated |= spec.rotated;
        // A rotated page is stored on its side and turned upright by the viewer.
        const QSizeF stored = spec.rotated ? spec.sizeMm.transposed() : spec.sizeMm;
        // The first page takes its size from the layout set before begin(), and a later page from
        // the layout set before newPage(), so the layout has to come first in both branches.
        if (i == 0) {
            writer.setPageLayout(layoutFor(stored));
            if (!painter.begin(&writer))
                return false;
        } else {
            writer.setPageLayout(layoutFor(stored));
            writer.newPage();
        }
        // The painter keeps its transform from page to page, so it is reset before scaling from
        // points to device units. At 1200 dpi one point is 1200 / 72, about 16.7 units.
        painter.resetTransform();
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        const QSizeF shownPt = spec.sizeMm * pointsPerMm;
        // For a page shown as 148 by 210 mm the stored page is 210 by 148. The shown top left (0,
        // 0) lands at stored (0, 148), the bottom left, which a clockwise quarter turn brings back
        // to the top left. Passing true combines this with the scale instead of replacing it.
        if (spec.rotated) {
            // Shown (u, v) lies at stored (v, storedHeight - u).
            painter.setTransform(QTransform(0, -1, 1, 0, 0, stored.height() * pointsPerMm), true);
        }
        drawPage(painter, int(i) + 1, shownPt);
    }
    if (!painter.end() || !withoutWritersTrimBox(path))
        return false;
    // /Rotate is added last and only when some page needs it, which saves a rewrite otherwise.
    return !anyRotated || setRotation(path, pages);
}

bool writeNumbered(const QString &path, int pages, QSizeF sizeMm)
{
    return writeNumbered(path, QList<PageSpec>(pages, PageSpec { sizeMm, false }));
}

bool writeBleeding(const QString &path, int pages, QSizeF trimMm, double bleedMm, double slugMm)
{
    // The distance from the media box to the trim box on each side. A 100 by 150 mm trim with 3 mm
    // bleed and 5 mm slug gives an edge of 8 and a media box of 116 by 166.
    const double edge = bleedMm + slugMm;
    const QSizeF media = trimMm + QSizeF(2 * edge, 2 * edge);
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("lagomat tests"));
    writer.setPageLayout(layoutFor(media));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const auto grey = [](int level) { return QColor(level, level, level); };
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.resetTransform();
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        const double mm = pointsPerMm;
        // The three areas are painted from the outside in, each covering the middle of the one
        // before, so their order matters.
        painter.fillRect(QRectF(QPointF(0, 0), media * mm), grey(slugGrey));
        painter.fillRect(QRectF(slugMm * mm, slugMm * mm, (trimMm.width() + 2 * bleedMm) * mm,
                                (trimMm.height() + 2 * bleedMm) * mm),
                         grey(bleedGrey));
        // A little over the trim box, so that no rounding leaves a hairline of bleed in it.
        painter.fillRect(QRectF(QPointF(edge * mm, edge * mm), trimMm * mm)
                             .adjusted(-0.1 * mm, -0.1 * mm, 0.1 * mm, 0.1 * mm),
                         grey(finishedGrey));
        // Moves the origin to the trim box's corner, so that the number and the head are placed
        // within the finished page and not the media box.
        painter.translate(edge * mm, edge * mm);
        drawPage(painter, i + 1, trimMm * mm);
    }
    if (!painter.end())
        return false;
    // In points from the bottom left, as the boxes are given.
    const auto box = [](double left, double bottom, double right, double top) {
        // Plain %1 markers format numbers in the C locale, so the decimal separator is a dot as
        // PDF syntax needs.
        return QStringLiteral("[%1 %2 %3 %4]")
            .arg(left * pointsPerMm)
            .arg(bottom * pointsPerMm)
            .arg(right * pointsPerMm)
            .arg(top * pointsPerMm)
            .toLatin1();
    };
    QMap<int, QByteArray> trims;
    QMap<int, QByteArray> bleeds;
    for (int i = 0; i < pages; ++i) {
        // The borders are equal on all sides, so measuring from the bottom gives the same offsets
        // as from the top. In the 100 by 150 mm example the trim box runs from (8, 8) to (108,
        // 158) and the bleed box from (5, 5) to (111, 161), before conversion to points.
        trims.insert(i, box(edge, edge, edge + trimMm.width(), edge + trimMm.height()));
        bleeds.insert(i, box(slugMm, slugMm, media.width() - slugMm, media.height() - slugMm));
    }
    // Replacing the entry also overrides a trim box that Qt wrote, so no separate removal is
    // needed.
    return setPageEntries(path, "/TrimBox", trims) && setPageEntries(path, "/BleedBox", bleeds);
}

bool writePhotographs(const QString &path, int pages, int pixels, QSizeF sizeMm)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("lagomat tests"));
    writer.setPageLayout(layoutFor(sizeMm));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // A fixed start value gives the same pictures on each run. The sequence is not restarted
    // between pages, so their pictures differ.
    quint32 noise = 2026;
    QImage picture(pixels, pixels, QImage::Format_RGB32);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The shift
                // drops the low bits, the least random ones in such a generator, and leaves 24 for
                // red, green and blue.
                noise = noise * 1664525U + 1013904223U;
                picture.setPixel(x, y, noise >> 8);
            }
        }
        painter.resetTransform();
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        const QSizeF shownPt = sizeMm * pointsPerMm;
        painter.drawImage(QRectF(QPointF(0, 0), shownPt), picture);
        // Drawn after the picture, which would otherwise cover the number.
        drawPage(painter, i + 1, shownPt);
    }
    return painter.end() && withoutWritersTrimBox(path) && withoutWritersMetadata(path);
}

bool writeText(const QString &path, int pages)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QStringList families { QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("DejaVu Sans Mono") };
    const QString sentence = QStringLiteral(
        "The quick brown fox jumps over the lazy dog; Zwölf Boxkämpfer jagen Viktor quer über "
        "den großen Sylter Deich, 0123456789. ");
    // About 40 lines of 10 pt text a page.
    for (int paragraph = 0; paragraph < pages * 4; ++paragraph) {
        // Family, weight and slant cycle with periods 3, 5 and 7, so a combination of all three
        // recurs only after 105 paragraphs. Paragraph 0 is bold italic serif, paragraph 1 plain
        // sans.
        QTextCharFormat format;
        format.setFontFamilies({ families.at(paragraph % families.size()) });
        format.setFontPointSize(10);
        format.setFontWeight(paragraph % 5 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(paragraph % 7 == 0);
        cursor.insertText(sentence.repeated(5), format);
        cursor.insertBlock();
    }
    {
        // The enclosing block destroys the writer before the trim box pass opens the file.
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("lagomat tests"));
        writer.setPageLayout(layoutFor({ 148, 210 }));
        document.print(&writer);
    }
    return withoutWritersTrimBox(path);
}

bool setPageEntry(const QString &path, int index, const char *key, const char *value)
{
    // An index beyond the last page changes nothing, yet the file is rewritten and the result is
    // still true. An exception from parse() is caught in changeDocument and gives false.
    return changePages(path, [=](int i, QPDFObjectHandle &page) {
        if (i == index)
            page.replaceKey(key, QPDFObjectHandle::parse(value));
    });
}

bool setPageEntries(const QString &path, const char *key, const QMap<int, QByteArray> &values)
{
    // One rewrite serves all the listed pages; a page without an entry in the map keeps what it
    // has.
    return changePages(path, [=](int i, QPDFObjectHandle &page) {
        if (values.contains(i))
            page.replaceKey(key, QPDFObjectHandle::parse(values.value(i).toStdString()));
    });
}

bool writeWithoutPages(const QString &path)
{
    try {
        QPDF pdf;
        pdf.emptyPDF();
        // The writer keeps the name, not a copy of it.
        const QByteArray name = path.toLocal8Bit();
        QPDFWriter writer(pdf, name.constData());
        writer.write();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The input is still being read while the output is written, so the two paths must name different
// files.
bool encrypt(const QString &in, const QString &out, const QByteArray &user, const QByteArray &owner,
             int revision, bool allowPrinting)
{
    try {
        QPDF pdf;
        const QByteArray inName = in.toLocal8Bit();
        pdf.processFile(inName.constData());
        const QByteArray outName = out.toLocal8Bit();
        QPDFWriter writer(pdf, outName.constData());
        // Revision 2 takes printing as a plain bool, the later ones as this enum. The other
        // permissions are granted in all four cases.
        const qpdf_r3_print_e print = allowPrinting ? qpdf_r3p_full : qpdf_r3p_none;
        switch (revision) {
        case 2:
            writer.setR2EncryptionParametersInsecure(user.constData(), owner.constData(),
                                                     allowPrinting, true, true, true);
            break;
        case 3:
            writer.setR3EncryptionParametersInsecure(user.constData(), owner.constData(), true,
                                                     true, true, true, true, true, print);
            break;
        case 4:
            // The last two arguments encrypt the metadata as well and choose AES over RC4.
            writer.setR4EncryptionParametersInsecure(user.constData(), owner.constData(), true,
                                                     true, true, true, true, true, print, true,
                                                     true);
            break;
        // Any revision other than 2, 3 or 4 ends up here as revision 6.
        default:
            writer.setR6EncryptionParameters(user.constData(), owner.constData(), true, true, true,
                                             true, true, true, print, true);
            break;
        }
        writer.write();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool encrypt(const QString &in, const QString &out, const QByteArray &password)
{
    // User and owner password are the same, so there is no second one that would open the copy.
    return encrypt(in, out, password, password, 6, true);
}

} // namespace fixtures
