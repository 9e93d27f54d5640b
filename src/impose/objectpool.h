// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The objects a layout adds to the parsed document, given back when it is written: the
// next layout takes the same objects again, so that a window that lays one document out
// for every change keeps its memory flat over a long session. qpdf numbers the output's
// objects afresh, so which numbers they have in the document changes no byte.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

namespace impose {

class ObjectPool
{
public:
    explicit ObjectPool(QPDF &pdf) : m_pdf(pdf) { }

    // `direct` as an indirect object of the document, under a number given back before
    // where there is one.
    QPDFObjectHandle indirect(const QPDFObjectHandle &direct);
    // A stream of `data`, an emptied one taken again where there is one.
    QPDFObjectHandle stream(const std::string &data);
    // Every object handed out since the last time back, emptied, to be taken again.
    void giveBack();

private:
    QPDF &m_pdf;
    std::vector<QPDFObjGen> m_free;
    std::vector<QPDFObjGen> m_used;
    std::vector<QPDFObjectHandle> m_freeStreams;
    std::vector<QPDFObjectHandle> m_usedStreams;
};

} // namespace impose
