// The game's learning memory (program-wide: pamiec, niezapisane): read
// again when the menu is composed, every answer of the quiz, the test and
// Powtórka noted in it, saved with one note for a problem.
#pragma once

#include <string>

#include "storage/gracze.h"
#include "storage/pamiec.h"

// Learning memory: every flag's box and due day as last read or saved,
// with this run's answers not yet saved laid over it
extern Pamiec pamiec;
extern std::vector<Odpowiedz> niezapisane;  // answers waiting for a save that failed

// Who plays: the player chosen on "Kto gra?", by --gracz or the only one;
// id "" with no players (the files at the top of the data folder)
extern Gracz gracz;

// The folder of the player's files: the data folder's top with no player,
// else the player's own. With no player while another copy of the game
// named the first one, the top files are that player's now: it plays on
// as that player. With no player while the list cannot be read, a folder
// apart (FOLDER_BEZ_LISTY), kept so until a player is chosen.
std::string folder_plikow();

// Another player plays: what the one before left waiting is saved, the new
// one's memory read, the language and the Polish names' choice read again
// (the player's own first). The moment is noted in the players list at the
// player's first answer (zapamietaj), not here.
void graj_jako(const Gracz &g);

// The memory read again from the file (another copy may have saved), with
// this copy's answers not yet saved laid over it; with no file (the folder
// deleted while the game ran) the memory stays, to be saved whole.
void odswiez_pamiec();

// One answer given in the quiz, the test or Powtórka, noted in the memory
// (a wrong one with the name chosen in its place); it waits in niezapisane
// for the next save. The first of a player's turn notes the moment the
// player played in the players list.
void zapamietaj(const std::string &nazwa, bool dobrze, const std::string &wybrana = "");

// Saves the answers waiting after each answer, once its feedback shows: a
// crash loses at most the answer being saved. A failure gives no note here:
// the answers wait, and the game's end tells (zachowaj_pamiec).
void zachowaj_odpowiedz();

// Saves the answers waiting when a game ends or is left (after its result,
// so that one problem with the folder gives one note). A failure is one
// note; the answers wait for the next save.
void zachowaj_pamiec();
