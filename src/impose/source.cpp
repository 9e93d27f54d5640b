// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "source.h"

#include "annotations.h"
#include "failure.h"
#include "fileinput.h"
#include "filename.h"
#include "pdfnumber.h"
#include "sourcedocument.h"

#include <QFile>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace impose {

namespace {

    using Kind = Failure::Kind;

    // Closes a descriptor however the reading ends.
    struct Descriptor
    {
        explicit Descriptor(int opened) : fd(opened) { }
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
        Q_DISABLE_COPY_MOVE(Descriptor)
        int fd;
    };

    // Up to `most` bytes, or everything when `most` is negative.
    QByteArray readFrom(int fd, const QString &name, qint64 most)
    {
        QByteArray bytes;
        constexpr qsizetype chunk = qsizetype(1) << 16;
        QByteArray piece(chunk, Qt::Uninitialized);
        while (most < 0 || bytes.size() < most) {
            // Never past `most`: what follows is read by the next call.
            const qsizetype wanted =
                most < 0 ? chunk : std::min(chunk, qsizetype(most) - bytes.size());
            const ssize_t got = ::read(fd, piece.data(), size_t(wanted));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw Failure(Kind::Unreadable, name, errno);
            if (got == 0)
                break;
            bytes.append(piece.constData(), got);
        }
        return bytes;
    }

    // A PDF says so in its first bytes; qpdf would try to rebuild anything else.
    constexpr qint64 headerRoom = 1024;
    void checkHeader(const QByteArray &start, const QString &name)
    {
        if (!start.left(headerRoom).contains("%PDF-"))
            throw Failure(Kind::NotPdf, name);
    }

    Box normalised(const QPDFObjectHandle::Rectangle &rect)
    {
        return { std::min(rect.llx, rect.urx), std::min(rect.lly, rect.ury),
                 std::max(rect.llx, rect.urx), std::max(rect.lly, rect.ury) };
    }

    std::optional<Box> boxOf(QPDFObjectHandle box)
    {
        if (!box.isRectangle())
            return std::nullopt;
        return normalised(box.getArrayAsRectangle());
    }

    bool hasArea(const std::optional<Box> &box)
    {
        return box && box->width() > 0 && box->height() > 0 && std::isfinite(box->width()) &&
            std::isfinite(box->height());
    }

    // What a viewer shows of a page: its crop box within its media box, turned and scaled.
    // A page without a media box of some area is shown at Letter size, as viewers do; a
    // turn that is not a quarter is taken to the nearest. Each is noted in `findings`.
    PageView viewOf(QPDFPageObjectHelper &page, int number, bool withoutMediaBox,
                    Findings &findings, Source::Document::Boxes &boxes)
    {
        PageView view;
        std::optional<Box> media = boxOf(page.getMediaBox());
        const bool sizeless = withoutMediaBox || !hasArea(media);
        if (sizeless) {
            media = Box { 0, 0, 612, 792 };
            findings.sizelessPages.append(number);
        }
        view.box = *media;
        if (const std::optional<Box> crop = boxOf(page.getCropBox())) {
            const Box within { std::max(media->llx, crop->llx), std::max(media->lly, crop->lly),
                               std::min(media->urx, crop->urx), std::min(media->ury, crop->ury) };
            // Without a media box of its own, qpdf offers that one as the crop box too.
            if (!sizeless || hasArea(within))
                view.box = within;
        }
        boxes.media = *media;
        boxes.crop = view.box;
        // The production boxes, each within the media box; without one, the crop box.
        QPDFObjectHandle pageObject = page.getObjectHandle();
        const auto production = [&](const char *key, bool &own) {
            const std::optional<Box> given = boxOf(pageObject.getKey(key));
            if (!hasArea(given))
                return view.box;
            const Box within { std::max(media->llx, given->llx), std::max(media->lly, given->lly),
                               std::min(media->urx, given->urx), std::min(media->ury, given->ury) };
            own = hasArea(within);
            return own ? within : view.box;
        };
        boxes.trim = production("/TrimBox", boxes.ownTrim);
        boxes.bleed = production("/BleedBox", boxes.ownBleed);
        boxes.art = production("/ArtBox", boxes.ownArt);
        double turn = 0;
        if (page.getAttribute("/Rotate", false).getValueAsNumber(turn) && std::isfinite(turn) &&
            std::abs(turn) < 1e9) {
            const double quarters = std::round(turn / 90);
            if (quarters * 90 != turn)
                findings.oddlyTurnedPages.append(number);
            view.rotate = int(((qint64(quarters) % 4) + 4) % 4) * 90;
        }
        double unit = 1;
        if (page.getObjectHandle().getKey("/UserUnit").getValueAsNumber(unit) &&
            std::isfinite(unit) && unit > 0)
            view.userUnit = unit;
        return view;
    }

    // Counts what goes through it, and stops the decoding past `most` bytes.
    class Counter : public Pipeline
    {
    public:
        explicit Counter(size_t most) : Pipeline("count", nullptr), m_most(most) { }
        void write(unsigned char const * /*data*/, size_t len) override
        {
            m_count += len;
            if (m_count > m_most) {
                m_over = true;
                throw std::length_error("content past its limit");
            }
        }
        void finish() override { }
        size_t count() const { return m_count; }
        bool over() const { return m_over; }

    private:
        size_t m_most;
        size_t m_count = 0;
        bool m_over = false;
    };

    // The decoded size of what a page draws, checked before it is decoded into memory by
    // streaming it once: a page that draws more than `mostContent` is refused. Content that
    // cannot be decoded is noted.
    void checkContent(std::vector<QPDFObjectHandle> &streams, int number, Findings &findings)
    {
        size_t total = 0;
        bool undecodable = false;
        for (QPDFObjectHandle &stream : streams) {
            Counter counter(mostContent - total);
            bool decoded = false;
            try {
                decoded = stream.pipeStreamData(&counter, nullptr, 0, qpdf_dl_specialized, true);
            } catch (const std::length_error &) {
            }
            if (counter.over())
                throw Failure(Failure::Kind::ContentTooLarge, QString(), 0,
                              detail::Page { number, 0, 0 });
            total += counter.count();
            undecodable |= !decoded;
        }
        if (undecodable)
            findings.undecodablePages.append(number);
    }

    // Passes bytes on and remembers the last; the stream after it starts on a new line.
    class LastByte : public Pipeline
    {
    public:
        explicit LastByte(Pipeline *following) : Pipeline("content", following) { }
        void write(unsigned char const *data, size_t len) override
        {
            if (len == 0)
                return;
            // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): qpdf's pipeline.
            m_last = data[len - 1];
            getNext()->write(data, len);
        }
        void finish() override { }
        unsigned char last() const { return m_last; }

    private:
        unsigned char m_last = '\n';
    };

    // A page's content streams as one, made when the form is written: what each stream
    // decodes to, a line end between them, as qpdf joins them; a stream that does not
    // decode gives what could be read of it, where qpdf would give up the whole document.
    class JoinedContent : public QPDFObjectHandle::StreamDataProvider
    {
    public:
        explicit JoinedContent(std::vector<QPDFObjectHandle> streams)
            : m_streams(std::move(streams))
        {
        }
        Q_DISABLE_COPY_MOVE(JoinedContent)
        ~JoinedContent() override = default;
        void provideStreamData(QPDFObjGen const & /*og*/, Pipeline *pipeline) override
        {
            bool newLine = false;
            for (QPDFObjectHandle &stream : m_streams) {
                if (newLine)
                    pipeline->writeCStr("\n");
                LastByte tracked(pipeline);
                try {
                    stream.pipeStreamData(&tracked, nullptr, 0, qpdf_dl_specialized, true);
                } catch (const std::exception &) {
                }
                newLine = tracked.last() != '\n';
            }
            pipeline->finish();
        }

    private:
        std::vector<QPDFObjectHandle> m_streams;
    };

    std::vector<QPDFObjectHandle> streamsOf(QPDFObjectHandle contents)
    {
        std::vector<QPDFObjectHandle> streams;
        if (contents.isArray()) {
            for (QPDFObjectHandle item : contents.aitems()) {
                if (item.isStream())
                    streams.push_back(item);
            }
        } else if (contents.isStream()) {
            streams.push_back(contents);
        }
        return streams;
    }

    // The page as a form XObject in the same document. A page drawn by one content stream
    // of its own becomes that stream, so its bytes are written as they are; any other is
    // coalesced by qpdf, once its size is known.
    QPDFObjectHandle formOf(QPDFPageObjectHelper &page, int number, const Box &box,
                            std::set<QPDFObjGen> &taken, Findings &findings)
    {
        QPDFObjectHandle pageObject = page.getObjectHandle();
        QPDFObjectHandle contents = pageObject.getKey("/Contents");
        if (contents.isArray() && contents.getArrayNItems() == 1)
            contents = contents.getArrayItem(0);
        QPDFObjectHandle form;
        if (contents.isStream() && contents.isIndirect() &&
            taken.insert(contents.getObjGen()).second) {
            form = contents;
            QPDFObjectHandle dict = form.getDict();
            dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
            dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
            dict.removeKey("/Matrix");
            QPDFObjectHandle resources = page.getAttribute("/Resources", false);
            dict.replaceKey("/Resources",
                            resources.isDictionary() ? resources
                                                     : QPDFObjectHandle::newDictionary());
            if (pageObject.hasKey("/Group"))
                dict.replaceKey("/Group", pageObject.getKey("/Group"));
        } else {
            std::vector<QPDFObjectHandle> streams = streamsOf(pageObject.getKey("/Contents"));
            checkContent(streams, number, findings);
            form = page.getFormXObjectForPage(false);
            form.replaceStreamData(std::make_shared<JoinedContent>(std::move(streams)),
                                   QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
        form.getDict().replaceKey("/BBox", rectangleArray(box.llx, box.lly, box.urx, box.ury));
        return form;
    }

    // The attributes a page takes from the nodes above it in the page tree.
    constexpr std::array<const char *, 4> inheritable { { "/MediaBox", "/CropBox", "/Resources",
                                                          "/Rotate" } };

    // Deeper than any page tree a program writes for itself.
    constexpr int deepTree = 100;

    // What a page takes from the nodes above it, by key.
    using Inherited = std::map<std::string, QPDFObjectHandle>;

    // The pages with no media box of their own nor above them.
    std::set<QPDFObjGen>
    pagesWithoutMediaBox(std::vector<std::pair<QPDFObjectHandle, Inherited>> &pages)
    {
        std::set<QPDFObjGen> found;
        for (auto &[page, inherited] : pages) {
            // A box set to null is none, as no box at all.
            const auto box = inherited.find("/MediaBox");
            const bool above = box != inherited.end() && box->second.isArray();
            if (!page.getKey("/MediaBox").isArray() && !above && page.isIndirect())
                found.insert(page.getObjGen());
        }
        return found;
    }

    // The page tree walked from its root through /Kids without recursion: qpdf's own walk
    // recurses, and a chain of tens of thousands of nodes overflows its stack. Where the
    // tree is that deep, or a page's /Parent points elsewhere than the node that holds it,
    // the pages are hung straight under the root with what they inherit along the path
    // from it, so that qpdf finds every page and what it inherits as a viewer does.
    // Returns the pages with no media box of their own or above them, found before qpdf 12
    // gives them one of Letter size (with a warning) while it reads the tree.
    std::set<QPDFObjGen> straightenPageTree(QPDFObjectHandle root, bool &straightened)
    {
        QPDFObjectHandle top = root.getKey("/Pages");
        if (!top.isDictionary())
            return {};
        struct Visit
        {
            QPDFObjectHandle node;
            Inherited inherited;
            int depth = 0;
        };
        std::vector<std::pair<QPDFObjectHandle, Inherited>> pages;
        std::set<QPDFObjGen> seen;
        bool straighten = false;
        std::vector<Visit> stack { { top, {}, 0 } };
        while (!stack.empty()) {
            Visit visit = std::move(stack.back());
            stack.pop_back();
            QPDFObjectHandle kids = visit.node.getKey("/Kids");
            if (!kids.isArray()) {
                pages.emplace_back(visit.node, std::move(visit.inherited));
                continue;
            }
            // A node met again is a loop, which qpdf breaks too.
            if (visit.node.isIndirect() && !seen.insert(visit.node.getObjGen()).second)
                continue;
            straighten |= visit.depth > deepTree;
            for (const char *key : inheritable) {
                if (visit.node.hasKey(key))
                    visit.inherited[key] = visit.node.getKey(key);
            }
            // Pushed last to first, so that the first kid is walked first.
            for (int i = kids.getArrayNItems() - 1; i >= 0; --i) {
                QPDFObjectHandle kid = kids.getArrayItem(i);
                if (!kid.isDictionary())
                    continue;
                straighten |= kid.getKey("/Parent").getObjGen() != visit.node.getObjGen();
                stack.push_back({ kid, visit.inherited, visit.depth + 1 });
            }
        }
        std::set<QPDFObjGen> sizeless = pagesWithoutMediaBox(pages);
        straightened = straighten;
        if (!straighten)
            return sizeless;
        std::vector<QPDFObjectHandle> kids;
        kids.reserve(pages.size());
        for (auto &[page, inherited] : pages) {
            for (const auto &[key, value] : inherited) {
                if (!page.hasKey(key))
                    page.replaceKey(key, value);
            }
            page.replaceKey("/Parent", top);
            kids.push_back(page);
        }
        top.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
        top.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(kids.size())));
        return sizeless;
    }

    // qpdf's own messages stay out of the user's terminal and the window: the front ends
    // say what they amount to.
    void silence(QPDF &pdf)
    {
        pdf.setSuppressWarnings(true);
        // The process-wide logger too: qpdf warns through it about objects that belong to
        // no document, as a damaged page tree leaves them.
        const std::shared_ptr<QPDFLogger> silent = QPDFLogger::defaultLogger();
        silent->setInfo(silent->discard());
        silent->setWarn(silent->discard());
        silent->setError(silent->discard());
        pdf.setLogger(silent);
    }

    // The password as given, and as PDFDocEncoding where it is UTF-8 beyond ASCII: the
    // encryptions before AES-256 take their passwords in that encoding, and a person
    // types the password in the encoding of their system. qpdf's own command line tries
    // both the same way.
    std::vector<std::optional<QByteArray>> passwordsFor(const std::optional<QByteArray> &password)
    {
        std::vector<std::optional<QByteArray>> candidates { password };
        if (!password)
            return candidates;
        std::string pdfDoc;
        const std::string utf8 = password->toStdString();
        if (QUtil::utf8_to_pdf_doc(utf8, pdfDoc) && pdfDoc != utf8)
            candidates.emplace_back(QByteArray::fromStdString(pdfDoc));
        return candidates;
    }

    // Reads the document with one password: false where the password does not open it.
    bool processed(Source::Document &d, const std::optional<QByteArray> &password)
    {
        silence(d.pdf);
        const char *secret = password ? password->constData() : nullptr;
        try {
            if (d.file.fd < 0) {
                d.pdf.processMemoryFile(d.name.toLocal8Bit().constData(), d.bytes.constData(),
                                        size_t(d.bytes.size()), secret);
            } else {
                d.pdf.processInputSource(
                    std::make_shared<FileInput>(d.file.fd, d.file.size, d.name.toStdString()),
                    secret);
            }
        } catch (const QPDFExc &error) {
            if (error.getErrorCode() == qpdf_e_password)
                return false;
            if (error.getErrorCode() == qpdf_e_system)
                throw Failure(Kind::Unreadable, d.name);
            throw Failure(Kind::Damaged, d.name);
        }
        return true;
    }

    // Parses the document, then takes its pages and how each is shown.
    // `held` where the document is a file, `bytes` where it is in memory.
    std::unique_ptr<Source::Document> parsed(const QString &name, const QByteArray &bytes,
                                             const std::optional<QByteArray> &password,
                                             HeldFile held)
    {
        std::unique_ptr<Source::Document> document;
        for (const std::optional<QByteArray> &candidate : passwordsFor(password)) {
            document = std::make_unique<Source::Document>();
            document->name = name;
            document->bytes = bytes;
            document->file = std::move(held);
            if (processed(*document, candidate))
                break;
            held = std::move(document->file);
            document.reset();
        }
        if (!document)
            throw Failure(password ? Kind::WrongPassword : Kind::NeedsPassword, name);
        Source::Document &d = *document;
        // The sheets are written without the document's encryption: a document that
        // forbids printing is not this program's to print without its owner's password.
        if (!d.pdf.allowPrintLowRes() && !d.pdf.ownerPasswordMatched())
            throw Failure(Kind::PrintingForbidden, name);
        const auto readPages = [&d] {
            d.root = d.pdf.getRoot();
            const std::set<QPDFObjGen> sizeless = straightenPageTree(d.root, d.straightened);
            d.pages = QPDFPageDocumentHelper(d.pdf).getAllPages();
            d.views.reserve(d.pages.size());
            d.boxes.resize(d.pages.size());
            for (QPDFPageObjectHelper &page : d.pages) {
                const bool withoutMediaBox = sizeless.count(page.getObjectHandle().getObjGen()) > 0;
                const size_t index = d.views.size();
                d.views.push_back(
                    viewOf(page, int(index) + 1, withoutMediaBox, d.notes, d.boxes[index]));
            }
        };
        guarded(d.name, readPages, Blame::Document);
        d.collectWarnings();
        if (d.pages.empty())
            throw Failure(Kind::Empty, d.name);
        return document;
    }

} // namespace

HeldFile::HeldFile(int opened, qint64 bytes, qint64 changed)
    : fd(opened), size(bytes), modified(changed)
{
}

HeldFile::HeldFile(HeldFile &&other) noexcept
    : fd(std::exchange(other.fd, -1)), size(other.size), modified(other.modified)
{
}

HeldFile &HeldFile::operator=(HeldFile &&other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
        size = other.size;
        modified = other.modified;
    }
    return *this;
}

HeldFile::~HeldFile()
{
    if (fd >= 0)
        ::close(fd);
}

qint64 modifiedOf(const struct stat &status)
{
    return qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec);
}

void Source::Document::collectWarnings()
{
    for (QPDFExc &warning : pdf.getWarnings())
        warnings.push_back(std::move(warning));
}

namespace {

} // namespace

bool Source::Document::needsFlattening() { return !formsMade && anyAnnotationPrints(pages); }

void Source::Document::makeForms(const std::function<void(double)> &progress)
{
    if (formsMade)
        return;
    const auto make = [this, &progress] {
        // Printing draws the annotations that print, from their appearance, and leaves
        // the others out: so do the sheets, which carry no annotations of their own.
        if (anyAnnotationPrints(pages)) {
            const size_t count = pages.size();
            flattenPrinted(pdf, pages, [&progress, count](size_t done) {
                if (progress)
                    progress(double(done) / double(count));
            });
        }
        forms.resize(pages.size());
        std::set<QPDFObjGen> taken;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (views[i].width() > 0 && views[i].height() > 0)
                forms[i] = formOf(pages[i], int(i) + 1, views[i].box, taken, notes);
        }
    };
    guarded(name, make, Blame::Document);
    collectWarnings();
    formsMade = true;
    formsBoxed = { box, false };
}

void Source::Document::useBox(PageBox shown)
{
    if (shown == box)
        return;
    box = shown;
    withoutBox = 0;
    for (size_t i = 0; i < views.size(); ++i) {
        const Boxes &page = boxes[i];
        bool own = true;
        switch (shown) {
        case PageBox::Crop:
            views[i].box = page.crop;
            break;
        case PageBox::Media:
            views[i].box = page.media;
            break;
        case PageBox::Trim:
            views[i].box = page.trim;
            own = page.ownTrim;
            break;
        case PageBox::Bleed:
            views[i].box = page.bleed;
            own = page.ownBleed;
            break;
        case PageBox::Art:
            views[i].box = page.art;
            own = page.ownArt;
            break;
        }
        views[i].trimmed = shown == PageBox::Trim && own;
        // The bleed box holds the trim box, or should; what it leaves out is kept.
        const Box &trim = views[i].box;
        const Box &outer = page.bleed;
        views[i].bleedBox = { std::min(trim.llx, outer.llx), std::min(trim.lly, outer.lly),
                              std::max(trim.urx, outer.urx), std::max(trim.ury, outer.ury) };
        withoutBox += own ? 0 : 1;
    }
}

void Source::Document::boxForms(bool bleed)
{
    const std::pair<PageBox, bool> wanted { box, bleed };
    if (!formsMade || formsBoxed == wanted)
        return;
    const auto rebox = [this, bleed] {
        for (size_t i = 0; i < forms.size(); ++i) {
            if (!forms[i].isInitialized())
                continue;
            const Box &drawn = bleed && views[i].trimmed ? views[i].bleedBox : views[i].box;
            forms[i].getDict().replaceKey(
                "/BBox", rectangleArray(drawn.llx, drawn.lly, drawn.urx, drawn.ury));
        }
    };
    guarded(name, rebox, Blame::Program);
    formsBoxed = wanted;
}

Source::Source(std::unique_ptr<Document> document) : m_document(std::move(document)) { }

Source::~Source() = default;

std::unique_ptr<Source> Source::open(const QString &path, const std::optional<QByteArray> &password)
{
    return guarded(
        path, [&] { return opened(path, password); }, Blame::Document);
}

std::unique_ptr<Source> Source::opened(const QString &path,
                                       const std::optional<QByteArray> &password)
{
    const QByteArray localName = localFileName(path);
    struct stat status = {};
    if (::stat(localName.constData(), &status) != 0)
        throw Failure(Kind::Unreadable, path, errno);
    if (S_ISDIR(status.st_mode))
        throw Failure(Kind::IsFolder, path);
    Descriptor file(openFile(path, O_RDONLY));
    if (file.fd < 0)
        throw Failure(Kind::Unreadable, path, errno);
    if (!S_ISREG(status.st_mode)) {
        // A pipe or a device can be read only once, and a PDF is read from its end; its
        // first bytes say whether it is one before the rest is read.
        QByteArray bytes = readFrom(file.fd, path, headerRoom);
        checkHeader(bytes, path);
        bytes += readFrom(file.fd, path, -1);
        return std::unique_ptr<Source>(new Source(parsed(path, bytes, password, {})));
    }
    checkHeader(readFrom(file.fd, path, headerRoom), path);
    struct stat opened = {};
    if (::fstat(file.fd, &opened) != 0)
        throw Failure(Kind::Unreadable, path, errno);
    HeldFile held { std::exchange(file.fd, -1), qint64(opened.st_size), modifiedOf(opened) };
    return std::unique_ptr<Source>(new Source(parsed(path, {}, password, std::move(held))));
}

std::unique_ptr<Source> Source::fromBytes(const QByteArray &bytes, const QString &name,
                                          const std::optional<QByteArray> &password)
{
    const auto read = [&] {
        checkHeader(bytes, name);
        return std::unique_ptr<Source>(new Source(parsed(name, bytes, password, {})));
    };
    return guarded(name, read, Blame::Document);
}

QString Source::name() const { return m_document->name; }

int Source::pageCount() const { return int(m_document->pages.size()); }

const PageView &Source::view(int index) const { return m_document->views.at(size_t(index)); }

Findings Source::findings() const
{
    const std::string duplicated = "dictionary has duplicated key ";
    // qpdf 12 says so of a page without a size, which is noted as such instead.
    const std::string noSize = "MediaBox is undefined";
    // Making a form's appearances, qpdf leaves a checkbox whose on state is not named
    // /Yes as it is: its appearance prints as the document has it, nothing is damaged.
    const std::string checkbox = "ignoring attempt to set a checkbox field";
    Findings findings = m_document->notes;
    for (const QPDFExc &warning : m_document->warnings) {
        const QString message = QString::fromStdString(warning.what());
        if (!findings.messages.contains(message))
            findings.messages.append(message);
        const std::string &detail = warning.getMessageDetail();
        if (detail.rfind(duplicated, 0) != 0 && detail.find(noSize) == std::string::npos &&
            detail.find(checkbox) == std::string::npos)
            ++findings.repairs;
    }
    return findings;
}

} // namespace impose
