// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imposer.h"

#include "coverwriter.h"
#include "placement.h"
#include "sheetwriter.h"
#include "sourcedocument.h"
#include "units.h"

#include <QScopeGuard>

#include <cmath>
#include <tuple>
#include <vector>

namespace impose {

namespace {

    using Kind = Failure::Kind;

    void checkCancelled(const Control &control, const QString &file)
    {
        if (control.cancelled != nullptr && control.cancelled->load())
            throw Failure(Kind::Cancelled, file);
    }

    // The sewing margins must leave room between them on the sheet, and the printer's
    // margins room for any mark.
    // The sewing margins along the spine, `spine` points long: down the sheet, or across it
    // where the book is bound at the head.
    void checkMargins(const Finishing &finishing, double sheetWidth, double sheetHeight,
                      double spine, const QString &file)
    {
        if (finishing.sewingStations > 0 && 2 * points(finishing.sewingMargin) >= spine)
            throw Failure(Kind::BadSetting, file, 0,
                          detail::SewingMargin { finishing.sewingMargin, millimetres(spine) });
        const bool marked = finishing.sewingStations > 0 || finishing.collation || finishing.marks;
        const double margins = 2 * points(finishing.printerMargin);
        if (marked && (margins >= sheetHeight || margins >= sheetWidth))
            throw Failure(Kind::BadSetting, file, 0,
                          detail::PrinterMargin { finishing.printerMargin, millimetres(sheetWidth),
                                                  millimetres(sheetHeight) });
    }

    // Every page of the book within what a sheet can be: an absurd size would scale it to
    // nothing.
    void checkPageSizes(const Source &source, const plan::DocumentPlan &plan)
    {
        for (int i = 0; i < plan.pages; ++i) {
            const int page = plan.pageList.isEmpty() ? i + 1 : plan.pageList.at(i);
            if (page == 0)
                continue;
            const PageView &view = source.view(page - 1);
            if (!(view.width() <= largestPage && view.height() <= largestPage))
                throw Failure(
                    Kind::PageTooLarge, source.name(), 0,
                    detail::Page { page, millimetres(view.width()), millimetres(view.height()) });
        }
    }

    bool aboutVerticalOf(const Settings &settings, const Result &result)
    {
        return turnsAboutVertical(settings.duplex, settings.binding.spine,
                                  result.paperWidth >= result.paperHeight);
    }

    // The backs as the printer prints them. A back is laid out as seen when the sheet is
    // turned over about the spine's line: its vertical middle, or bound at the head its
    // horizontal one; where the printer turns it about the other line, the back is turned.
    bool turnsBacks(const Settings &settings, const Result &result)
    {
        return aboutVerticalOf(settings, result) != (settings.binding.spine != plan::Spine::Top);
    }

    // The back's content moved against the printer's shift. Seen on the front, the back lands
    // `across` to the right and `down` lower than it should; it moves as much the other
    // way, which on the back itself is mirrored about the line the sheet turns over.
    std::pair<double, double> backShiftOf(const Settings &settings, const Result &result)
    {
        const bool aboutVertical = aboutVerticalOf(settings, result);
        const double x = points(settings.backShift.across);
        const double y = points(settings.backShift.down);
        return aboutVertical ? std::make_pair(x, y) : std::make_pair(-x, -y);
    }

    // The largest and smallest scale the side's pages print at, and a page shrunk for creep;
    // the largest page as printed.
    void noteScales(const std::vector<PlacedPage> &placed, const std::vector<PageView> &views,
                    Result &result)
    {
        for (const PlacedPage &page : placed) {
            result.shrunkForCreep |= page.shrunkForCreep;
            result.largestScale = std::max(result.largestScale, page.scale);
            const PageView &shown = views.at(size_t(page.page - 1));
            result.pageWidth = std::max(result.pageWidth, shown.width() * page.scale);
            result.pageHeight = std::max(result.pageHeight, shown.height() * page.scale);
            if (page.scale < result.smallestScale) {
                const PageView &view = views.at(size_t(page.page - 1));
                result.smallestScale = page.scale;
                result.smallestWidth = view.width() * page.scale;
                result.smallestHeight = view.height() * page.scale;
            }
        }
    }

    // The document's page size that most pages of the book have, the first page's where
    // none is more common: automatic paper fits it, and a rotated cover page does not make
    // every other page tiny.
    const PageView &commonPage(const Source &source, const plan::DocumentPlan &plan)
    {
        std::map<std::pair<qint64, qint64>, std::pair<int, int>> seen; // count, first index
        int best = -1;
        int bestCount = 0;
        for (int i = 0; i < plan.pages; ++i) {
            const int page = plan.pageList.isEmpty() ? i + 1 : plan.pageList.at(i);
            if (page == 0)
                continue;
            const PageView &view = source.view(page - 1);
            const std::pair<qint64, qint64> size { qRound64(view.width() * 2),
                                                   qRound64(view.height() * 2) };
            auto &[count, first] = seen.emplace(size, std::make_pair(0, page - 1)).first->second;
            ++count;
            if (count > bestCount || (count == bestCount && first < best)) {
                bestCount = count;
                best = first;
            }
        }
        return source.view(std::max(0, best));
    }

    // A page this small of its own size is what the named paper leaves for it; bound at
    // another edge, pages wider than tall may print larger.
    constexpr double shrinksTooMuch = 0.6;

    // The smallest any page prints at with the book bound at `spine` instead; 0 where the
    // settings leave no room there.
    double smallestScaleAt(Source &source, const Settings &settings, plan::Spine spine)
    {
        Settings other = settings;
        other.binding.spine = spine;
        const plan::DocumentPlan plan = planOf(source, other);
        const PrintedSheet sheet =
            sheetSize(source, plan, other.paper, cutRoomOf(other.finishing), other.up);
        const bool atHead = spine == plan::Spine::Top;
        const SideLayout layout(plan, other.finishing, source.document().views,
                                atHead ? sheet.height : sheet.width,
                                atHead ? sheet.width : sheet.height, sheet.cutting);
        double smallest = 1;
        try {
            for (const Side &side :
                 sidesInOrder(plan.blocks, other.duplex, other.reverseBacks, other.up)) {
                SideJob job;
                job.side = side;
                job.blocks = int(plan.blocks.size());
                for (const PlacedPage &page : layout.place(job))
                    smallest = std::min(smallest, page.scale);
            }
        } catch (const Failure &) {
            return 0;
        }
        return smallest;
    }

    // Pages wider than tall shrunk below what a binder accepts: the other spine, where it
    // shrinks them less. At the right the pages fare as at the left.
    void adviseSpine(Source &source, const Settings &settings, Result &result)
    {
        if (settings.paper.automatic || result.smallestScale >= shrinksTooMuch)
            return;
        const PageView &common = commonPage(source, result.plan);
        if (common.width() <= common.height())
            return;
        const plan::Spine other =
            settings.binding.spine == plan::Spine::Top ? plan::Spine::Left : plan::Spine::Top;
        const double scale = smallestScaleAt(source, settings, other);
        if (scale > result.smallestScale * 1.01) {
            result.betterSpine = other;
            result.betterScale = scale;
        }
    }

    // Without a trim box of its own no page has a bleed, and none needs room for one.
    Finishing withBleedOf(const Source::Document &document, Finishing finishing)
    {
        if (document.withoutBox == int(document.views.size()))
            finishing.bleed = 0;
        return finishing;
    }

    // Each page's area on its side as printed: turned with the side, and bound at the head
    // with the frame turned a quarter clockwise onto the sheet.
    QList<QList<Box>> finishedEdgesOf(const std::vector<SideJob> &jobs,
                                      const std::vector<std::vector<PlacedPage>> &placements,
                                      const SideLayout &layout, double width, double height,
                                      bool atHead)
    {
        QList<QList<Box>> edges;
        edges.reserve(qsizetype(jobs.size()));
        for (size_t i = 0; i < jobs.size(); ++i) {
            QList<Box> pages;
            for (const PlacedPage &page : placements[i]) {
                const Box part = layout.partBox(jobs[i], page.part);
                Box box = { page.area.llx + part.llx, page.area.lly + part.lly,
                            page.area.urx + part.llx, page.area.ury + part.lly };
                if (jobs[i].turn)
                    box = { width - box.urx, height - box.ury, width - box.llx, height - box.lly };
                if (atHead)
                    box = { box.lly, width - box.urx, box.ury, width - box.llx };
                // A back moved against the printer's shift moves its pages' edges with it.
                const SideJob &job = jobs[i];
                pages.append({ box.llx + job.shiftX, box.lly + job.shiftY, box.urx + job.shiftX,
                               box.ury + job.shiftY });
            }
            edges.append(pages);
        }
        return edges;
    }

} // namespace

QList<WrittenFile> partsOf(const plan::DocumentPlan &plan, bool split, int up)
{
    const int blocks = int(plan.blocks.size());
    if (!split)
        return { { {}, 0, blocks } };
    QList<WrittenFile> parts;
    for (int b = 0; b < blocks; b += up)
        parts.append({ {}, b, std::min(up, blocks - b) });
    return parts;
}

BookPages bookPagesOf(const Source &source, const Settings &settings)
{
    BookPages book;
    const int count = source.pageCount();
    if (!settings.pages.isEmpty()) {
        QString outside;
        const std::optional<QList<int>> listed = plan::listedPages(settings.pages, count, &outside);
        if (!listed)
            throw Failure(Kind::BadValue, source.name(), 0, detail::Outside { outside, count });
        book.pages = *listed;
    }
    const Covering &covering = settings.covering;
    if (covering.coverPages == 0)
        return book;
    if (covering.spinePage > count)
        throw Failure(
            Kind::BadValue, source.name(), 0,
            detail::Outside { QString::number(covering.spinePage), count, SettingId::CoverSpine });
    if (book.pages.isEmpty()) {
        book.pages.reserve(count);
        for (int page = 1; page <= count; ++page)
            book.pages.append(page);
    }
    const qsizetype before = book.pages.size();
    book.cover = takeCover(book.pages, covering);
    if (book.pages.isEmpty())
        throw Failure(Kind::BadSetting, source.name(), 0, detail::CoverTakesAll { int(before) });
    return book;
}

namespace {

    plan::DocumentPlan planFrom(const Source &source, const Settings &settings,
                                const QList<int> &pages)
    {
        return plan::planDocument(source.pageCount(), settings.finishing.flyleaves, settings.limits,
                                  settings.binding, pages);
    }

} // namespace

plan::DocumentPlan planOf(const Source &source, const Settings &settings)
{
    return planFrom(source, settings, bookPagesOf(source, settings).pages);
}

namespace {

    // A sheet of the fold as it is printed, `width` by `height` points as given: landscape,
    // upright in quarto, turned a quarter at the head.
    std::pair<double, double> turned(double width, double height, plan::Binding binding)
    {
        if (binding.fold == plan::Fold::Quarto)
            std::tie(width, height) =
                std::make_pair(std::min(width, height), std::max(width, height));
        else
            std::tie(width, height) =
                std::make_pair(std::max(width, height), std::min(width, height));
        if (binding.spine == plan::Spine::Top)
            std::swap(width, height);
        return { width, height };
    }

    // `up` parts of `width` by `height` side by side, or one above the other.
    PrintedSheet together(double width, double height, int up, bool across)
    {
        return { across ? up * width : width, across ? height : up * height, { up, across } };
    }

} // namespace

PrintedSheet turnedPaper(const Paper &paper, plan::Binding binding, int up)
{
    const double longSide = std::max(paper.width, paper.height);
    const double shortSide = std::min(paper.width, paper.height);
    const auto [width, height] = turned(longSide / up, shortSide, binding);
    // The part's side that was the paper's short one lies along the cut.
    return together(width, height, up, up == 1 || height == shortSide);
}

PrintedSheet sheetSize(const Source &source, const plan::DocumentPlan &plan, const Paper &paper,
                       double cutRoom, int up)
{
    if (!paper.automatic)
        return turnedPaper(paper, plan.binding, up);
    const plan::Fold fold = plan.binding.fold;
    const bool atHead = plan.binding.spine == plan::Spine::Top;
    const PageView &common = commonPage(source, plan);
    // At the head, each page lies across its place in that frame.
    const double pageWidth = atHead ? common.height() : common.width();
    const double pageHeight = atHead ? common.width() : common.height();
    // Every place is cut at its other edge across, and at both down; the spine is not.
    double width = plan::columnsOf(fold) * (pageWidth + cutRoom);
    double height = plan::rowsOf(fold) * (pageHeight + 2 * cutRoom);
    if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height))
        throw Failure(Kind::NoPageSize, source.name());
    if (atHead)
        std::swap(width, height);
    // Of the two ways, the one nearer a sheet of A-series paper, as a printer takes it.
    const auto offShape = [](const PrintedSheet &sheet) {
        const double shape =
            std::max(sheet.width, sheet.height) / std::min(sheet.width, sheet.height);
        return std::abs(std::log(shape / std::sqrt(2.0)));
    };
    const PrintedSheet across = together(width, height, up, true);
    const PrintedSheet down = together(width, height, up, false);
    return up == 1 || offShape(across) <= offShape(down) ? across : down;
}

namespace {

    // The block's size, and the cover and the case it takes: the extra documents they are
    // written to. Either needs the block's thickness.
    QStringList coverAndCase(const Source &source, const Settings &settings, Result &result)
    {
        const Covering &covering = settings.covering;
        const Finishing &finishing = settings.finishing;
        const bool atHead = settings.binding.spine == plan::Spine::Top;
        // Along the spine, and from it to the fore-edge.
        const double alongSpine = millimetres(atHead ? result.pageWidth : result.pageHeight);
        const double across = millimetres(atHead ? result.pageHeight : result.pageWidth);
        result.block =
            blockSizeOf(result.plan, finishing.paperThickness, covering, across, alongSpine);
        QStringList extras;
        if (covering.coverPages == 0 && !covering.makeCase)
            return extras;
        if (!(result.block.thickness > 0))
            throw Failure(
                Kind::BadValue, source.name(), 0,
                detail::Needs { covering.coverPages > 0 ? SettingId::Cover : SettingId::Case,
                                SettingId::PaperThickness, true });
        const double margin = points(finishing.printerMargin);
        if (covering.coverPages > 0) {
            const CoverLayout layout =
                coverLayoutOf(result.coverPages, settings.binding.spine, result.pageWidth,
                              result.pageHeight, points(result.block.thickness));
            result.cover = coverSheetOf(layout, points(result.bleed), settings.paper, margin);
            extras << QStringLiteral("cover");
        }
        if (covering.makeCase) {
            result.caseTemplate =
                caseTemplateOf(caseOf(result.block, covering), settings.paper, margin);
            const std::optional<NamedPaper> named =
                namedPaperOf(result.caseTemplate->paperWidth, result.caseTemplate->paperHeight);
            result.caseInInches = named && named->name == QLatin1String("Letter");
            extras << QStringLiteral("case");
        }
        return extras;
    }

    void writeCoverAndCase(Source::Document &document, SheetWriter &writer, Result &result,
                           int next, Output &output, const CaseWords &words)
    {
        if (result.cover) {
            result.coverFile = output.name(next);
            guarded(document.name, [&] {
                QPDFObjectHandle pagesNode;
                const QPDFObjectHandle catalog = writer.catalog(pagesNode);
                const std::vector<QPDFObjectHandle> kids =
                    coverPages(document, *result.cover, pagesNode);
                pagesNode.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(kids.size())));
                pagesNode.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
                document.pdf.getTrailer().replaceKey("/Root", catalog);
            });
            ByteSink &sink = output.begin(next);
            guarded(document.name, [&] { writeDocument(document.pdf, sink, {}); });
            sink.finish();
            ++next;
        }
        if (result.caseTemplate) {
            result.caseFile = output.name(next);
            ByteSink &sink = output.begin(next);
            guarded(document.name, [&] {
                writeCaseTemplate(*result.caseTemplate, words, result.caseInInches, sink);
            });
            sink.finish();
        }
    }

    // Whether the book's pages, as listed, hold every page of the document.
    bool usesEveryPage(const Source &source, const QList<int> &pages)
    {
        if (pages.isEmpty())
            return true;
        std::vector<bool> used(size_t(source.pageCount()), false);
        for (const int page : pages) {
            if (page >= 1 && page <= source.pageCount())
                used[size_t(page) - 1] = true;
        }
        return std::find(used.begin(), used.end(), false) == used.end();
    }

    // The document as its trailer now stands: appended to its bytes where `written` says
    // it may be, else anew.
    void writePart(Source::Document &document, WayWritten &written, ByteSink &sink,
                   const std::function<void(int)> &progress)
    {
        guarded(document.name, [&] {
            if (written.rewritten == Rewritten::No)
                written.objects = writeUpdate(document, document.pdf.getTrailer().getKey("/Root"),
                                              sink, progress);
            else
                writeDocument(document.pdf, sink, progress);
        });
    }

    Result imposed(Source &source, const Settings &settings, Output &output, const Control &control)
    {
        Source::Document &document = source.document();
        const QString &file = document.name;
        checkCancelled(control, file);
        Result result;
        // The cover's pages leave the book's once: the plan is made of the rest.
        const BookPages book = bookPagesOf(source, settings);
        result.plan = planFrom(source, settings, book.pages);
        result.coverPages = book.cover;
        document.useBox(settings.finishing.pageBox);
        result.pagesWithoutBox = document.withoutBox;
        const Finishing finishing = withBleedOf(document, settings.finishing);
        result.bleed = bleedOf(finishing);
        checkPageSizes(source, result.plan);
        const PrintedSheet sheet =
            sheetSize(source, result.plan, settings.paper, cutRoomOf(finishing), settings.up);
        result.paperWidth = sheet.width;
        result.paperHeight = sheet.height;
        result.cutting = sheet.cutting;
        // The sides are laid out as for a left-bound book: bound at the head, on the sheet
        // turned a quarter.
        const bool atHead = settings.binding.spine == plan::Spine::Top;
        const double frameWidth = atHead ? result.paperHeight : result.paperWidth;
        const double frameHeight = atHead ? result.paperWidth : result.paperHeight;
        // Each part's spine runs down its own frame: the whole frame's height, or its share
        // where the parts lie one above the other in it.
        const bool partsAlongWidth = sheet.cutting.across != atHead;
        checkMargins(finishing, result.paperWidth, result.paperHeight,
                     partsAlongWidth ? frameHeight : frameHeight / sheet.cutting.parts, file);

        // Every side laid out before any output is prepared: a page the settings leave no
        // room for is refused first.
        result.sides =
            sidesInOrder(result.plan.blocks, settings.duplex, settings.reverseBacks, settings.up);
        const QList<Side> &sides = result.sides;
        const SideLayout layout(result.plan, finishing, document.views, frameWidth, frameHeight,
                                result.cutting);
        result.creepFromAllowance = millimetres(layout.creepFromAllowance());
        const auto [backShiftX, backShiftY] = backShiftOf(settings, result);
        std::vector<SideJob> jobs;
        std::vector<std::vector<PlacedPage>> placements;
        jobs.reserve(size_t(sides.size()));
        placements.reserve(size_t(sides.size()));
        for (const Side &side : sides) {
            SideJob job;
            job.side = side;
            job.turn = side.back && turnsBacks(settings, result);
            if (side.back) {
                job.shiftX = backShiftX;
                job.shiftY = backShiftY;
            }
            result.backsTurned |= job.turn;
            job.blocks = int(result.plan.blocks.size());
            placements.push_back(layout.place(job));
            noteScales(placements.back(), document.views, result);
            jobs.push_back(std::move(job));
        }

        if (finishing.trim > 0)
            result.finishedEdges =
                finishedEdgesOf(jobs, placements, layout, frameWidth, frameHeight, atHead);
        adviseSpine(source, settings, result);
        const QStringList extras = coverAndCase(source, settings, result);

        // Drawing thousands of annotations into their pages takes a share of the time.
        const double drawing = document.needsFlattening() ? 0.2 : 0;
        document.makeForms([&](double fraction) {
            checkCancelled(control, file);
            if (control.progress)
                control.progress(int(100 * drawing * fraction));
        });
        document.boxForms(bleedOf(finishing) > 0);
        result.files = partsOf(result.plan, settings.split, settings.up);
        output.prepare(int(result.files.size()), settings.split, extras);

        const int partCount = int(result.files.size());
        // Laying out is quick; writing, which compresses every stream, takes the time.
        const auto report = [&control, partCount, drawing](int part, double fraction) {
            if (control.progress)
                control.progress(
                    int(100 * (drawing + (1 - drawing) * (part + fraction) / partCount)));
        };
        SheetWriter writer(document, result.plan, finishing, layout, frameWidth, frameHeight);
        QPDFObjectHandle trailer = document.pdf.getTrailer();
        result.written = control.rewrite
            ? WayWritten()
            : appendable(document, partCount == 1 && usesEveryPage(source, book.pages));
        size_t next = 0;
        for (int part = 0; part < partCount; ++part) {
            WrittenFile &written = result.files[part];
            written.path = output.name(part);
            guarded(file, [&] {
                QPDFObjectHandle pagesNode;
                const QPDFObjectHandle catalog = writer.catalog(pagesNode);
                std::vector<QPDFObjectHandle> kids;
                for (; next < jobs.size() &&
                     jobs[next].side.block < written.firstBlock + written.blockCount;
                     ++next) {
                    checkCancelled(control, file);
                    kids.push_back(writer.side(jobs[next], placements[next], pagesNode));
                }
                report(part, 0.1);
                pagesNode.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(kids.size())));
                pagesNode.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
                trailer.replaceKey("/Root", catalog);
            });
            ByteSink &sink = output.begin(part);
            // A writer that reports progress counts the objects first: only for a watcher.
            const bool watched = control.progress || control.cancelled != nullptr;
            const std::function<void(int)> progress = watched
                ? std::function<void(int)>([&](int percent) {
                      checkCancelled(control, file);
                      report(part, 0.1 + 0.9 * percent / 100);
                  })
                : std::function<void(int)>();
            writePart(document, result.written, sink, progress);
            // Damage that only reading the streams finds shows while writing them.
            document.collectWarnings();
            sink.finish();
        }
        writeCoverAndCase(document, writer, result, partCount, output, control.caseWords);
        checkCancelled(control, file);
        output.commit();
        if (finishing.collation)
            result.collationRestartsEvery = writer.collationRestartsEvery();
        result.findings = source.findings();
        return result;
    }

} // namespace

Result impose(Source &source, const Settings &settings, Output &output, const Control &control)
{
    // Whatever the layout came to, what it added to the document goes back.
    const auto giveBack = qScopeGuard([&source] { source.document().pool.giveBack(); });
    return guarded(source.name(), [&] { return imposed(source, settings, output, control); });
}

} // namespace impose
