// The game's settings kept for the computer: the language chosen, in
// jezyk.txt beside the results ("pl", "uk" or "en" and a line break).
// Kept for the computer until there are players; a player's own choice
// will be kept with the player and asked for here first.
#pragma once

#include <string>

// The code kept, or "" when none is (no file, or not one of ours: then the
// system's language counts).
std::string wczytaj_jezyk();

// Keeps a code: written whole to a file of its own, flushed and renamed over
// the old one, so a crash leaves the old choice or the new. A problem gives
// one note (uwaga_ustawien) and the game goes on.
void zapisz_jezyk(const std::string &kod);
