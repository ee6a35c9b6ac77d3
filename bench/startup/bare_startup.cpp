// Process start to the first paint of a bare Qt Widgets window of the title screen's size
// with a label and a button, built the same way as the game: the yardstick.
#include "first_paint.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitAtFirstPaint quitter;
    app.installEventFilter(&quitter);
    QMainWindow w;
    w.setWindowTitle("Varnholm");
    auto* canvas = new QWidget;
    canvas->setFixedSize(594, 179);
    new QLabel("Welcome, Traveler", canvas);
    auto* b = new QPushButton("Quit", canvas);
    b->move(112, 96);
    w.setCentralWidget(canvas);
    w.show();
    return app.exec();
}
