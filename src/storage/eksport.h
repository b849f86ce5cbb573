// One player's progress as one file, to carry between computers:
// <name>.trezalia, UTF-8 text, LF line ends:
//   trezalia-postepy<TAB>2
//   imie<TAB><the player's name>
//   godlo<TAB><a flag's name, "-" for none>
//   ostatnio<TAB><last played, YYYY-MM-DD HH:MM:SS, "-" never>
// (version 1, read too, has no "ostatnio" line; a game of version 1 refuses
// version 2 as a later version's file).
//   pamiec<TAB><N>        then the N lines of the player's pamiec.tsv
//   wyniki<TAB><M>        then the M lines of the player's wyniki.tsv
//   koniec
// A file cut short, of a later version or not ours is refused whole.
#pragma once

#include <string>
#include <vector>

#include "storage/gracze.h"
#include "storage/pamiec.h"

extern const char *const NAGLOWEK_EKSPORTU;

// What a file carries.
struct Przenosiny {
  std::string imie, godlo;
  std::string pamiec;    // the memory file's text, its header first ("" none)
  std::string wyniki;    // the results file's text, its header first ("" none)
  std::string ostatnio = "";  // last played, "" not known
};

// Why a file was not loaded, for the screen's words.
enum Odmowa {
  ODMOWA_NIE_NASZ,    // not a progress file of this program (or empty)
  ODMOWA_POZNIEJSZY,  // of a later version of the game
  ODMOWA_USZKODZONY,  // cut short or edited
  ODMOWA_ZA_DUZO,     // a new player, and there are 40 already
  ODMOWA_BLAD,        // not read or not written (the note says why)
  ODMOWA_JEST_GRACZ,  // a player of the file's name is here: whose is it?
  ODMOWA_ZA_DUZY,     // the player's memory would grow past what it may hold
};

// What a load did.
struct Wczytanie {
  std::string kto;   // the player's name (for ODMOWA_JEST_GRACZ: the one here)
  bool nowy = false; // a player made for it
  int karty = 0;     // flags whose card came in (new, or answered later)
  int wyniki = 0;    // results lines added
  // What the file carries, known once it is read whole (for the question
  // of ODMOWA_JEST_GRACZ too): its player's name, cards and results lines.
  std::string z_pliku;
  int karty_w_pliku = 0, wyniki_w_pliku = 0;
};

std::string tekst_eksportu(const Przenosiny &p);
// False with a note (in English, for standard error) and the reason for a
// file that is damaged (a flag's line of its memory too), of a later
// version or not ours, or whose memory or results are not this program's.
bool z_tekstu_eksportu(const std::string &tekst, Przenosiny &p, std::string &uwaga, Odmowa *powod = nullptr);

// The file's name for a player: the name with the characters a file name
// cannot hold put as '_', a name Windows keeps for a device (CON, NUL,
// COM1...) given a '_', and ".trezalia".
std::string nazwa_eksportu(const std::string &imie);

// Writes one player's files (the folder's memory and results) as a file in
// `do_folderu`, in one step, under the first free name of nazwa_eksportu,
// "Ala (2).trezalia" and on: never over a file there. `plik`: the path
// written.
bool zapisz_postepy(const Gracz &g, const std::string &folder, const std::string &do_folderu, std::string &plik,
                    std::string &uwaga);

// Every player's progress as files in `do_folderu`, one a player, as
// zapisz_postepy writes them. `pliki`: the paths written; false with a
// note about the first player not written (the others are still written).
bool zapisz_postepy_wszystkich(const std::string &dane, const std::string &do_folderu, std::vector<std::string> &pliki,
                               std::string &uwaga);

// Loads a file into the data folder, checked whole first, then applied
// whole or not at all: into the player `do_gracza` (ignoring case; made
// when there is none), or with no `do_gracza` into a new player of the
// file's name, refused (ODMOWA_JEST_GRACZ) when a player has that name: the
// game asks whose it is. The memory merged card by card (per flag the card
// seen last), lines it does not understand kept once, the results lines
// added once, the last game the later one. False with a note and the
// reason, nothing merged.
bool wczytaj_postepy(const std::string &plik, const std::string &dane, Wczytanie &w, std::string &uwaga,
                     Odmowa *powod = nullptr, const std::string &do_gracza = "");
