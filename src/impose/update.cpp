// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update.h"

#include "filename.h"
#include "output.h"
#include "sourcedocument.h"

#include <QCryptographicHash>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace impose {

namespace {

    quint64 keyOf(QPDFObjGen og)
    {
        return (quint64(quint32(og.getObj())) << 32) | quint32(og.getGen());
    }

    // What the sheets keep of the catalog, of a node of the page tree and of a page:
    // anything else would stay readable in the document's bytes while the sheets drop it.
    bool keptOfCatalog(const std::string &key)
    {
        return key == "/Type" || key == "/Pages" || key == "/OutputIntents" || key == "/Lang";
    }

    bool keptOfNode(const std::string &key, QPDFObjectHandle value)
    {
        if (key == "/ProcSet") {
            // A list of names that asks for nothing since PDF 1.4, as some writers still
            // put on their page tree.
            if (!value.isArray())
                return false;
            for (auto &&item : value.aitems()) {
                if (!item.isName())
                    return false;
            }
            return true;
        }
        return key == "/Type" || key == "/Kids" || key == "/Count" || key == "/Parent" ||
            key == "/MediaBox" || key == "/CropBox" || key == "/Resources" || key == "/Rotate";
    }

    bool keptOfPage(const std::string &key)
    {
        static const std::array<std::string_view, 12> kept {
            { "/Type", "/Parent", "/MediaBox", "/CropBox", "/TrimBox", "/BleedBox", "/ArtBox",
              "/Rotate", "/Resources", "/Contents", "/Group", "/UserUnit" }
        };
        return std::find(kept.begin(), kept.end(), key) != kept.end();
    }

    // The document's size as it was read.
    qint64 sizeOf(const Source::Document &d)
    {
        return d.file.fd >= 0 ? d.file.size : qint64(d.bytes.size());
    }

    // The document's bytes from `offset`, up to `length` of them: fewer at its end.
    std::string bytesAt(const Source::Document &d, qint64 offset, qint64 length)
    {
        if (d.file.fd < 0)
            return d.bytes.mid(offset, length).toStdString();
        std::string bytes(size_t(std::max<qint64>(0, std::min(length, d.file.size - offset))),
                          '\0');
        bytes.resize(size_t(readAt(d.file.fd, bytes.data(), qint64(bytes.size()), offset)));
        return bytes;
    }

    // The whole number that starts at `at` in `text`, which is then past it; none where
    // no digit is there.
    std::optional<qint64> numberAt(const std::string &text, size_t &at)
    {
        const size_t start = at;
        qint64 value = 0;
        constexpr qint64 most = std::numeric_limits<qint64>::max() / 10 - 9;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
            if (value > most)
                return std::nullopt;
            value = value * 10 + (text[at] - '0');
        }
        if (at == start)
            return std::nullopt;
        return value;
    }

    // Where the document's last cross-reference section starts, and whether it is a
    // stream: as its last `startxref` says. False where its end says nothing sound.
    bool readTail(const Source::Document &d, UpdateFacts &facts)
    {
        constexpr qint64 room = 1024;
        const qint64 size = sizeOf(d);
        const std::string tail = bytesAt(d, std::max<qint64>(0, size - room), room);
        size_t at = tail.rfind("startxref");
        if (at == std::string::npos)
            return false;
        at += 9;
        while (at < tail.size() && std::isspace(static_cast<unsigned char>(tail[at])) != 0)
            ++at;
        const std::optional<qint64> offset = numberAt(tail, at);
        if (!offset || *offset <= 0 || *offset >= size)
            return false;
        facts.startXref = *offset;
        const std::string start = bytesAt(d, *offset, 32);
        facts.xrefStream = start.rfind("xref", 0) != 0;
        if (!facts.xrefStream)
            return true;
        // "n g obj": the stream is an object of its own.
        size_t next = 0;
        const std::optional<qint64> number = numberAt(start, next);
        if (!number || next >= start.size() || start[next] != ' ' || *number > INT_MAX)
            return false;
        ++next;
        const std::optional<qint64> generation = numberAt(start, next);
        if (!generation || *generation > INT_MAX)
            return false;
        facts.xrefObject = QPDFObjGen(int(*number), int(*generation));
        return true;
    }

    // Every object reachable from `from` through references, each entered once.
    void reach(const QPDFObjectHandle &from, std::unordered_set<quint64> &reached)
    {
        std::vector<QPDFObjectHandle> stack { from };
        while (!stack.empty()) {
            QPDFObjectHandle object = stack.back();
            stack.pop_back();
            if (object.isIndirect() && !reached.insert(keyOf(object.getObjGen())).second)
                continue;
            if (object.isStream())
                object = object.getDict();
            if (object.isDictionary()) {
                for (auto &&item : object.ditems())
                    stack.push_back(item.second);
            } else if (object.isArray()) {
                for (auto &&item : object.aitems())
                    stack.push_back(item);
            }
        }
    }

    // The bytes of the pages' content streams, as the document holds them.
    qint64 drawingOf(std::vector<QPDFPageObjectHelper> &pages)
    {
        qint64 total = 0;
        for (QPDFPageObjectHelper &page : pages) {
            QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
            std::vector<QPDFObjectHandle> streams;
            if (contents.isArray())
                streams = contents.getArrayAsVector();
            else
                streams.push_back(contents);
            for (QPDFObjectHandle &stream : streams) {
                QPDFObjectHandle length =
                    stream.isStream() ? stream.getDict().getKey("/Length") : QPDFObjectHandle();
                if (length.isInitialized() && length.isInteger())
                    total += std::max<qint64>(0, length.getIntValue());
            }
        }
        return total;
    }

    // The page tree's nodes, from its root.
    std::vector<QPDFObjectHandle> nodesOf(QPDFObjectHandle root)
    {
        std::vector<QPDFObjectHandle> nodes;
        std::unordered_set<quint64> seen;
        std::vector<QPDFObjectHandle> next { root.getKey("/Pages") };
        while (!next.empty()) {
            QPDFObjectHandle node = next.back();
            next.pop_back();
            QPDFObjectHandle kids = node.getKey("/Kids");
            if (!kids.isArray() || !seen.insert(keyOf(node.getObjGen())).second)
                continue;
            nodes.push_back(node);
            for (auto &&kid : kids.aitems())
                next.push_back(kid);
        }
        return nodes;
    }

    // An empty dictionary or array, as some writers give for a name tree or annotations
    // a document has none of: nothing is left out with it.
    bool holdsNothing(QPDFObjectHandle value)
    {
        return (value.isDictionary() && value.getKeys().empty()) ||
            (value.isArray() && value.getArrayNItems() == 0);
    }

    // Whether the catalog, a node of the page tree or a page holds a key the sheets leave
    // out; `way` says which.
    bool holdsMore(Source::Document &d, const std::vector<QPDFObjectHandle> &nodes, WayWritten &way)
    {
        for (auto &&item : d.root.ditems()) {
            if (!keptOfCatalog(item.first) && !holdsNothing(item.second)) {
                way.rewritten = Rewritten::Catalog;
                way.key = QString::fromStdString(item.first);
                return true;
            }
        }
        for (QPDFObjectHandle node : nodes) {
            for (auto &&item : node.ditems()) {
                if (!keptOfNode(item.first, item.second) && !holdsNothing(item.second)) {
                    way.rewritten = Rewritten::Catalog;
                    way.key = QString::fromStdString(item.first);
                    return true;
                }
            }
        }
        for (size_t i = 0; i < d.pages.size(); ++i) {
            for (auto &&item : d.pages[i].getObjectHandle().ditems()) {
                if (!keptOfPage(item.first) && !holdsNothing(item.second)) {
                    way.rewritten = Rewritten::Page;
                    way.page = int(i) + 1;
                    way.key = QString::fromStdString(item.first);
                    return true;
                }
            }
        }
        return false;
    }

    // How many of the document's objects, by its cross-reference `table`, neither the
    // sheets reach nor its structure holds: the catalog, the page tree's `nodes`, the
    // pages, object streams and the cross-reference stream.
    qsizetype unreferenced(Source::Document &d, const std::vector<QPDFObjectHandle> &nodes,
                           const UpdateFacts &facts,
                           const std::map<QPDFObjGen, QPDFXRefEntry> &table)
    {
        std::unordered_set<quint64> reached;
        reached.insert(keyOf(d.root.getObjGen()));
        for (auto &&item : d.root.ditems()) {
            if (item.first != "/Pages")
                reach(item.second, reached);
        }
        for (QPDFObjectHandle node : nodes) {
            reached.insert(keyOf(node.getObjGen()));
            for (auto &&item : node.ditems()) {
                if (item.first == "/Kids" && item.second.isIndirect())
                    reached.insert(keyOf(item.second.getObjGen()));
                else if (item.first != "/Kids" && item.first != "/Parent")
                    reach(item.second, reached);
            }
        }
        for (QPDFPageObjectHelper &page : d.pages) {
            QPDFObjectHandle object = page.getObjectHandle();
            reached.insert(keyOf(object.getObjGen()));
            for (auto &&item : object.ditems()) {
                if (item.first != "/Parent")
                    reach(item.second, reached);
            }
        }
        reach(d.pdf.getTrailer().getKey("/Info"), reached);
        if (facts.xrefStream)
            reached.insert(keyOf(facts.xrefObject));
        for (const auto &entry : table) {
            if (entry.second.getType() == 2)
                reached.insert(keyOf(QPDFObjGen(entry.second.getObjStreamNumber(), 0)));
        }
        qsizetype count = 0;
        for (const auto &entry : table)
            count += reached.count(keyOf(entry.first)) > 0 ? 0 : 1;
        return count;
    }

    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
    }

    bool allSpace(std::string_view text) { return std::all_of(text.begin(), text.end(), isSpace); }

    // The offsets in [from, to) of the document where `word` starts, at most `most` of
    // them, read a piece at a time: a picture of many megabytes is never held whole.
    std::vector<qint64> wordsIn(const Source::Document &d, qint64 from, qint64 to,
                                std::string_view word, size_t most)
    {
        constexpr qint64 piece = qint64(1) << 16;
        const qint64 overlap = qint64(word.size()) - 1;
        std::vector<qint64> found;
        for (qint64 at = from; at < to && found.size() <= most; at += piece) {
            const std::string bytes = bytesAt(d, at, std::min(piece + overlap, to - at));
            for (size_t i = bytes.find(word); i != std::string::npos && found.size() <= most;
                 i = bytes.find(word, i + 1)) {
                if (qint64(i) < piece)
                    found.push_back(at + qint64(i));
            }
        }
        return found;
    }

    // Whether every byte of the document belongs to an object the cross-reference section
    // lists, to that section or to the header: nothing a writer left between objects or
    // after the end, no object the section leaves out, no comment but the header's.
    bool bytesAccounted(const Source::Document &d, const UpdateFacts &facts,
                        const std::map<QPDFObjGen, QPDFXRefEntry> &table)
    {
        const qint64 size = sizeOf(d);
        std::vector<qint64> starts;
        for (const auto &entry : table) {
            // The cross-reference stream, where it lists itself, ends the file.
            if (entry.second.getType() == 1 && entry.second.getOffset() != facts.startXref)
                starts.push_back(entry.second.getOffset());
        }
        std::sort(starts.begin(), starts.end());
        if (std::adjacent_find(starts.begin(), starts.end()) != starts.end() || starts.empty() ||
            starts.back() >= facts.startXref)
            return false;
        // The header: its version, then perhaps a line of bytes beyond ASCII, as writers
        // mark a binary file.
        const std::string header = bytesAt(d, 0, starts.front());
        size_t line = header.find_first_of("\r\n");
        if (header.rfind("%PDF-", 0) != 0 || line == std::string::npos)
            return false;
        std::string_view rest = std::string_view(header).substr(line);
        rest.remove_prefix(std::min(rest.find_first_not_of("\r\n"), rest.size()));
        if (!rest.empty() && rest.front() == '%') {
            const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
            if (!std::all_of(rest.begin() + 1, rest.begin() + qsizetype(end),
                             [](char c) { return static_cast<unsigned char>(c) >= 128; }))
                return false;
            rest.remove_prefix(end);
        }
        if (!allSpace(rest))
            return false;
        // Each object alone between its offset and the next: one "endobj", then blanks.
        starts.push_back(facts.startXref);
        for (size_t i = 0; i + 1 < starts.size(); ++i) {
            const std::vector<qint64> ends = wordsIn(d, starts[i], starts[i + 1], "endobj", 1);
            if (ends.size() != 1)
                return false;
            const qint64 after = ends.front() + 6;
            constexpr qint64 most = 4096;
            if (starts[i + 1] - after > most || !allSpace(bytesAt(d, after, starts[i + 1] - after)))
                return false;
        }
        // The section, its trailer and one end of file, then blanks.
        const std::vector<qint64> ends = wordsIn(d, facts.startXref, size, "%%EOF", 1);
        if (ends.size() != 1)
            return false;
        const qint64 after = ends.front() + 5;
        return size - after <= 4096 && allSpace(bytesAt(d, after, size - after));
    }

    // Whether each object stream holds as many objects as the section says it holds.
    bool streamsCounted(Source::Document &d, const std::map<QPDFObjGen, QPDFXRefEntry> &table)
    {
        std::map<int, qint64> held;
        for (const auto &entry : table) {
            if (entry.second.getType() == 2)
                ++held[entry.second.getObjStreamNumber()];
        }
        for (const auto &[number, count] : held) {
            QPDFObjectHandle stream = d.pdf.getObjectByID(number, 0);
            QPDFObjectHandle objects =
                stream.isStream() ? stream.getDict().getKey("/N") : QPDFObjectHandle();
            if (!objects.isInitialized() || !objects.isInteger() || objects.getIntValue() != count)
                return false;
        }
        return true;
    }

    // The document's side: whether it holds nothing beyond what the sheets keep of it.
    UpdateFacts factsOf(Source::Document &d)
    {
        UpdateFacts facts;
        WayWritten &way = facts.way;
        if (d.pdf.isEncrypted()) {
            way.rewritten = Rewritten::Encrypted;
            return facts;
        }
        d.collectWarnings();
        if (!d.warnings.empty() || !readTail(d, facts)) {
            way.rewritten = Rewritten::Repaired;
            return facts;
        }
        if (d.straightened) {
            way.rewritten = Rewritten::Straightened;
            return facts;
        }
        QPDFObjectHandle trailer = d.pdf.getTrailer();
        if (trailer.hasKey("/Prev") || trailer.hasKey("/XRefStm")) {
            way.rewritten = Rewritten::Revisions;
            return facts;
        }
        const std::vector<QPDFObjectHandle> nodes = nodesOf(d.root);
        if (holdsMore(d, nodes, way))
            return facts;
        const qint64 size = sizeOf(d);
        if (drawingOf(d.pages) > size / 20) {
            way.rewritten = Rewritten::Drawing;
            return facts;
        }
        const std::map<QPDFObjGen, QPDFXRefEntry> table = d.pdf.getXRefTable();
        way.count = unreferenced(d, nodes, facts, table);
        // Reading the objects may have found damage the first reading did not.
        d.collectWarnings();
        if (!d.warnings.empty()) {
            way.rewritten = Rewritten::Repaired;
            return facts;
        }
        if (way.count > 0) {
            way.rewritten = Rewritten::Unreferenced;
            return facts;
        }
        if (!bytesAccounted(d, facts, table) || !streamsCounted(d, table)) {
            way.rewritten = Rewritten::Stray;
            return facts;
        }
        facts.firstNew = table.empty() ? 1 : table.rbegin()->first.getObj() + 1;
        way.rewritten = Rewritten::No;
        return facts;
    }

    // A name as PDF writes it: a byte outside the regular characters as #xx.
    void appendName(std::string &out, const std::string &name)
    {
        constexpr std::string_view delimiters = "()<>[]{}/%#";
        out += '/';
        for (size_t i = 1; i < name.size(); ++i) {
            const auto c = static_cast<unsigned char>(name[i]);
            if (c < '!' || c > '~' || delimiters.find(char(c)) != std::string_view::npos) {
                constexpr std::string_view hex = "0123456789abcdef";
                out += '#';
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    }

    void appendInteger(std::string &out, long long value)
    {
        std::array<char, 24> digits {};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        out.append(digits.data(), result.ptr);
    }

    // "n g", an object's number and generation.
    void appendObjGen(std::string &out, QPDFObjGen og)
    {
        appendInteger(out, og.getObj());
        out += ' ';
        appendInteger(out, og.getGen());
    }

    // `value` in `width` digits, zeros before it.
    void appendPadded(std::string &out, long long value, size_t width)
    {
        std::string digits;
        appendInteger(digits, value);
        if (digits.size() < width)
            out.append(width - digits.size(), '0');
        out += digits;
    }

    // The number the trailer gives, 0 where it gives none.
    int sizeInTrailer(QPDFObjectHandle trailer)
    {
        QPDFObjectHandle size = trailer.getKey("/Size");
        return size.isInteger() ? size.getIntValueAsInt() : 0;
    }

    // The appended bytes on their way to the sink: counted for the cross-reference
    // section, and those after the document's hashed for the revision's identifier.
    class Tap : public Pipeline
    {
    public:
        explicit Tap(ByteSink &sink) : Pipeline("update", nullptr), m_sink(sink) { }
        using Pipeline::write;
        void write(unsigned char const *data, size_t len) override
        {
            m_sink.write(data, len);
            if (m_hashing)
                m_hash.addData(QByteArrayView(data, qsizetype(len)));
            m_offset += qint64(len);
        }
        void finish() override { }
        // Bytes the sink took by other ways, not hashed.
        void passed(qint64 count) { m_offset += count; }
        void startHashing() { m_hashing = true; }
        qint64 offset() const { return m_offset; }
        QByteArray hash() const { return m_hash.result().toHex(); }

    private:
        ByteSink &m_sink;
        qint64 m_offset = 0;
        bool m_hashing = false;
        QCryptographicHash m_hash { QCryptographicHash::Md5 };
    };

    class Appender
    {
    public:
        Appender(Source::Document &document, ByteSink &sink)
            : m_document(document)
            , m_sink(sink)
            , m_tap(sink)
            , m_facts(*document.update)
            , m_next(std::max(m_facts.firstNew, sizeInTrailer(document.pdf.getTrailer())))
        {
            for (const QPDFObjectHandle &form : document.forms) {
                if (form.isInitialized() && form.getObjGen().getObj() < m_facts.firstNew)
                    m_changed.insert(keyOf(form.getObjGen()));
            }
        }

        qsizetype write(const QPDFObjectHandle &catalog, const std::function<void(int)> &progress)
        {
            copyDocument();
            const std::string root = reference(catalog);
            int reported = -1;
            for (size_t i = 0; i < m_queue.size(); ++i) {
                writeObject(m_queue[i]);
                const int percent = int(100 * (i + 1) / m_queue.size());
                // The queue grows as objects are written: never back.
                if (progress && percent > reported)
                    progress(reported = percent);
            }
            writeCrossReference(root);
            return qsizetype(m_queue.size());
        }

    private:
        void put(const std::string &text) { m_tap.write(text.data(), text.size()); }

        // The bytes as qpdf read them.
        void copyDocument()
        {
            const Source::Document &d = m_document;
            if (d.file.fd >= 0) {
                m_sink.copy(d.file.fd, 0, d.file.size);
                m_tap.passed(d.file.size);
            } else {
                m_tap.write(d.bytes.constData(), size_t(d.bytes.size()));
            }
            m_tap.startHashing();
            const std::string last = bytesAt(d, m_tap.offset() - 1, 1);
            if (last != "\n" && last != "\r")
                put("\n");
        }

        bool ours(QPDFObjGen og) const
        {
            return og.getObj() >= m_facts.firstNew || m_changed.count(keyOf(og)) > 0;
        }

        // "n g R" for `object`, which is queued to be written where it is ours.
        std::string reference(const QPDFObjectHandle &object)
        {
            const QPDFObjGen og = object.getObjGen();
            QPDFObjGen written = og;
            if (ours(og)) {
                const auto [found, added] = m_numbers.try_emplace(keyOf(og), QPDFObjGen());
                if (added) {
                    found->second = og.getObj() >= m_facts.firstNew ? QPDFObjGen(m_next++, 0) : og;
                    m_queue.push_back(object);
                }
                written = found->second;
            }
            std::string text;
            appendObjGen(text, written);
            text += " R";
            return text;
        }

        // `object` as PDF writes it; an indirect one inside it as a reference, or itself
        // where it is `top`.
        void unparse(std::string &out, QPDFObjectHandle object, bool top = false)
        {
            if (object.isIndirect() && !top) {
                out += reference(object);
                return;
            }
            switch (object.getTypeCode()) {
            case ot_array: {
                out += '[';
                bool first = true;
                for (auto &&item : object.aitems()) {
                    if (!first)
                        out += ' ';
                    first = false;
                    unparse(out, item);
                }
                out += ']';
                break;
            }
            case ot_dictionary:
                out += "<<";
                unparseEntries(out, object, {});
                out += ">>";
                break;
            case ot_integer:
                appendInteger(out, object.getIntValue());
                break;
            case ot_name:
                appendName(out, object.getName());
                break;
            case ot_boolean:
            case ot_real:
            case ot_string:
                out += object.unparse();
                break;
            default:
                out += "null";
                break;
            }
        }

        // A dictionary's entries but those `left` names, and those that are null.
        void unparseEntries(std::string &out, QPDFObjectHandle dict,
                            std::initializer_list<std::string_view> left)
        {
            for (auto &&item : dict.ditems()) {
                if (item.second.isNull() ||
                    std::find(left.begin(), left.end(), item.first) != left.end())
                    continue;
                appendName(out, item.first);
                out += ' ';
                unparse(out, item.second);
            }
        }

        void writeObject(QPDFObjectHandle object)
        {
            const QPDFObjGen written = m_numbers.at(keyOf(object.getObjGen()));
            m_entries.emplace_back(written.getObj(), written.getGen(), m_tap.offset());
            std::string out;
            appendObjGen(out, written);
            out += " obj\n";
            if (!object.isStream()) {
                unparse(out, object, true);
                out += "\nendobj\n";
                put(out);
                return;
            }
            QPDFObjectHandle dict = object.getDict();
            // The document's own streams and those given filtered go as their bytes are;
            // what imposing made is compressed.
            const bool raw =
                object.getObjGen().getObj() < m_facts.firstNew || !dict.getKey("/Filter").isNull();
            std::shared_ptr<Buffer> given;
            std::string made;
            if (raw) {
                given = object.getRawStreamData();
            } else {
                Pl_String collected("stream", nullptr, made);
                Pl_Flate compressed("compress", &collected, Pl_Flate::a_deflate);
                object.pipeStreamData(&compressed, 0, qpdf_dl_none);
            }
            const size_t length = given ? given->getSize() : made.size();
            out += "<<";
            if (raw) {
                unparseEntries(out, dict, { "/Length" });
            } else {
                unparseEntries(out, dict, { "/Length", "/Filter", "/DecodeParms" });
                out += "/Filter/FlateDecode";
            }
            out += "/Length ";
            appendInteger(out, qint64(length));
            out += ">>\nstream\n";
            put(out);
            if (given)
                m_tap.write(given->getBuffer(), length);
            else
                put(made);
            put("\nendstream\nendobj\n");
        }

        // The trailer's entries every kind of section carries.
        std::string trailerEntries(const std::string &root, int size)
        {
            std::string out = "/Size ";
            appendInteger(out, size);
            out += "/Root " + root;
            QPDFObjectHandle trailer = m_document.pdf.getTrailer();
            QPDFObjectHandle info = trailer.getKey("/Info");
            if (info.isIndirect()) {
                out += "/Info ";
                unparse(out, info);
            }
            // The document's first identifier stays; the second is this revision's.
            const QByteArray made = m_tap.hash();
            QPDFObjectHandle ids = trailer.getKey("/ID");
            std::string first = "<" + made.toStdString() + ">";
            if (ids.isArray() && ids.getArrayNItems() == 2 && ids.getArrayItem(0).isString())
                first = ids.getArrayItem(0).unparse();
            out += "/ID[" + first + "<" + made.toStdString() + ">]/Prev ";
            appendInteger(out, m_facts.startXref);
            return out;
        }

        void writeCrossReference(const std::string &root)
        {
            const qint64 start = m_tap.offset();
            std::string out;
            if (m_facts.xrefStream) {
                // The stream lists itself.
                m_entries.emplace_back(m_next, 0, start);
                ++m_next;
            }
            std::sort(m_entries.begin(), m_entries.end());
            std::vector<std::pair<int, int>> runs; // first number, count
            for (const auto &[number, generation, offset] : m_entries) {
                (void)generation;
                (void)offset;
                if (!runs.empty() && runs.back().first + runs.back().second == number)
                    ++runs.back().second;
                else
                    runs.emplace_back(number, 1);
            }
            const int size = std::get<0>(m_entries.back()) + 1;
            if (!m_facts.xrefStream) {
                out = "xref\n";
                size_t at = 0;
                for (const auto &[first, count] : runs) {
                    appendInteger(out, first);
                    out += ' ';
                    appendInteger(out, count);
                    out += '\n';
                    for (int i = 0; i < count; ++i, ++at) {
                        appendPadded(out, std::get<2>(m_entries[at]), 10);
                        out += ' ';
                        appendPadded(out, std::get<1>(m_entries[at]), 5);
                        out += " n\r\n";
                    }
                }
                out += "trailer\n<<" + trailerEntries(root, size) + ">>\n";
            } else {
                std::string rows;
                for (const auto &[number, generation, offset] : m_entries) {
                    (void)number;
                    rows += char(1);
                    for (int shift = 32; shift >= 0; shift -= 8)
                        rows += char((offset >> shift) & 0xff);
                    rows += char((generation >> 8) & 0xff);
                    rows += char(generation & 0xff);
                }
                appendInteger(out, m_next - 1);
                out += " 0 obj\n<</Type/XRef/W[1 5 2]/Index[";
                for (const auto &[first, count] : runs) {
                    appendInteger(out, first);
                    out += ' ';
                    appendInteger(out, count);
                    out += ' ';
                }
                out.back() = ']';
                out += trailerEntries(root, size) + "/Length ";
                appendInteger(out, qint64(rows.size()));
                out += ">>\nstream\n" + rows + "\nendstream\nendobj\n";
            }
            out += "startxref\n";
            appendInteger(out, start);
            out += "\n%%EOF\n";
            put(out);
        }

        Source::Document &m_document;
        ByteSink &m_sink;
        Tap m_tap;
        const UpdateFacts &m_facts;
        int m_next;
        std::unordered_set<quint64> m_changed;
        std::unordered_map<quint64, QPDFObjGen> m_numbers;
        std::vector<QPDFObjectHandle> m_queue;
        std::vector<std::tuple<int, int, qint64>> m_entries;
    };

} // namespace

WayWritten appendable(Source::Document &document, bool everyPage)
{
    if (!document.update) {
        try {
            document.update = factsOf(document);
        } catch (const std::exception &) {
            // Whatever the walk could not read, the whole rewrite reads as it can.
            UpdateFacts facts;
            facts.way.rewritten = Rewritten::Repaired;
            document.update = facts;
        }
    }
    WayWritten way = document.update->way;
    if (way.rewritten != Rewritten::No)
        return way;
    if (!everyPage)
        way.rewritten = Rewritten::PagesLeftOut;
    // Its bytes are copied as they were read: not where they changed since.
    const HeldFile &file = document.file;
    struct stat now = {};
    if (file.fd >= 0 &&
        (::fstat(file.fd, &now) != 0 || qint64(now.st_size) != file.size ||
         modifiedOf(now) != file.modified))
        way.rewritten = Rewritten::Changed;
    return way;
}

qsizetype writeUpdate(Source::Document &document, const QPDFObjectHandle &catalog, ByteSink &sink,
                      const std::function<void(int)> &progress)
{
    Appender appender(document, sink);
    return appender.write(catalog, progress);
}

} // namespace impose
