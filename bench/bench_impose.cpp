// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose against a plain rewrite of the same file by qpdf (`qpdf IN OUT`) and by
// MuPDF (`mutool clean IN OUT`, where it is installed), the floor for any program that
// reads and writes every page: processor time (user and system) and peak memory, each run
// in turn, median of five, on a document of 4095 small pages, on a long text in embedded
// fonts and on a book of photographs (which the imposer appends its sheets to); then lagomat-impose
// alone on 2000, 8000 and 32000 numbered pages, per page, to show that it grows linearly.

#include "fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double seconds = 0;
    long peakKiB = 0;
};

// Runs the command once; its wall time and its own peak resident memory.
Sample measure(std::vector<std::string> command)
{
    std::vector<char *> argv;
    argv.reserve(command.size() + 1);
    for (std::string &word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (status != 0) { // anything but a plain exit 0
        std::fprintf(stderr, "bench_impose: %s failed\n", command.front().c_str());
        std::exit(1);
    }
    // The processor's time, user and system: what the program costs, whatever else runs.
    const auto seconds = [](timeval time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return { seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss };
}

template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Case
{
    const char *name;
    QString file;
};

// The documents, each made unless an earlier run left it.
bool made(const std::array<Case, 3> &cases)
{
    const auto kept = [](const Case &c) { return QFileInfo::exists(c.file); };
    return (kept(cases[0]) || fixtures::writeNumbered(cases[0].file, 4095)) &&
        (kept(cases[1]) || fixtures::writeText(cases[1].file, 600)) &&
        (kept(cases[2]) || fixtures::writePhotographs(cases[2].file, 96, 400));
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_impose LAGOMAT_IMPOSE DATA_FOLDER\n");
        return 2;
    }
    const std::string impose = args.at(1).toStdString();
    const QDir data(args.at(2));
    if (!data.mkpath(QStringLiteral(".")))
        return 1;

    // Made once and kept in the folder for later runs.
    const std::array<Case, 3> cases { {
        { "4095 small pages", data.filePath(QStringLiteral("pages-4095.pdf")) },
        { "text in embedded fonts", data.filePath(QStringLiteral("text-600.pdf")) },
        { "96 photographs", data.filePath(QStringLiteral("photographs-96.pdf")) },
    } };
    if (!made(cases))
        return 1;

    constexpr int rounds = 5;
    const std::string rewritten = data.filePath(QStringLiteral("rewritten.pdf")).toStdString();
    const std::string imposed = data.filePath(QStringLiteral("imposed.pdf")).toStdString();
    const bool mupdf = !QStandardPaths::findExecutable(QStringLiteral("mutool")).isEmpty();
    if (!mupdf)
        std::printf("mutool not found (Debian: mupdf-tools): MuPDF's rewrite left out\n");
    // The median of five runs of a command: seconds and peak MiB.
    const auto medianOf = [](const std::vector<std::string> &command) {
        std::vector<double> times;
        std::vector<long> peaks;
        for (int round = 0; round < rounds; ++round) {
            const Sample sample = measure(command);
            times.push_back(sample.seconds);
            peaks.push_back(sample.peakKiB);
        }
        return std::make_pair(median(times), double(median(peaks)) / 1024);
    };
    double worstTime = 0;
    double worstMemory = 0;
    double worstMupdfTime = 0;
    double worstMupdfMemory = 0;
    std::printf("%-24s %8s %8s %8s %7s %7s %9s %9s %9s %7s %7s\n", "document", "impose s", "qpdf s",
                "MuPDF s", "÷qpdf", "÷MuPDF", "impose MiB", "qpdf MiB", "MuPDF MiB", "÷qpdf",
                "÷MuPDF");
    double textSize = 0;
    for (const Case &c : cases) {
        const std::string in = c.file.toStdString();
        const auto [floorTime, floorPeak] = medianOf({ "qpdf", in, rewritten });
        const auto [ourTime, ourPeak] = medianOf({ impose, "-q", in, "-o", imposed });
        const auto [mupdfTime, mupdfPeak] =
            mupdf ? medianOf({ "mutool", "clean", in, rewritten }) : std::make_pair(0.0, 0.0);
        worstTime = std::max(worstTime, ourTime / floorTime);
        worstMemory = std::max(worstMemory, ourPeak / floorPeak);
        if (mupdf) {
            worstMupdfTime = std::max(worstMupdfTime, ourTime / mupdfTime);
            worstMupdfMemory = std::max(worstMupdfMemory, ourPeak / mupdfPeak);
        }
        std::printf("%-24s %8.3f %8.3f %8.3f %6.2fx %6.2fx %9.1f %9.1f %9.1f %6.2fx %6.2fx\n",
                    c.name, ourTime, floorTime, mupdfTime, ourTime / floorTime,
                    mupdf ? ourTime / mupdfTime : 0.0, ourPeak, floorPeak, mupdfPeak,
                    ourPeak / floorPeak, mupdf ? ourPeak / mupdfPeak : 0.0);
        if (&c == &cases[1])
            textSize = double(QFileInfo(QString::fromStdString(imposed)).size());
    }
    const double sizeRatio = textSize / double(QFileInfo(cases[1].file).size());
    std::printf("imposed text: %.2fx the size of its source (bound 1.25x)\n", sizeRatio);
    std::printf("worst: %.2fx qpdf's rewrite in time, %.2fx in peak memory (bound 2x)\n", worstTime,
                worstMemory);
    if (mupdf)
        std::printf("worst: %.2fx MuPDF's rewrite in time, %.2fx in peak memory (aim 1.5x)\n",
                    worstMupdfTime, worstMupdfMemory);

    // Growth: the cost of a page stays the same however many there are.
    std::printf("%-24s %10s %12s %10s %12s\n", "numbered pages", "impose s", "ms a page",
                "peak MiB", "KiB a page");
    for (const int pages : { 2000, 8000, 32000 }) {
        const QString file = data.filePath(QStringLiteral("numbered-%1.pdf").arg(pages));
        if (!QFileInfo::exists(file) && !fixtures::writeNumbered(file, pages))
            return 1;
        const auto [time, peak] = medianOf({ impose, "-q", file.toStdString(), "-o", imposed });
        std::printf("%-24d %10.3f %12.4f %10.1f %12.2f\n", pages, time, 1000 * time / pages, peak,
                    1024 * peak / pages);
    }
    return 0;
}
