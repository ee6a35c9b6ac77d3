#pragma once
// Ends the program at the first paint of a window titled "Varnholm".
#include <QApplication>
#include <QEvent>
#include <QWidget>

class QuitAtFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window()->windowTitle() == "Varnholm") QCoreApplication::exit(0);
        }
        return false;
    }
};
