// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imposer.h"

#include "blockplan.h"
#include "marks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace impose {

namespace {

    QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

    [[noreturn]] void fail(const QString &message) { throw Failure { message }; }

    // Where QPDFWriter's bytes go: straight to a file descriptor, in large writes. A write
    // the system refuses (a full disk) is kept and reported after the writer is done: qpdf
    // finishes its pipelines in destructors, where nothing may be thrown.
    class FilePipeline : public Pipeline
    {
    public:
        explicit FilePipeline(int fd) : Pipeline("output file", nullptr), m_fd(fd)
        {
            m_buffer.reserve(bufferSize);
        }

        void write(unsigned char const *data, size_t len) override
        {
            if (m_error != 0)
                return;
            std::copy_n(data, len, std::back_inserter(m_buffer));
            if (m_buffer.size() >= bufferSize)
                flush();
        }

        void finish() override { flush(); }

        void flush()
        {
            size_t done = 0;
            while (done < m_buffer.size() && m_error == 0) {
                const ssize_t written = ::write(m_fd, &m_buffer[done], m_buffer.size() - done);
                if (written < 0 && errno != EINTR)
                    m_error = errno;
                if (written > 0)
                    done += size_t(written);
            }
            m_buffer.clear();
        }

        int error() const { return m_error; }

    private:
        static constexpr size_t bufferSize = size_t(1) << 18;
        int m_fd;
        int m_error = 0;
        std::vector<unsigned char> m_buffer;
    };

    // A finished output waits under a hidden temporary name in its folder until every
    // output is complete; then each is renamed into place.
    struct PendingFile
    {
        std::unique_ptr<QTemporaryFile> temporary;
        QString path;
    };

    QString cannotWrite(const QString &path, int error)
    {
        const QString cause = QString::fromLocal8Bit(std::strerror(error));
        const QString hint = error == ENOSPC || error == EDQUOT
            ? QStringLiteral("free some space and run again")
            : QStringLiteral("choose another place with -o");
        return QStringLiteral("cannot write %1: %2; %3").arg(shown(path), cause, hint);
    }

    std::unique_ptr<QTemporaryFile> openTemporary(const QString &path)
    {
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        if (!QFileInfo(folder).isDir()) {
            fail(QStringLiteral("cannot write %1: the folder %2 does not exist; create it or "
                                "choose another with -o")
                     .arg(shown(path), shown(folder)));
        }
        auto file = std::make_unique<QTemporaryFile>(folder + QLatin1String("/.") +
                                                     info.fileName() + QLatin1String(".XXXXXX"));
        if (!file->open()) {
            fail(QStringLiteral("cannot write %1: %2; choose another folder with -o")
                     .arg(shown(path), file->errorString()));
        }
        return file;
    }

    void commit(std::vector<PendingFile> &pending)
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        for (PendingFile &file : pending) {
            const QByteArray from = QFile::encodeName(file.temporary->fileName());
            const QByteArray to = QFile::encodeName(file.path);
            if (::fchmod(file.temporary->handle(), 0666 & ~mask) != 0 ||
                ::fsync(file.temporary->handle()) != 0 || ::rename(from, to) != 0)
                fail(cannotWrite(file.path, errno));
            file.temporary->setAutoRemove(false);
        }
    }

    QString damaged(const QString &input)
    {
        return QStringLiteral("%1 is damaged beyond repair; export or download the PDF again")
            .arg(shown(input));
    }

    QString readProblem(const QString &input, const QPDFExc &error,
                        const std::optional<QByteArray> &password)
    {
        if (error.getErrorCode() == qpdf_e_password) {
            return password
                ? QStringLiteral("the password from --password-file does not open %1; check "
                                 "the file's first line")
                      .arg(shown(input))
                : QStringLiteral("%1 is protected by a password; give it with "
                                 "--password-file FILE")
                      .arg(shown(input));
        }
        if (error.getErrorCode() == qpdf_e_system)
            return QStringLiteral("cannot read %1; check that it can be read").arg(shown(input));
        return damaged(input);
    }

    // A PDF says so in its first bytes; qpdf would try to rebuild anything else.
    void checkHeader(const QString &input)
    {
        QFile file(input);
        if (!QFileInfo(input).isFile() || !file.open(QIODevice::ReadOnly)) {
            const QString cause =
                QFileInfo::exists(input) ? file.errorString() : QStringLiteral("no such file");
            fail(QStringLiteral("cannot read %1: %2").arg(shown(input), cause));
        }
        if (!file.read(1024).contains("%PDF-"))
            fail(QStringLiteral("%1 is not a PDF file; give the document as a PDF")
                     .arg(shown(input)));
    }

    void open(QPDF &pdf, const QString &input, const std::optional<QByteArray> &password)
    {
        checkHeader(input);
        // qpdf's own messages stay out of the user's terminal: the program says in one line
        // what they amount to.
        pdf.setSuppressWarnings(true);
        // The process-wide logger too: qpdf warns through it about objects that belong to
        // no document, as a damaged page tree leaves them.
        const std::shared_ptr<QPDFLogger> silent = QPDFLogger::defaultLogger();
        silent->setInfo(silent->discard());
        silent->setWarn(silent->discard());
        silent->setError(silent->discard());
        pdf.setLogger(silent);
        try {
            const QByteArray name = QFile::encodeName(input);
            pdf.processFile(name.constData(), password ? password->constData() : nullptr);
        } catch (const QPDFExc &error) {
            fail(readProblem(input, error, password));
        }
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

    // What a viewer shows of a page: its crop box within its media box, turned and scaled.
    PageView viewOf(QPDFPageObjectHelper &page)
    {
        PageView view;
        const std::optional<Box> media = boxOf(page.getMediaBox());
        const std::optional<Box> crop = boxOf(page.getCropBox());
        if (media && crop) {
            view.box = { std::max(media->llx, crop->llx), std::max(media->lly, crop->lly),
                         std::min(media->urx, crop->urx), std::min(media->ury, crop->ury) };
        } else if (media || crop) {
            view.box = media ? *media : *crop;
        }
        QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
        if (rotate.isInteger()) {
            const long long turn = ((rotate.getIntValue() % 360) + 360) % 360;
            view.rotate = int(turn / 90 * 90);
        }
        double unit = 1;
        if (page.getObjectHandle().getKey("/UserUnit").getValueAsNumber(unit) &&
            std::isfinite(unit) && unit > 0)
            view.userUnit = unit;
        return view;
    }

    // The page as a form XObject in the same document. A page drawn by one content stream
    // of its own becomes that stream, so its bytes are written as they are; any other is
    // coalesced by qpdf.
    QPDFObjectHandle formOf(QPDFPageObjectHelper &page, const Box &box, std::set<QPDFObjGen> &taken)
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
            form = page.getFormXObjectForPage(false);
        }
        form.getDict().replaceKey("/BBox",
                                  QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                      box.llx, box.lly, box.urx, box.ury)));
        return form;
    }

    struct Placed
    {
        QPDFObjectHandle form;
        PageView view;
    };

    // Sheets whose pages have the same sizes draw them with the same content; each such
    // content is one stream, written once.
    using Contents = std::map<std::string, QPDFObjectHandle>;

    constexpr double pointsPerMm = 72.0 / 25.4;

    // What every side shares: the document's pages, the sheet and the binder's options.
    struct Sheets
    {
        QPDF &pdf;
        const std::vector<Placed> &pages;
        const Finishing &finishing;
        int flyleafPages = 0; // blank pages before the document's first, in the plan
        double width = 0;
        double height = 0;
        Contents contents;
        QPDFObjectHandle registration; // the marks' colour, made when first needed
        QPDFObjectHandle markFont;
        bool shrunkForCreep = false;

        // The document's page for a page of the plan; nothing for a blank or a flyleaf.
        const Placed *documentPage(int planned) const
        {
            const int page = planned - flyleafPages;
            if (planned < 1 || page < 1 || page > int(pages.size()))
                return nullptr;
            const Placed &placed = pages[size_t(page) - 1];
            return placed.form.isInitialized() ? &placed : nullptr;
        }
    };

    // One side, and where it sits in its block.
    struct SideJob
    {
        Side side;
        bool turn = false;
        double creep = 0; // points
        int sheetsInBlock = 1;
        int blocks = 1;
    };

    struct Half
    {
        int page = 0;
        const char *name = nullptr;
        Box box;
        bool foldOnRight = false;
    };

    // The binder's marks for a side, drawn over its pages; empty without those options.
    std::string marksFor(Sheets &sheets, const SideJob &job, const std::vector<Box> &areas)
    {
        const Finishing &finishing = sheets.finishing;
        const Box area = areaOf(sheets.width, sheets.height, areas);
        std::string content;
        if (finishing.marks) {
            std::vector<Line> lines = foldMarks(sheets.width, sheets.height, areas);
            const std::vector<Line> crops = cropMarks(sheets.width, sheets.height, areas);
            lines.insert(lines.end(), crops.begin(), crops.end());
            content += registrationStrokes(lines);
        }
        const bool centreSpread = job.side.back && job.side.sheet == job.sheetsInBlock - 1;
        if (finishing.sewingStations > 0 && centreSpread) {
            content += blackStrokes(sewingMarks(sheets.width, area, finishing.sewingStations,
                                                finishing.sewingMargin * pointsPerMm,
                                                finishing.tapes * pointsPerMm),
                                    0.5);
        }
        if (finishing.collation && !job.side.back && job.side.sheet == 0) {
            content += collationMark(collationBar(sheets.width, area, job.side.block, job.blocks),
                                     job.side.block + 1);
        }
        if (!content.empty() && job.turn) {
            content = "q " + QPDFMatrix(-1, 0, 0, -1, sheets.width, sheets.height).unparse() +
                " cm\n" + content + "Q\n";
        }
        return content;
    }

    void addMarkResources(Sheets &sheets, QPDFObjectHandle &resources)
    {
        if (!sheets.registration.isInitialized()) {
            // Registration black: every separation at full strength.
            sheets.registration = sheets.pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "[/Separation /All /DeviceCMYK << /FunctionType 2 /Domain [0 1] "
                "/C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>]"));
            sheets.markFont = sheets.pdf.makeIndirectObject(
                QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
        }
        QPDFObjectHandle colours = QPDFObjectHandle::newDictionary();
        colours.replaceKey("/Reg", sheets.registration);
        resources.replaceKey("/ColorSpace", colours);
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/Mk", sheets.markFont);
        resources.replaceKey("/Font", fonts);
    }

    // A sheet side's content: each half's page as "q matrix cm /Name Do Q", then the marks.
    QPDFObjectHandle sheetPage(Sheets &sheets, const SideJob &job, const QPDFObjectHandle &parent)
    {
        const double width = sheets.width;
        const double height = sheets.height;
        const Finishing &finishing = sheets.finishing;
        std::string content;
        QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
        const std::array<Half, 2> halves {
            { { job.side.face.left, "/L", { 0, 0, width / 2, height }, true },
              { job.side.face.right, "/R", { width / 2, 0, width, height }, false } }
        };
        Fitting fitting;
        fitting.scaleToFit = finishing.scaleToFit;
        fitting.againstFold = finishing.againstFold;
        fitting.gutter = finishing.gutter * pointsPerMm;
        fitting.creep = job.creep;
        std::vector<Box> areas;
        for (const Half &half : halves) {
            const Placed *page = sheets.documentPage(half.page);
            std::optional<Placement> placed = page != nullptr
                ? placeInHalf(page->view, half.box, half.foldOnRight, fitting)
                : std::nullopt;
            if (!placed)
                continue;
            areas.push_back(placed->area);
            sheets.shrunkForCreep |= placed->shrunkForCreep;
            const Matrix m = job.turn ? turned(placed->matrix, width, height) : placed->matrix;
            content += "q " + QPDFMatrix(m.a, m.b, m.c, m.d, m.e, m.f).unparse() + " cm " +
                half.name + " Do Q\n";
            xobjects.replaceKey(half.name, page->form);
        }
        const std::string marks = marksFor(sheets, job, areas);
        content += marks;
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        if (!marks.empty())
            addMarkResources(sheets, resources);
        QPDFObjectHandle sheet = QPDFObjectHandle::newDictionary();
        sheet.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        sheet.replaceKey("/Parent", parent);
        sheet.replaceKey(
            "/MediaBox",
            QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, width, height)));
        sheet.replaceKey("/Resources", resources);
        auto shared = sheets.contents.find(content);
        if (shared == sheets.contents.end())
            shared = sheets.contents.emplace(content, sheets.pdf.newStream(content)).first;
        sheet.replaceKey("/Contents", shared->second);
        return sheets.pdf.makeIndirectObject(sheet);
    }

    // Sheet k of a block of n moves its pages towards the fold by creep x k / (n - 1).
    double creepOf(const Finishing &finishing, int sheet, int sheetsInBlock)
    {
        if (sheetsInBlock < 2)
            return 0;
        const double total = finishing.paperThickness > 0
            ? finishing.paperThickness * (sheetsInBlock - 1)
            : finishing.creep;
        return total * pointsPerMm * sheet / (sheetsInBlock - 1);
    }

    // The output's own catalog and page tree; the source's outline, links and forms point
    // at pages that are not in it, so they stay behind.
    QPDFObjectHandle catalogFor(QPDF &pdf, QPDFObjectHandle sourceRoot, QPDFObjectHandle &pagesNode)
    {
        pagesNode = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        pagesNode.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
        QPDFObjectHandle catalog = QPDFObjectHandle::newDictionary();
        catalog.replaceKey("/Type", QPDFObjectHandle::newName("/Catalog"));
        catalog.replaceKey("/Pages", pagesNode);
        // What a printer uses: the colour profile the document was made for, its language.
        for (const char *key : { "/OutputIntents", "/Lang" }) {
            if (sourceRoot.hasKey(key))
                catalog.replaceKey(key, sourceRoot.getKey(key));
        }
        return pdf.makeIndirectObject(catalog);
    }

    bool sameFile(const QString &a, const QString &b)
    {
        struct stat first = {};
        struct stat second = {};
        return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
            ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
            first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }

    // A link is written through, as an editor would.
    QString resolved(const QString &path)
    {
        const QFileInfo info(path);
        if (info.isSymLink() && info.exists())
            return info.canonicalFilePath();
        return info.absoluteFilePath();
    }

    // Automatic paper: two of the first page side by side.
    std::pair<double, double> paperFor(const Request &request, const PageView &first)
    {
        if (!request.paper.automatic)
            return { request.paper.width, request.paper.height };
        const double width = 2 * first.width();
        const double height = first.height();
        if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height))
            fail(QStringLiteral("the first page of %1 has no size to take the paper from; "
                                "choose one with --paper")
                     .arg(shown(request.input)));
        return { width, height };
    }

    // The files to write, none of them a folder or the input itself.
    QList<WrittenFile> filesFor(const Request &request, int blockCount)
    {
        QList<WrittenFile> files;
        if (request.split) {
            for (int b = 0; b < blockCount; ++b)
                files.append({ numberedOutput(request.output, b + 1, blockCount), b, 1 });
        } else {
            files.append({ request.output, 0, blockCount });
        }
        for (const WrittenFile &file : files) {
            if (QFileInfo(file.path).isDir())
                fail(QStringLiteral("cannot write %1: it is a folder; choose a file name with -o")
                         .arg(shown(file.path)));
            if (sameFile(resolved(file.path), request.input))
                fail(QStringLiteral("the output %1 is the input itself; choose another name "
                                    "with -o")
                         .arg(shown(file.path)));
        }
        return files;
    }

    // The document as its root now stands, written under a temporary name beside `path`.
    PendingFile written(QPDF &pdf, const QString &path)
    {
        const QString target = resolved(path);
        PendingFile out { openTemporary(target), target };
        FilePipeline pipeline(out.temporary->handle());
        {
            QPDFWriter writer(pdf);
            writer.setOutputPipeline(&pipeline);
            // The same input gives the same bytes: no time, an ID made of the content.
            writer.setDeterministicID(true);
            // The sheets are for printing: they open without the password it took.
            writer.setPreserveEncryption(false);
            writer.write();
        }
        pipeline.flush();
        if (pipeline.error() != 0)
            fail(cannotWrite(path, pipeline.error()));
        return out;
    }

    // The sewing margins must leave room between them on the sheet.
    void checkSewing(const Request &request, const Result &result)
    {
        const Finishing &finishing = request.finishing;
        if (finishing.sewingStations > 0 &&
            2 * finishing.sewingMargin * pointsPerMm >= result.paperHeight)
            fail(QStringLiteral("sewing margins of %1 mm leave no room on a sheet %2 mm high; "
                                "give a smaller --sewing-margin")
                     .arg(finishing.sewingMargin)
                     .arg(std::round(result.paperHeight / pointsPerMm)));
    }

} // namespace

QString defaultOutput(const QString &input)
{
    const QFileInfo info(input);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name += QLatin1String("-booklet.pdf");
    return info.path() == QLatin1String(".") ? name : info.dir().filePath(name);
}

QString numberedOutput(const QString &output, int number, int count)
{
    QString base = output;
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    const int digits = std::max(2, int(QString::number(count).size()));
    return base + QLatin1Char('-') +
        QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0')) + QLatin1String(".pdf");
}

Opened countPages(const QString &input, const std::optional<QByteArray> &password)
{
    QPDF pdf;
    open(pdf, input, password);
    try {
        Opened opened;
        opened.pages = int(QPDFPageDocumentHelper(pdf).getAllPages().size());
        opened.repairs = int(pdf.numWarnings());
        if (opened.pages == 0)
            fail(QStringLiteral("%1 has no pages").arg(shown(input)));
        return opened;
    } catch (const std::exception &) {
        fail(damaged(input));
    }
}

Result impose(const Request &request)
{
    QPDF pdf;
    open(pdf, request.input, request.password);
    Result result;
    try {
        std::vector<QPDFPageObjectHelper> sourcePages = QPDFPageDocumentHelper(pdf).getAllPages();
        result.pages = int(sourcePages.size());
        if (result.pages == 0)
            fail(QStringLiteral("%1 has no pages").arg(shown(request.input)));

        // Flyleaves are blank leaves at both ends, planned like pages.
        const int flyleafPages = 2 * request.finishing.flyleaves;
        result.plannedPages = result.pages + 2 * flyleafPages;
        const int sheetCount =
            plan::chooseBlockSize(result.plannedPages, request.minSheets, request.maxSheets);
        result.blocks = plan::blocksOf(plan::makePlan(result.plannedPages, sheetCount));

        std::vector<Placed> pages(sourcePages.size());
        std::set<QPDFObjGen> taken;
        for (size_t i = 0; i < sourcePages.size(); ++i) {
            pages[i].view = viewOf(sourcePages[i]);
            if (pages[i].view.width() > 0 && pages[i].view.height() > 0)
                pages[i].form = formOf(sourcePages[i], pages[i].view.box, taken);
        }
        std::tie(result.paperWidth, result.paperHeight) = paperFor(request, pages.front().view);
        result.files = filesFor(request, int(result.blocks.size()));

        const QList<Side> sides = sidesInOrder(result.blocks, request.duplex, request.reverseBacks);
        const QPDFObjectHandle sourceRoot = pdf.getRoot();
        QPDFObjectHandle trailer = pdf.getTrailer();
        std::vector<PendingFile> pending;
        qsizetype next = 0;
        Sheets context { pdf,
                         pages,
                         request.finishing,
                         flyleafPages,
                         result.paperWidth,
                         result.paperHeight,
                         {},
                         {},
                         {},
                         false };
        checkSewing(request, result);
        for (const WrittenFile &file : result.files) {
            QPDFObjectHandle pagesNode;
            const QPDFObjectHandle catalog = catalogFor(pdf, sourceRoot, pagesNode);
            std::vector<QPDFObjectHandle> kids;
            for (; next < sides.size() && sides.at(next).block < file.firstBlock + file.blockCount;
                 ++next) {
                SideJob job;
                job.side = sides.at(next);
                job.turn = job.side.back && request.duplex == Duplex::Long;
                job.sheetsInBlock = int(result.blocks.at(job.side.block).sheets.size());
                job.creep = creepOf(request.finishing, job.side.sheet, job.sheetsInBlock);
                job.blocks = int(result.blocks.size());
                kids.push_back(sheetPage(context, job, pagesNode));
            }
            pagesNode.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(kids.size())));
            pagesNode.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
            trailer.replaceKey("/Root", catalog);
            pending.push_back(written(pdf, file.path));
        }
        commit(pending);
        result.shrunkForCreep = context.shrunkForCreep;
    } catch (const QPDFExc &) {
        fail(damaged(request.input));
    } catch (const std::logic_error &) {
        fail(damaged(request.input));
    } catch (const std::runtime_error &) {
        fail(damaged(request.input));
    }
    result.repairs = int(pdf.numWarnings());
    return result;
}

} // namespace impose
