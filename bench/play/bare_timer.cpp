// The yardstick for a town standing idle: a bare Qt Widgets window of the town's size whose
// one-second timer sets one label, as a play clock would.
//   bench_bare_timer SECONDS
// prints one line: "bare_timer rss_kb=<resident set> cpu_ms=<user+system time> wall_ms=<...>".
#include "idle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int ms = (argc > 1 ? std::atoi(argv[1]) : 10) * 1000;
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Overworld");
    auto* canvas = new QWidget;
    canvas->setFixedSize(441, 393);
    auto* clock = new QLabel("0 seconds", canvas);
    clock->resize(137, 41);
    w.setCentralWidget(canvas);
    w.show();
    int seconds = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { clock->setText(QString::number(++seconds) + " seconds"); });
    tick.start(1000);
    idle("bare_timer", ms);
    return 0;
}
