#pragma once
// The 21 map monsters: their letters, names, pictures and the classes the placer draws from.
#include <string>

// "Big Lizard" for 'a' ... "Wizard" for 'u'; nullptr for any letter that is no map monster.
const char* monsterName(char letter);
inline bool isMonsterLetter(char letter) {
    return monsterName(letter) != nullptr;
}
// The monster's 32-pixel map picture ("Imgblizard" ...); nullptr for other letters.
const char* monsterPicture(char letter);

// The letters of a Difficulty class ("Easy" -> "abc"); nullptr when it names no class.
// The class is compared exactly.
const char* monsterClass(const std::string& difficulty);

inline bool isGroundLetter(char letter) {
    return letter >= 'A' && letter <= 'D';
}

// The encounter check, after every step: a monster beside the character starts a battle.
void Check_For_Enemies();
// Places one monster of the class Difficulty names on a random ground cell.
void Add_Enemy();

// How many cells Add_Enemy can place a monster on now: ground in Map rows 1 to 35 within the
// width of row 1.
int freeGroundCells();
