#include "after_battle.h"

#include "shared_procedures.h"

#include <utility>

namespace {
std::function<void()>& afterBattle() {
    static std::function<void()> procedure;
    return procedure;
}
} // namespace

void setAfterBattle(std::function<void()> procedure) {
    afterBattle() = std::move(procedure);
}

void After_Battle() {
    // A copy: the procedure may open the ending, and the ending may register anew.
    if (std::function<void()> procedure = afterBattle()) procedure();
}
