// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inside of a Source, shared by the rooms that work on it with qpdf.

#include "failure.h"
#include "finishing.h"
#include "objectpool.h"
#include "source.h"
#include "update.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace impose {

// The file a document is read from, held open: qpdf reads it as it needs, and the sheets
// copy its bytes from it.
struct HeldFile
{
    HeldFile() = default;
    HeldFile(int opened, qint64 bytes, qint64 changed);
    HeldFile(HeldFile &&other) noexcept;
    HeldFile &operator=(HeldFile &&other) noexcept;
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    int fd = -1;
    qint64 size = 0; // as it was opened
    qint64 modified = 0; // nanoseconds
};

// When a file was last changed, in nanoseconds.
qint64 modifiedOf(const struct stat &status);

// What an update of the document needs of it, worked out once.
struct UpdateFacts
{
    WayWritten way; // Rewritten::No where the document may take one
    qint64 startXref = 0; // where its cross-reference section starts
    bool xrefStream = false; // a cross-reference stream, not a table
    QPDFObjGen xrefObject; // that stream
    int firstNew = 0; // the first object number it leaves free
};

struct Source::Document
{
    QString name;
    QByteArray bytes; // a document read from memory, for as long as it lives
    HeldFile file; // or the file it is read from
    QPDF pdf;
    QPDFObjectHandle root; // the document's own catalog; imposing gives the trailer others
    std::vector<QPDFPageObjectHelper> pages;
    std::vector<PageView> views; // as `box` shows them
    // Each page's boxes, each within its media box; one it has not falls back as the PDF
    // rule says: trim, bleed and art to the crop box, which falls back to the media box.
    struct Boxes
    {
        Box media, crop, trim, bleed, art;
        bool ownTrim = false, ownBleed = false, ownArt = false;
    };
    std::vector<Boxes> boxes;
    PageBox box = PageBox::Crop;
    int withoutBox = 0; // pages without a `box` of their own, which fall back
    // Each page as a form XObject in the same document, made when first imposed; an
    // uninitialised handle for a page with no area.
    std::vector<QPDFObjectHandle> forms;
    bool formsMade = false;
    std::pair<PageBox, bool> formsBoxed { PageBox::Crop, false }; // as boxForms left them
    std::vector<QPDFExc> warnings; // all that qpdf gave, in order
    bool straightened = false; // the page tree was rebuilt to be read
    std::optional<UpdateFacts> update;
    Findings notes; // what reading the pages found, before qpdf's warnings
    // What each layout adds, given back once it is written.
    ObjectPool pool { pdf };

    // The forms, once; printing annotations are drawn into their pages first, with
    // `progress` told how far that is, which may throw to stop.
    void makeForms(const std::function<void(double fraction)> &progress = {});
    // The views show each page's `shown` box from now on.
    void useBox(PageBox shown);
    // Each form draws its page's box as the views show it, or with `bleed` as far as its
    // bleed box.
    void boxForms(bool bleed);
    // Whether making the forms draws annotations into pages first.
    bool needsFlattening();
    void collectWarnings();
};

// Whose fault an error of the PDF library is.
enum class Blame {
    Document, // reading: whatever qpdf throws there is the document's damage
    Program, // writing what was read: a logic error there is ours
};

// Runs `work`, turning what qpdf or the system throws into a Failure about `file`: what
// the PDF library reports is the document's damage; while writing, a logic error is ours,
// and so is anything else. A Failure passes as it is.
template<typename Work>
auto guarded(const QString &file, Work work, Blame blame = Blame::Program) -> decltype(work())
{
    const Failure::Kind logic =
        blame == Blame::Document ? Failure::Kind::Damaged : Failure::Kind::Internal;
    try {
        return work();
    } catch (Failure &failure) {
        if (failure.file.isEmpty())
            failure.file = file;
        throw;
    } catch (const QPDFExc &) {
        throw Failure(Failure::Kind::Damaged, file);
    } catch (const std::bad_alloc &) {
        throw Failure(Failure::Kind::TooLarge, file);
    } catch (const std::length_error &) {
        throw Failure(Failure::Kind::TooLarge, file);
    } catch (const std::logic_error &) {
        throw Failure(logic, file);
    } catch (const std::runtime_error &) {
        throw Failure(Failure::Kind::Damaged, file);
    } catch (...) {
        throw Failure(logic, file);
    }
}

} // namespace impose
