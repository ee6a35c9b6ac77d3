#pragma once
// Starts a game through the title screen as the benchmarks play it: the Supreme Wizard named
// "Bench", every message box answered with OK. The screens must be registered.
#include "platform/dialogs.h"
#include "platform/screens.h"

inline void startBenchGame() {
    auto& boxes = static_cast<platform::ScriptedDialogs&>(platform::dialogs());
    boxes.acceptUnscriptedMessages = true;
    boxes.input("Bench");
    platform::Form& title = platform::screen("Introduction");
    title.show();
    title.button("Command1").click();
    title.button("cmdstart").click();
}
