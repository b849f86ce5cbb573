// The players of one computer, each with files of their own. The list is
// gracze.tsv in the data folder, UTF-8, after the header
// "trezalia-gracze<TAB>1", a line a player:
//   id <TAB> name <TAB> emblem <TAB> created YYYY-MM-DD <TAB> last played
// id: digits, the player's folder gracze/<id>/ (the results file and
// pamiec.tsv); emblem: a flag's name as in the lists, "-" for none; last
// played: "YYYY-MM-DD HH:MM:SS", "-" before the first game. A BOM and CR LF
// are read as if absent. A file that is not ours, of a later version or
// with a line this reader does not take is never written: the players it
// holds are shown, and changes wait until someone mends it.
// With no list the files at the top of the data folder are the one
// player's, as before players came; the first player named takes them.
#pragma once

#include <string>
#include <vector>

#include "storage/pamiec.h"

extern const char *const NAGLOWEK_GRACZY;
extern const char *const PLIK_GRACZY;
constexpr int NAJWIECEJ_GRACZY = 40;
constexpr int DLUGOSC_IMIENIA = 20;  // characters

struct Gracz {
  std::string id;
  std::string imie;
  std::string godlo;      // a flag's name, "" for none
  std::string utworzony;  // YYYY-MM-DD
  std::string ostatnio;   // YYYY-MM-DD HH:MM:SS, "" never played
};

// --- Names ---

enum Imie { IMIE_DOBRE, IMIE_PUSTE, IMIE_ZA_DLUGIE, IMIE_ZLE_ZNAKI, IMIE_ZAJETE };

// The name without the spaces around it.
std::string przytnij(const std::string &imie);
// Characters (code points) of UTF-8 text; -1 when it is not valid UTF-8.
int znakow(const std::string &tekst);
// The code points themselves; false when it is not valid UTF-8.
bool kody_znakow(const std::string &tekst, std::vector<unsigned> &z);
// The text in small letters (Latin with the Polish letters, Cyrillic), to
// compare names ignoring case.
std::string male_litery(const std::string &tekst);
// Whether a name (as typed; the spaces around it do not count) may be a
// player's: 1 to DLUGOSC_IMIENIA characters, no control characters, not
// another player's name ignoring case (the player `pomin` aside: a rename).
Imie sprawdz_imie(const std::string &imie, const std::vector<Gracz> &gracze, const std::string &pomin = "");

// --- The list's text ---

std::string linia_gracza(const Gracz &g);
// A line (without its line break) read back; false for a line that is not
// a whole, well-formed player.
bool z_linii_gracza(const std::string &linia, Gracz &g);
// The players of a file's text, in its order. False when the header is not
// this one (not ours, or a later version). `zlych`: lines not taken (not
// well-formed, an id or a name a line before took, past NAJWIECEJ_GRACZY).
bool z_tekstu_graczy(const std::string &tekst, std::vector<Gracz> &gracze, int &zlych);
std::string tekst_graczy(const std::vector<Gracz> &gracze);
// An id no player of the list has: one past the largest.
std::string nowe_id(const std::vector<Gracz> &gracze);
// The player played last (the latest last played; of equals the first), -1
// for none.
int ostatni_gracz(const std::vector<Gracz> &gracze);
// The player of a name, ignoring case; -1 for none.
int gracz_o_imieniu(const std::vector<Gracz> &gracze, const std::string &imie);

// --- In the data folder ---

// A player's folder: the data folder itself for no player (id "").
std::string folder_gracza_w(const std::string &dane, const std::string &id);

struct ListaGraczy {
  std::vector<Gracz> gracze;
  bool zapisywalna = true;  // false: the file is left as it is
  // A list is there but the game can use none of it (unreadable, not ours,
  // a later version, no line taken): no player of it plays.
  bool nieczytelna = false;
  std::string uwaga;        // what is wrong with it, for one note
};
ListaGraczy wczytaj_graczy(const std::string &dane);

// Where the files of a game with no player go while the list is
// unreadable (FOLDER_BEZ_LISTY in the data folder): apart from every
// player's, and never merged into one by the game.
extern const char *const FOLDER_BEZ_LISTY;

// What a change of the list gives.
enum Zmiana { ZMIANA_ZROBIONA, ZMIANA_ZLE_IMIE, ZMIANA_ZA_DUZO, ZMIANA_NIE_MA, ZMIANA_BLAD };

// Adds a player (g.imie, g.godlo; id and day made here) under the lock,
// the list read again. The first player of the data folder takes the files
// at its top into its folder. ZMIANA_ZLE_IMIE: `imie` says why.
Zmiana dodaj_gracza(const std::string &dane, Gracz &g, Imie &imie, std::string &uwaga);
// A new name or emblem for the player g.id.
Zmiana zmien_gracza(const std::string &dane, const Gracz &g, Imie &imie, std::string &uwaga);
// Takes the player off the list; the folder goes to usunieci/<id> (a name
// not taken), never deleted, with the player's line of the list in it
// (PLIK_USUNIETEGO, the list's format), so that it is known whose it is.
Zmiana usun_gracza(const std::string &dane, const std::string &id, std::string &uwaga);

extern const char *const PLIK_USUNIETEGO;
// A removed player: the folder's name under usunieci/ and the player as
// its line holds it (a folder removed before names were kept: the name ""
// and the id its folder's).
struct Usuniety {
  std::string folder;
  Gracz gracz;
};
std::vector<Usuniety> usunieci_gracze(const std::string &dane);
// A removed player back on the list, with the folder: the old id when it
// is free, else a new one; the name checked as a new player's (`imie`
// tells why not; a folder with no name kept takes `imie_bez_nazwy`).
Zmiana przywroc_gracza(const std::string &dane, const std::string &folder, const std::string &imie_bez_nazwy,
                       Imie &imie, std::string &uwaga);
// Notes the moment a player started to play.
Zmiana zagral(const std::string &dane, const std::string &id, const std::string &kiedy, std::string &uwaga);

// The files at the top of the data folder (left by a game that played on
// without a player meanwhile, or by a move cut short) brought into the
// first player's folder: moved when it has none, else merged (the memory
// card by card, the results lines added once) and then removed. False
// with a note for what could not be brought; it stays where it was.
bool przygarnij_pliki(const std::string &dane, const std::string &do_folderu, std::string &uwaga);

// A memory merged into the player's pamiec.tsv under its lock (per flag
// the card seen last), the lines it does not understand kept, and `linie`
// (lines not understood where the cards came from) after them.
bool dolacz_pamiec(const std::string &folder, const Pamiec &karty, const std::string &linie, std::string &uwaga);
// The results lines of a results file's text that the player's file lacks,
// added in one write.
bool dolacz_wyniki(const std::string &folder, const std::string &tekst, std::string &uwaga);
