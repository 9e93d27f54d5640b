// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inside of a Source, shared by the rooms that work on it with qpdf.

#include "failure.h"
#include "finishing.h"
#include "objectpool.h"
#include "source.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace impose {

struct Source::Document
{
    QString name;
    QByteArray bytes; // where qpdf reads a document held in memory, for as long as it lives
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
