#pragma once
// What the talks of the seven towns share.
//
// A talk ("t") answers the one cell north of the character. A town's file in quests/towns/
// answers its own letters first, each with its quest conditions in the order the quest needs
// them, and returns false for anything it leaves alone; the shared entries then answer: the
// banker, the innkeeper, the apothecary, the ordinary door "G" and the exit vortex "V".
//
//     bool dalmuthAnswers(TownScreen& town, char letter) {
//         if (letter == '5' && G.QuestItem == stages::dalmuth::Egg) { ... return true; }
//         return false;
//     }
//     setTownQuestHooks("Dalmuth", {.talk = [](TownScreen& t) { return talkInTown(t, dalmuthAnswers); }});
//
// Inside an entry: town.say(line) appends a log line; enterStage() moves the quest on and
// shows the pictures of the new stage; setTalkCell() and setCell() edit the map, then
// town.Draw_Position() redraws; startQuestFight() begins a scripted fight; awardTalisman()
// gives the town's reward.
#include "map/town_screen.h"

#include <string>

// The letters a town answers before the shared entries; true when it answered the letter.
using TownAnswers = bool (*)(TownScreen& town, char letter);

// The whole answer of a talk: the town's own entries, then the shared ones, then (but not
// after the exit vortex) the tail's new random seed where the town takes one. False when the
// town was left through its vortex.
bool talkInTown(TownScreen& town, TownAnswers own);

// The letter of the cell north of the character; '\0' outside the map.
char talkLetter();
// Writes the cell north of the character.
void setTalkCell(char letter);

// QuestItem becomes `stage`, and the town's item pictures become those its table lists for
// the stage (TownData::restores: what the character carries then), as a continued game
// shows them.
void enterStage(TownScreen& town, const char* stage);

// A scripted fight against `enemy` (its catalogue name): no map cell to clear afterwards.
// A `deadlier` above 0 forces the enemy's introduction.
void startQuestFight(const char* enemy, int deadlier = 0);

// The town's talisman: the award line, the town's last stage, its flag, the exit vortex on
// the start cell, and the picture on the status sheet.
void awardTalisman(TownScreen& town, const std::string& line, const char* lastStage);
