/*
 * Holds the ten gods in a function-local static array that is built on the first call and returned
 * by reference, so every caller shares one table and the indices never shift. Each entry pairs the
 * capitalised name the test compares against, a picture key made of "img" and the name's first
 * letter, and the sentence the temple speaks.
 */
#include "gods.h"

const std::array<God, 10>& GodSymbols() {
    // Entries are sorted by name, so a god's index is its alphabetical rank. An index chosen by
    // the test picks the matching name, picture and sentence together.
    static const std::array<God, 10> gods = {{
        {"AETHER", "imga", "This is the symbol of the goddess Aether. She controls the weather."},
        {"BOUATATML", "imgb", "This is the symbol of the goddess Bouatatml. She is ruler of the seas."},
        {"DETOPUAMER", "imgd",
         "This is the symbol of the god Detopuamer. Pray to him if you want to be successful, for he is the "
         "God of "
         "Prosperity."},
        {"FERYR", "imgf", "This is the symbol of the god Feryr. He has power over fire."},
        {"HILTPOAMTL", "imgh",
         "This is the symbol of the god Hiltpoamtl. He is all-knowing, and thus is the God of Knowledge."},
        {"OSIR", "imgo",
         "This is the symbol of the god Osir. Osir is the Ruler of the Gods, and more powerful than you can "
         "ever "
         "imagine."},
        {"PELOSITPR", "imgp",
         "This is the symbol of the god Pelositpr. Pelositpr is the God of the Underworld, better hope he "
         "lets you "
         "out!"},
        {"QUITALROP", "imgq",
         "This is the symbol of the god Quitalrop. Quitalrop is the God of Strength, you owe him for all the "
         "strength "
         "you have."},
        {"TARYN", "imgt",
         "This is the symbol of the goddess Taryn. No doubt you wil have to pray to her before you go fight "
         "Polyform!"},
        {"ZETHYMALR", "imgz",
         "This is the symbol of the god Zethymalr. He is responsible for all the different crafts that "
         "exist."},
    }};
    return gods;
}
