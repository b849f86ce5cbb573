// The game's learning memory (program-wide: pamiec, niezapisane): read
// again when the menu is composed, every answer of the quiz, the test and
// Powtórka noted in it, saved with one note for a problem.
#pragma once

#include <string>

// The memory read again from the file (another copy may have saved), with
// this copy's answers not yet saved laid over it; with no file (the folder
// deleted while the game ran) the memory stays, to be saved whole.
void odswiez_pamiec();

// One answer given in the quiz, the test or Powtórka, noted in the memory;
// it waits in niezapisane for the next save.
void zapamietaj(const std::string &nazwa, bool dobrze);

// Saves the answers waiting: Powtórka after each answer, the quiz and the
// test when a game ends or is left (after its result, so that one problem
// with the folder gives one note). A failure is one note; the answers wait
// for the next save.
void zachowaj_pamiec();
