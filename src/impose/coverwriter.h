// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The cover as pages of the source document, which holds its pages as forms; and the
// case's cutting template, drawn at its own size on as many sheets as it takes.

#include "covering.h"
#include "sourcedocument.h"

#include <vector>

namespace impose {

class ByteSink;

// The cover's sides, outside then inside, as pages whose parent is `pagesNode`.
std::vector<QPDFObjectHandle> coverPages(Source::Document &document, const CoverSheet &sheet,
                                         const QPDFObjectHandle &pagesNode);

// The template, one tile a page, into `sink`; each piece outlined, named and measured in
// mm, and in inches as well with `inches`.
void writeCaseTemplate(const CaseTemplate &layout, const CaseWords &words, bool inches,
                       ByteSink &sink);

} // namespace impose
