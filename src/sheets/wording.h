// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's words for what the imposing library reports: failures, the summary and
// the sides of the preview.

#include "imposer.h"
#include "printing.h"
#include "runs.h"
#include "testsheet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace sheets {

class Wording
{
    Q_DECLARE_TR_FUNCTIONS(Wording)

public:
    // What went wrong and what to do, for a message beside the preview.
    static QString failure(const impose::Failure &failure);
    // A setting the document refused, for beside the settings.
    static QString badSetting(const impose::Failure &failure);
    // A page list's item that is no page, or where it is empty none listed.
    static QString pageListRefused(const QString &item);
    // A saved setting that could not be used, and is back to its default.
    static QString savedSettingRefused(const QString &setting);
    // "A4, 297 x 210 mm", "296 x 210 mm, about A4", or only the size where it has no name.
    static QString paper(double width, double height);
    // The findings worth a warning above the preview; empty where there are none.
    static QString findings(const impose::Findings &findings, const QString &input);
    // The blocks, the paper and how to print, a paragraph each, as rich text.
    static QStringList summary(const QString &input, const impose::Settings &settings,
                               const impose::Result &result);
    // Its paragraphs.
    static QString blocksParagraph(const QString &input, const impose::Result &result);
    static QString paperParagraph(const impose::Settings &settings, const impose::Result &result);
    static QString printingParagraph(const impose::Settings &settings);
    static QString foldingParagraph(plan::Binding binding);
    static QString grainParagraph(const impose::Result &result);
    // Several blocks a sheet: how the printed sheets are cut apart.
    static QString cuttingParagraph(const impose::Result &result);
    static QStringList warningParagraphs(const impose::Result &result);
    // "Block 2 · sheet 3 · front", for each side of the imposed document in order.
    static QStringList sideLabels(const impose::Result &result);
    // A print fault, and what to do.
    static QString printFailure(const print::PrintFailure &failure);
    // How the sheets will print, for the print dialog.
    static QString printedHow(const impose::Settings &settings, double width, double height);
    // The duplex test sheet's words, naming the window's settings.
    static impose::TestSheetText testSheet();
    // Between the runs of a hand-fed block: what to do before the backs.
    // With `together` blocks a sheet, the group's from `block`.
    static QString feedBack(const impose::Settings &settings, int block, int sheets,
                            int together = 1);
    // The question once a run that pauses is sent.
    static QString afterRun(const impose::Settings &settings, const print::Run &run);
    // A run's job as the print queue shows it: the document's name and which run it is.
    static QString jobTitle(const QString &document, const print::Run &run);
    static QString testSheetTitle();

    // The block's size, the cover's and the case's measures, each a line; the figures are
    // the command line's.
    static QStringList coveringNumbers(const impose::Result &result);
    // "16 leaves of paper and the thread of 2 sewn sections"
    static QString thicknessOf(const impose::Result &result);
    // How to print the cover and what the case's template takes.
    static QStringList coveringParagraphs(const impose::Settings &settings,
                                          const impose::Result &result);
    // "148.0 × 210.0 mm", and in inches after it.
    static QString measure(double width, double height, bool inches);
    static impose::CaseWords caseWords();
    static QString coverTitle(const QString &document);
    static QString caseTitle(const QString &document);
};

} // namespace sheets
