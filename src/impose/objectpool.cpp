// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "objectpool.h"

namespace impose {

// Keeps plain objects and streams in separate pairs of free and used lists: a request takes the
// last free entry or makes a new one, and giveBack empties the used ones and moves them back.
QPDFObjectHandle ObjectPool::indirect(const QPDFObjectHandle &direct)
{
    if (m_free.empty()) {
        QPDFObjectHandle made = m_pdf.makeIndirectObject(direct);
        m_used.push_back(made.getObjGen());
        return made;
    }
    const QPDFObjGen number = m_free.back();
    m_free.pop_back();
    // The number stays and its value changes; the handle is then fetched by number, so that it
    // refers to the object instead of embedding `direct`.
    m_pdf.replaceObject(number, direct);
    m_used.push_back(number);
    return m_pdf.getObject(number);
}

QPDFObjectHandle ObjectPool::stream(const std::string &data)
{
    if (m_freeStreams.empty()) {
        QPDFObjectHandle made = m_pdf.newStream(data);
        m_usedStreams.push_back(made);
        return made;
    }
    QPDFObjectHandle taken = m_freeStreams.back();
    m_freeStreams.pop_back();
    // Null filter and parameters declare the data unencoded.
    taken.replaceStreamData(data, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    m_usedStreams.push_back(taken);
    return taken;
}

void ObjectPool::giveBack()
{
    for (const QPDFObjGen &number : m_used)
        m_pdf.replaceObject(number, QPDFObjectHandle::newNull());
    m_free.insert(m_free.end(), m_used.begin(), m_used.end());
    m_used.clear();
    for (QPDFObjectHandle &stream : m_usedStreams) {
        // New data alone would leave the last user's dictionary keys for the next one.
        stream.replaceDict(QPDFObjectHandle::newDictionary());
        stream.replaceStreamData(std::string(), QPDFObjectHandle::newNull(),
                                 QPDFObjectHandle::newNull());
    }
    m_freeStreams.insert(m_freeStreams.end(), m_usedStreams.begin(), m_usedStreams.end());
    m_usedStreams.clear();
}

} // namespace impose
