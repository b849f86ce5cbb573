// Notes about what the game keeps for the player, one short line each on
// standard error, and on Windows in the player's uwagi.txt too
// (pokaz_uwage). The results file and the learning memory share a folder,
// so one problem there is told once: a note about the memory is left out
// when any note about kept files went out before in the same run.
#pragma once

#include <string>

// "trezalia: result not kept: <tekst>", for a result of a game: always.
void uwaga_wynikow(const std::string &tekst);
// The same line for the learning memory: only the first note of the run.
void uwaga_pamieci(const std::string &tekst);
// "trezalia: setting not kept: <tekst>" (the language, the Polish names):
// once a run.
void uwaga_ustawien(const std::string &tekst);
// "trezalia: <line>" for each line of a note on the learning memory that is
// no failure (lines kept, flags merged): each line once a run.
void wiesci_pamieci(const std::string &tekst);
// "trezalia: players not kept: <tekst>" for the players list: each
// different note once a run.
void uwaga_graczy(const std::string &tekst);
