// One player's progress as one file, to carry between computers:
// <name>.trezalia, UTF-8 text, LF line ends:
//   trezalia-postepy<TAB>1
//   imie<TAB><the player's name>
//   godlo<TAB><a flag's name, "-" for none>
//   pamiec<TAB><N>        then the N lines of the player's pamiec.tsv
//   wyniki<TAB><M>        then the M lines of the player's wyniki.tsv
//   koniec
// A file cut short, of a later version or not ours is refused whole.
#pragma once

#include <string>

#include "storage/gracze.h"
#include "storage/pamiec.h"

extern const char *const NAGLOWEK_EKSPORTU;

// What a file carries.
struct Przenosiny {
  std::string imie, godlo;
  std::string pamiec;  // the memory file's text, its header first ("" none)
  std::string wyniki;  // the results file's text, its header first ("" none)
};

// Why a file was not loaded, for the screen's words.
enum Odmowa {
  ODMOWA_NIE_NASZ,    // not a progress file of this program (or empty)
  ODMOWA_POZNIEJSZY,  // of a later version of the game
  ODMOWA_USZKODZONY,  // cut short or edited
  ODMOWA_ZA_DUZO,     // a new player, and there are 40 already
  ODMOWA_BLAD,        // not read or not written (the note says why)
};

std::string tekst_eksportu(const Przenosiny &p);
// False with a note (in English, for standard error) and the reason for a
// file that is damaged, of a later version or not ours, or whose memory or
// results are not this program's.
bool z_tekstu_eksportu(const std::string &tekst, Przenosiny &p, std::string &uwaga, Odmowa *powod = nullptr);

// The file's name for a player: the name with the characters a file name
// cannot hold put as '_', and ".trezalia".
std::string nazwa_eksportu(const std::string &imie);

// Writes one player's files (the folder's memory and results) as a file.
bool zapisz_postepy(const Gracz &g, const std::string &folder, const std::string &plik, std::string &uwaga);

// Loads a file into the data folder: into the player of its name (ignoring
// case), made first when there is none; the memory merged card by card (per
// flag the card seen last), the results lines added once. `kto`: the
// player's name. False with a note and the reason, nothing merged.
bool wczytaj_postepy(const std::string &plik, const std::string &dane, std::string &kto, std::string &uwaga,
                     Odmowa *powod = nullptr);
