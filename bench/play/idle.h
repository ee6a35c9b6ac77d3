#pragma once
// What the idle benchmarks measure of a program standing still: its resident memory and the
// CPU time the event loop takes over a span of wall time.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/resource.h>

inline long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

inline double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Lets the event loop run for ms of wall time.
inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the program settle for two seconds (first paints, fonts, the first ticks), then lets
// the event loop run for ms of wall time and prints one line:
// "<mode> rss_kb=<resident set> cpu_ms=<user+system time> wall_ms=<...>".
// callgrind counts the measured span alone by its function's name: --toggle-collect='*idleSpan*'.
[[gnu::noinline]] inline void idleSpan(const char* mode, int ms) {
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuMs();
    runFor(ms);
    std::printf("%s rss_kb=%ld cpu_ms=%.0f wall_ms=%lld\n", mode, residentKb(), cpuMs() - cpuBefore,
                static_cast<long long>(wall.elapsed()));
}

inline void idle(const char* mode, int ms) {
    runFor(2000);
    idleSpan(mode, ms);
}
