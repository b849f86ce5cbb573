// Results kept between games: one line per finished quiz or test in
// wyniki.tsv in the player's folder (the data folder, folder_gracza: on
// Linux $XDG_DATA_HOME/trezalia, by default ~/.local/share/trezalia/; with
// players its gracze/<id>/).
// The format, tab-separated, after the header line "trezalia-wyniki<TAB>1"
// (a UTF-8 byte order mark before it and CR LF line ends are read too):
//   date and time <TAB> quiz|test <TAB> right <TAB> wrong <TAB> grade word
// and for the test six more fields "right/wrong", continents 1..6.
// Nothing here stops the game: every problem comes back as a short note.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The header line, without its line break.
extern const char *const NAGLOWEK_WYNIKOW;
// The file's name inside the folder.
extern const char *const PLIK_WYNIKOW;
// Questions of a whole game: the quiz's, the test's (all six stages).
constexpr int PYTANIA_QUIZU = 50;
constexpr int PYTANIA_TESTU = 140;
// At most this many bytes are read from the end of the file.
constexpr size_t LIMIT_ODCZYTU = 256 << 10;  // about 5,000 games

// One finished game.
struct Wynik {
  std::string kiedy;  // "2026-12-12 15:04:05", local time
  std::string gra;    // "quiz" or "test"
  int dobre = 0, zle = 0;
  std::string ocena;  // the grade word shown
  int dobre_k[7] = {}, zle_k[7] = {};  // the test's, per continent 1..6
};

// One line of the file for a result, with its line break.
std::string linia_wyniku(const Wynik &w);

// A line of the file (without its line break) read back; false for a line
// that is not a whole, well-formed result.
bool z_linii(const std::string &linia, Wynik &w);

// The results of a file's text. `od_poczatku`: the text starts at the file's
// start, so its first line must be the header; otherwise the text is the
// file's tail and its first, possibly partial, line is passed over. Lines
// that do not parse and a last line without its line break are skipped.
// False when the header is not this program's (a foreign file).
bool z_tekstu(const std::string &tekst, bool od_poczatku, std::vector<Wynik> &wyniki);

// What goes into the file to add a line (with its LF), after the file's
// last bytes (its last two, or fewer): a line torn by a crash or a full disk
// stays a line of its own, and a file whose lines end in CR LF (edited on
// Windows) gets its line with CR LF too.
std::string dopisek(const std::string &koniec, const std::string &linia);

// The best result (most right answers, the first one to reach them) and the
// last one among the results of one kind of game.
struct Porownanie {
  bool jest = false;  // any earlier result of that kind
  Wynik najlepszy, poprzedni;
};
Porownanie porownaj(const std::vector<Wynik> &wyniki, const std::string &gra);

// "Najlepszy wynik: 47 / 50 (2026-12-03)": a label, right out of all
// answers and the day.
std::string tekst_wyniku(const std::string &etykieta, const Wynik &w);

// The date and time now, as kept in the file.
std::string teraz();

// Reads the results of a file, at most `limit` bytes from its end (and its
// header). A missing file is no problem: true, no results. False with a note
// when the file cannot be read or is not this program's; then nothing may be
// added to it.
bool wczytaj_wyniki(const std::string &plik, std::vector<Wynik> &wyniki, std::string &uwaga,
                    size_t limit = LIMIT_ODCZYTU);

// Appends one line to the file in the folder, making the folder (with its
// parents) and the file with its header when missing. The line goes in with
// one write in append mode, so a crash leaves every earlier line whole and
// two games ending at once both keep theirs. False with a note on failure.
bool dopisz_wynik(const std::string &folder, const std::string &linia, std::string &uwaga);

// What a finished game does with its result in the player's folder: reads
// the earlier ones, adds this one, and returns how it compares. Problems go to standard error as
// one short note; the game goes on.
Porownanie zachowaj_wynik(const std::string &folder, const Wynik &w);
