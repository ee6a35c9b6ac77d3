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
// town.Draw_Position() redraws; startFight({.enemy = "Wolf", .introduction = 6})
// (core/fight_start.h) begins a quest fight, whose win After_Battle's table turns into the
// next stage; awardTalisman() gives the town's reward. The engine has already emptied a log
// of seven entries or more, and counts the talk afterwards.
#include "map/town_screen.h"

#include <string>

// The letters a town answers before the shared entries; true when it answered the letter.
// The letter is '\0' when the cell north lies off the map.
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

// The town's talisman: the award line, the town's last stage, its flag, the exit vortex on
// the start cell (Dalmuth, Osgaloth and Ogrin redraw at once, the others at the next step),
// and the picture on the status sheet. Write the town's own map edits first.
void awardTalisman(TownScreen& town, const std::string& line, const char* lastStage);
