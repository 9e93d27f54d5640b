// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose against a plain rewrite of the same file by qpdf (`qpdf IN OUT`), the
// floor for any program that reads and writes every page: time and peak memory, the two
// run in turn, median of five, on a document of 4095 small pages and on a long text in
// embedded fonts.

#include "fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <chrono>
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
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) { // anything but a plain exit 0
        std::fprintf(stderr, "bench_impose: %s failed\n", command.front().c_str());
        std::exit(1);
    }
    return { std::chrono::duration<double>(end - start).count(), usage.ru_maxrss };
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
    const std::array<Case, 2> cases { {
        { "4095 small pages", data.filePath(QStringLiteral("pages-4095.pdf")) },
        { "text in embedded fonts", data.filePath(QStringLiteral("text-600.pdf")) },
    } };
    if (!QFileInfo::exists(cases[0].file) && !fixtures::writeNumbered(cases[0].file, 4095))
        return 1;
    if (!QFileInfo::exists(cases[1].file) && !fixtures::writeText(cases[1].file, 600))
        return 1;

    constexpr int rounds = 5;
    const std::string rewritten = data.filePath(QStringLiteral("rewritten.pdf")).toStdString();
    const std::string imposed = data.filePath(QStringLiteral("imposed.pdf")).toStdString();
    double worstTime = 0;
    double worstMemory = 0;
    std::printf("%-24s %9s %9s %7s %11s %11s %7s\n", "document", "impose s", "qpdf s", "ratio",
                "impose MiB", "qpdf MiB", "ratio");
    for (const Case &c : cases) {
        const std::string in = c.file.toStdString();
        std::vector<double> imposeTimes;
        std::vector<double> floorTimes;
        std::vector<long> imposePeaks;
        std::vector<long> floorPeaks;
        for (int round = 0; round < rounds; ++round) {
            const Sample floor = measure({ "qpdf", in, rewritten });
            const Sample ours = measure({ impose, "-q", in, "-o", imposed });
            floorTimes.push_back(floor.seconds);
            floorPeaks.push_back(floor.peakKiB);
            imposeTimes.push_back(ours.seconds);
            imposePeaks.push_back(ours.peakKiB);
        }
        const double timeRatio = median(imposeTimes) / median(floorTimes);
        const double memoryRatio = double(median(imposePeaks)) / double(median(floorPeaks));
        worstTime = std::max(worstTime, timeRatio);
        worstMemory = std::max(worstMemory, memoryRatio);
        std::printf("%-24s %9.3f %9.3f %6.2fx %11.1f %11.1f %6.2fx\n", c.name, median(imposeTimes),
                    median(floorTimes), timeRatio, double(median(imposePeaks)) / 1024,
                    double(median(floorPeaks)) / 1024, memoryRatio);
    }
    const double sizeRatio = double(QFileInfo(QString::fromStdString(imposed)).size()) /
        double(QFileInfo(cases[1].file).size());
    std::printf("imposed text: %.2fx the size of its source (bound 1.25x)\n", sizeRatio);
    std::printf("worst: %.2fx the rewrite's time, %.2fx its peak memory (bound 2x, aim 1.5x)\n",
                worstTime, worstMemory);
    return 0;
}
