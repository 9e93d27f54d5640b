// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "annotations.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

#include <algorithm>
#include <cmath>
#include <string>

namespace impose {

namespace {

    constexpr int forbidden = an_invisible | an_hidden;

    bool prints(QPDFObjectHandle annotation)
    {
        if (!annotation.isDictionary())
            return false;
        QPDFObjectHandle flags = annotation.getKey("/F");
        const int set = flags.isInteger() ? flags.getIntValueAsInt() : 0;
        return (set & an_print) != 0 && (set & forbidden) == 0;
    }

    // The first number after which no name "/Fxo<number>" is taken in `xobjects`: one
    // pass over its names, so that naming each annotation costs nothing more.
    int firstFreeNumber(QPDFObjectHandle xobjects)
    {
        int next = 1;
        if (!xobjects.isDictionary())
            return next;
        const std::string prefix = "/Fxo";
        for (const std::string &key : xobjects.getKeys()) {
            if (key.rfind(prefix, 0) != 0)
                continue;
            try {
                next = std::max(next, std::stoi(key.substr(prefix.size())) + 1);
            } catch (const std::exception &) {
            }
        }
        return next;
    }

    // One page: each printing annotation's appearance as a form drawn after the page's
    // own content, in its own graphics state; those drawn come off its annotations.
    void flattenPage(QPDF &pdf, QPDFPageObjectHelper &page, QPDFAcroFormDocumentHelper &forms,
                     bool needAppearances)
    {
        QPDFObjectHandle pageObject = page.getObjectHandle();
        QPDFObjectHandle annotations = pageObject.getKey("/Annots");
        if (!annotations.isArray())
            return;
        double turn = 0;
        page.getAttribute("/Rotate", false).getValueAsNumber(turn);
        // A turn as viewers take it: the nearest quarter, from 0 to 270.
        const int quarters =
            std::isfinite(turn) && std::abs(turn) < 1e9 ? int(std::lround(turn / 90)) : 0;
        const int rotate = ((quarters % 4) + 4) % 4 * 90;
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.isDictionary())
            return;
        if (!resources.getKey("/XObject").isDictionary())
            resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        int next = firstFreeNumber(xobjects);
        std::string drawn;
        std::vector<QPDFObjectHandle> kept;
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            QPDFAnnotationObjectHelper helper(annotation);
            QPDFObjectHandle appearance =
                annotation.isDictionary() ? helper.getAppearanceStream("/N") : QPDFObjectHandle();
            const bool widget = annotation.isDictionary() && helper.getSubtype() == "/Widget";
            // A viewer makes a widget's appearance where the document asks it to.
            if (!prints(annotation) || !appearance.isStream() || (needAppearances && widget)) {
                kept.push_back(annotation);
                continue;
            }
            if (widget) {
                // A field's appearance draws with the form's default resources too.
                QPDFObjectHandle own = appearance.getDict().getKey("/Resources");
                if (own.isIndirect()) {
                    appearance.getDict().replaceKey("/Resources", own.shallowCopy());
                    own = appearance.getDict().getKey("/Resources");
                }
                if (!own.isDictionary()) {
                    appearance.getDict().replaceKey("/Resources",
                                                    QPDFObjectHandle::newDictionary());
                    own = appearance.getDict().getKey("/Resources");
                }
                own.mergeResources(
                    forms.getFieldForAnnotation(helper).getInheritableFieldValue("/DR"));
            }
            const std::string name = "/Fxo" + std::to_string(next++);
            const std::string content =
                helper.getPageContentForAppearance(name, rotate, an_print, forbidden);
            if (content.empty()) {
                kept.push_back(annotation);
                continue;
            }
            xobjects.replaceKey(name, appearance);
            drawn += content;
        }
        if (drawn.empty())
            return;
        // The page's own content in a graphics state of its own, then the annotations.
        page.addPageContents(pdf.newStream("q\n"), true);
        page.addPageContents(pdf.newStream("\nQ\n" + drawn), false);
        pageObject.replaceKey("/Annots", QPDFObjectHandle::newArray(kept));
    }

} // namespace

bool anyAnnotationPrints(std::vector<QPDFPageObjectHelper> &pages)
{
    for (QPDFPageObjectHelper &page : pages) {
        QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
        if (!annotations.isArray())
            continue;
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            if (prints(annotation) &&
                (annotation.hasKey("/AP") ||
                 annotation.getKey("/Subtype").isNameAndEquals("/Widget")))
                return true;
        }
    }
    return false;
}

void flattenPrinted(QPDF &pdf, std::vector<QPDFPageObjectHelper> &pages,
                    const std::function<void(size_t)> &donePages)
{
    QPDFAcroFormDocumentHelper forms(pdf);
    forms.generateAppearancesIfNeeded();
    const bool needAppearances = forms.getNeedAppearances();
    for (size_t i = 0; i < pages.size(); ++i) {
        flattenPage(pdf, pages[i], forms, needAppearances);
        if (donePages)
            donePages(i + 1);
    }
}

} // namespace impose
