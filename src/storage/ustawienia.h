// The game's settings, each a small file of its own: for the computer at
// the top of the data folder, for a player in the player's folder
// (gracze/<id>/). The language chosen is jezyk.txt ("pl", "uk" or "en" and
// a line break). A player's own choice is asked for first, then the
// computer's (wybierz_jezyk). The countries' Polish names shown under the
// others' is nazwy_pl.txt ("tak" or "nie"), asked for in the same order
// (wybierz_nazwy_polskie).
#pragma once

#include <string>

// The code kept for the player `id` ("": the computer), or "" when none is
// (no file, or not one of ours: then the next choice counts).
std::string wczytaj_jezyk(const std::string &id);

// Keeps a code for the player `id` ("": the computer): written whole to a
// file of its own, flushed and renamed over the old one, so a crash leaves
// the old choice or the new. A problem gives one note (uwaga_ustawien) and
// the game goes on.
void zapisz_jezyk(const std::string &id, const std::string &kod);

// The Polish names' choice, "tak", "nie" or "" for none, kept the same way.
std::string wczytaj_nazwy_polskie(const std::string &id);
void zapisz_nazwy_polskie(const std::string &id, bool tak);
