// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares how fast two programs put their window on screen, and their resident memory
// then. Runs on an X display: it watches the root window for the first map of a window,
// starting each program in turn.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Starts a program in a child process, takes the time until a window is mapped directly under the
// X root window, then reads the child's resident memory and ends it. main has to ask for the
// root's events before the first start, since startOnce waits for them on that one connection. The
// two programs take turns, each ended before the next begins. Both fields of a Sample begin at -1,
// and a time still negative tells main that no map was seen.
struct Sample
{
    double ms;
    long rssKiB;
};

// The figure comes from the VmRSS line the kernel writes for the process; -1 where the file or
// that line is not there, as for a process that has already ended.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // strtol skips the blanks after the six characters of the label and stops at the unit:
        // "VmRSS:  51200 kB" gives 51200.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Blocks until a map arrives, dropping other events on the way; false once the connection fails,
// when xcb returns null.
bool waitForMap(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // The top bit marks an event another client sent; masked off, such a map counts too.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped)
            return true;
    }
    return false;
}

Sample startOnce(xcb_connection_t *connection, const char *program)
{
    // Taken before the fork, so that creating the process and loading the program count as
    // start-up.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Keep the table readable: the programs' own messages go nowhere.
        if (std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(program, program, static_cast<char *>(nullptr));
        // Reached only where execl failed. _exit leaves alone the exit handlers and the output
        // buffers the child copied from its parent.
        _exit(127);
    }
    Sample sample { -1, -1 };
    if (waitForMap(connection)) {
        // Read before the pause below, so that its 300 ms stay out of the figure.
        sample.ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Give the first frame time to be painted before reading the memory.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sample.rssKiB = residentKiB(pid);
    }
    kill(pid, SIGTERM);
    // Reaps the child and holds the next start back until this program is gone.
    waitpid(pid, nullptr, 0);
    return sample;
}

// With an even count this is the upper of the two middle values: index 2 of 4. At least one value
// is needed.
template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM YARDSTICK REPETITIONS\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // xcb only buffers requests; the server must have this one before a program starts, or its map
    // could go unreported.
    xcb_flush(connection);

    const int repetitions = std::atoi(argv[3]);
    std::vector<double> programMs;
    std::vector<double> yardstickMs;
    std::vector<long> programKiB;
    std::vector<long> yardstickKiB;
    startOnce(connection, argv[1]); // warm the file cache for both
    startOnce(connection, argv[2]);
    for (int i = 0; i < repetitions; ++i) {
        const Sample p = startOnce(connection, argv[1]);
        const Sample y = startOnce(connection, argv[2]);
        if (p.ms < 0 || y.ms < 0) {
            std::fprintf(stderr, "a program did not show its window\n");
            return 1;
        }
        programMs.push_back(p.ms);
        programKiB.push_back(p.rssKiB);
        yardstickMs.push_back(y.ms);
        yardstickKiB.push_back(y.rssKiB);
    }
    xcb_disconnect(connection);

    std::printf("%-22s %10s %10s\n", "start-up", "to window", "resident");
    std::printf("%-22s %7.1f ms %7ld KiB\n", "lagomat", median(programMs), median(programKiB));
    std::printf("%-22s %7.1f ms %7ld KiB\n", "empty 450x200 QWidget", median(yardstickMs),
                median(yardstickKiB));
    // The memory medians are whole numbers, hence the casts: 90000 / 60000 would otherwise give 1,
    // not 1.50.
    std::printf("ratio                  %9.2f× %9.2f×\n", median(programMs) / median(yardstickMs),
                double(median(programKiB)) / double(median(yardstickKiB)));
    return 0;
}
