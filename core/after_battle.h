#pragma once
// After_Battle (shared_procedures.h) runs the procedure registered here: the quests register
// theirs at start (registerQuests), tests a stand-in. With none registered a won fight moves
// nothing further on.
#include <functional>

void setAfterBattle(std::function<void()> procedure);
