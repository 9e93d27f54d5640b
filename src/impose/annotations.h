// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The annotations that print, drawn into their pages from their appearances, as printing
// the document draws them; the others are left out. In time linear in their number, with
// a question after each page whether to go on.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <functional>
#include <vector>

namespace impose {

// Whether any annotation of the pages prints: its print flag set, not hidden, and an
// appearance to print or a form field's to make. Most documents have none.
bool anyAnnotationPrints(std::vector<QPDFPageObjectHelper> &pages);

// Draws each printing annotation into its page and takes it off the page's annotations,
// so that a page done is done once. `donePages` is told after each page how many are
// done, and may throw to stop.
void flattenPrinted(QPDF &pdf, std::vector<QPDFPageObjectHelper> &pages,
                    const std::function<void(size_t donePages)> &donePages);

} // namespace impose
