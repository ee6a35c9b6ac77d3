#pragma once
// Every screen of the game laid out in real windows (offscreen) with the real fonts, for the
// tests that look at the screens as the player sees them: captions that fit their controls,
// controls that lie clear of one another.
#include "platform/qt/run.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The seventeen screens in the order they are loaded; the title screen last, as its load
// starts a game afresh.
const std::vector<const char*>& everyScreen();

// The name of the screen a widget belongs to ("Status"), and the widget's own ("Status lblhp").
std::string screenOf(const QWidget* w);
std::string nameOf(const QWidget* w);

// The windows of the loaded screens, in no particular order.
std::vector<QWidget*> screenWindows();

// The widgets of a window's controls: buttons, labels, pictures, text and list boxes, options.
std::vector<QWidget*> controlWidgets(QWidget* window);

class LaidOutScreens : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Loads every screen from the game state as it stands; the battle and the Underworld as
    // though entered from Dalmuth.
    void loadEveryScreen();
    // Forgets every screen: the next load lays each one out afresh.
    void remakeScreens();
    std::unique_ptr<platform::QtSession> session;
};
