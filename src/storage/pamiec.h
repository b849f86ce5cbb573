// The learning memory: for every flag the player has met, a Leitner box
// 0..5, the day it is due again, the right and wrong answers and the day it
// was last seen. Kept in pamiec.tsv beside the results file, after the
// header line "trezalia-pamiec<TAB>2", one line per flag:
//   name <TAB> box <TAB> due YYYY-MM-DD <TAB> right <TAB> wrong <TAB> last seen YYYY-MM-DD
//   [<TAB> the wrong names chosen for it: name=count|name=count...]
// A file of version 1 (no wrong names) is read alike and written as
// version 2 at the next save; a game of version 1 leaves version 2 alone.
// A device of a class notes the moment of each answer: a memory with such a
// card is written as version 3, whose lines always carry nine fields:
//   ... last seen <TAB> wrong names or "-" <TAB> answer moment (UTC seconds)
//   <TAB> the answering device's id or "-"
// Versions 1 and 2 are read and become 3 at the next save of a moment; a
// game of version 2 leaves version 3 alone.
// Days are counted as whole days since 1970-01-01 (the local calendar).
// The file may start with a UTF-8 byte order mark and end its lines in CR LF
// (a Windows editor); it is written back without them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "storage/zapis.h"

// The header line, without its line break, and the file's name.
extern const char *const NAGLOWEK_PAMIECI;
// The header of the version before, read too.
extern const char *const NAGLOWEK_PAMIECI_1;
// The header of a memory whose cards carry answer moments.
extern const char *const NAGLOWEK_PAMIECI_3;
extern const char *const PLIK_PAMIECI;

// Box intervals in days: a right answer in box b brings the flag back after
// INTERWALY[b] days.
constexpr int PUDELKA = 6;
extern const int INTERWALY[PUDELKA];
// A flag counts as known ("opanowana") from this box on.
constexpr int PUDELKO_OPANOWANE = 3;

// The range the file holds, read and written alike: days from 0000-01-01
// to 9999-12-31, counts up to LICZBA_MAX (an answer past it counts no more).
constexpr int DZIEN_MIN = -719528, DZIEN_MAX = 2932896;
constexpr int LICZBA_MAX = 999999999;

// What the memory holds of one flag.
struct Karta {
  int pudelko = 0;   // 0..5
  int termin = 0;    // the day it is due
  int dobre = 0, zle = 0;
  int widziana = 0;  // the day last seen
  std::map<std::string, int> mylone;  // the wrong names chosen for it, how often
  int64_t chwila = 0;      // the last answer's moment, UTC seconds; 0 unknown
  std::string urzadzenie = "";  // the device that gave it, "" unknown
};

// The memory: flag name (as in the lists) -> its card. A name missing is a
// flag never seen: new, not due.
using Pamiec = std::map<std::string, Karta>;

// One answer as given: which flag, right or not, on which day.
struct Odpowiedz {
  std::string nazwa;
  bool dobrze = false;
  int dzien = 0;
  std::string wybrana;  // a wrong answer's name chosen (the quiz, the test, Powtórka), "" none
  int64_t chwila = 0;      // the moment, UTC seconds (a device of a class), 0 not noted
  std::string urzadzenie = "";  // that device's id
};

// --- Calendar ---

// Day number of a date "YYYY-MM-DD"; false when it is not a real date.
bool dzien_z_daty(const std::string &data, int &dzien);
// "YYYY-MM-DD" of a day number.
std::string data_z_dnia(int dzien);
// Day number of a calendar date.
int dzien(int rok, int miesiac, int dzien_m);

// --- Schedule ---

// A right answer on a flag due (or new) moves it one box up (at most the
// last) and makes it due after the interval of the box it was in; before
// its day it stays where it is, so box 3 ("opanowana") takes three right
// answers, each on a different day. A wrong one sends it back to box 0, due
// the same day, and counts the name chosen in its place. The counts and the day seen follow, and a
// noted moment with its device. Days are
// kept within the file's range; a name the file cannot hold is not noted.
void zapisz_odpowiedz(Pamiec &p, const Odpowiedz &o);

// Due on a day: seen, and its day has come.
bool do_powtorki(const Pamiec &p, const std::string &nazwa, int dzis);
// Never seen yet.
bool nowa(const Pamiec &p, const std::string &nazwa);
// Known: box 3 or higher.
bool opanowana(const Pamiec &p, const std::string &nazwa);

// How many of the names are due on a day, known, new.
int ile_do_powtorki(const Pamiec &p, const std::vector<std::string> &nazwy, int dzis);
int ile_opanowanych(const Pamiec &p, const std::vector<std::string> &nazwy);
int ile_nowych(const Pamiec &p, const std::vector<std::string> &nazwy);
// How many flags of the whole memory are due on a day (the quiz's own names too).
int ile_do_powtorki(const Pamiec &p, int dzis);

// --- The file ---

// A device's id a line can hold: 1 to 40 letters, digits, '-' or '_'.
bool id_urzadzenia(const std::string &id);

// A name a line can hold: 1 to 200 bytes, no control characters.
bool nazwa_karty(const std::string &nazwa);
// A wrong name chosen that a line can hold: a card's name without '=' or '|'.
bool nazwa_mylona(const std::string &nazwa);
// One line of the file for a flag, with its line break; every field is
// brought into the range the reader takes.
std::string linia_karty(const std::string &nazwa, const Karta &k);
// A line (without its line break) read back; false for a line that is not
// a whole, well-formed card.
bool z_linii_karty(const std::string &linia, std::string &nazwa, Karta &k);

// What a file's text holds beside its cards.
struct Reszta {
  std::string linie;  // the lines not taken, byte for byte, line ends and all
  int ile = 0;        // how many
  int scalone = 0;    // flags found on more than one line, now one card each
};
// The whole file's text for a memory: the header, the flags by name, then
// the lines kept as they were. Version 3 when a card carries a moment.
std::string tekst_pamieci(const Pamiec &p, const std::string &zachowane = "");
// The cards of a file's text. False when the text does not start with this
// header (a foreign file, or a later version). A line that does not parse
// (but an empty one) goes to `reszta`. A flag on two lines: the card seen
// last counts (the later day last seen; on the same day the one with more
// answers, then the later line).
bool z_tekstu_pamieci(const std::string &tekst, Pamiec &p, Reszta *reszta = nullptr);

// The class's rule for two cards of one flag: a was answered later (the
// later moment; of equal moments the greater device id). A card with a
// moment is later than one without.
bool pozniej_odpowiedziana(const Karta &a, const Karta &b);

// Two memories of one player made one (progress brought from another
// computer): per flag the card seen last (the later day last seen; on the
// same day the one with more answers, then b's; when either carries an answer
// moment, pozniej_odpowiedziana, of equals b's).
Pamiec scal_pamieci(const Pamiec &a, const Pamiec &b);

// The later save of two: the answers this copy of the game gave since its
// last save, laid over the memory as another copy left it in the file.
// Nothing either copy learnt is lost.
Pamiec scal(const Pamiec &z_pliku, const std::vector<Odpowiedz> &nowe);

// --- Kept in the player's folder ---

// A file larger than this is not taken for a memory (200 flags take ~10 kB).
constexpr size_t LIMIT_PAMIECI = 1 << 20;

// Reads the memory in the folder. A missing file is an empty memory: true;
// so is a folder that is not there yet or cannot be (the save tells).
// False with a note when the file cannot be read or is not this program's
// memory (a foreign or a later file, which must then be left alone).
bool wczytaj_pamiec(const std::string &folder, Pamiec &p, std::string &uwaga);

// The memory a running game holds, read again (another copy may have
// saved): the file's cards with the answers not yet saved laid over them.
// Without a file (none yet, or the folder deleted while the game ran) `p`
// stays as it is, to be saved whole. False with a note as wczytaj_pamiec;
// `p` then stays too.
bool wczytaj_ponownie(const std::string &folder, Pamiec &p, const std::vector<Odpowiedz> &nowe,
                      std::string &uwaga);

// Saves answers. `p`: the memory the game holds, the answers of `nowe`
// already in it. Under the lock beside the file, the file is read again,
// the answers are laid over what it holds (scal) and the whole is written
// back in one replacement, the lines it did not understand kept after the
// cards; without a file the whole of `p` is written. Then `p` is the memory
// saved, `nowe` is empty, and `uwaga` holds what the player should know of
// the rewrite (lines kept, flags merged: one note a line) or nothing. On a
// failure (a note) both stay as they were and the answers wait for the next
// save. A foreign or later file, and a read-only one, is never written.
bool zapisz_pamiec(const std::string &folder, Pamiec &p, std::vector<Odpowiedz> &nowe, std::string &uwaga);

// The one writer of a memory's file: the cards and the lines kept, in one
// replacement, under the lock the caller holds; never a file larger than
// its reader takes (false with a note, the file as it was).
bool zastap_pamiec(const std::string &folder, const Pamiec &p, const std::string &zachowane, std::string &uwaga);
// The lines of `dodawane` that `mam` lacks (compared without their line
// ends), each once, each ending in LF.
std::string linie_bez_powtorek(const std::string &mam, const std::string &dodawane);

// Today, as a day number of the local calendar.
int dzisiaj();
