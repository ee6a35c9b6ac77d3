#pragma once
// The weight man of Tyrolia and Ogrin: five seconds of pushes on the keypad 8 key for
// 7500 coins, every ten pushes (rounded half to even) a point of Strength.
//
// A town with a weight man calls offerWeightTraining() from its weight man's letter and
// registers the other two as its hooks:
//     {.talk = ..., .weightTick = endWeightTraining, .keyUp = countPush}
#include "map/town_screen.h"

// The weight man's talk. While a training runs he offers nothing more.
void offerWeightTraining(TownScreen& town);
// A key released on the town (Form_KeyUp): during a training, keypad 8 counts a push.
void countPush(TownScreen& town, int keyCode, int shift);
// tmrweight's tick: the training's end and its gain.
void endWeightTraining(TownScreen& town);
