// What the teacher's view shows and the report writes, worked out from the
// players' files with no display: per player the flags known (box 3 and
// up) and on their way (seen, not known yet) of each continent, the last time played, the best quiz and test, the
// flags due today, the flags most often missed and the names taken for them.
#pragma once

#include <string>
#include <vector>

#include "jezyk/jezyk.h"
#include "storage/eksport.h"
#include "storage/gracze.h"
#include "storage/historia_wynikow.h"
#include "storage/pamiec.h"

struct Pomylka {
  std::string flaga;    // as in the lists
  std::string wybrana;  // the name taken for it ("" for a flag's wrong answers in all)
  int ile = 0;
};

struct PostepGracza {
  Gracz gracz;
  int znane[7] = {}, flag[7] = {};  // continents 1..6; [0]: all six
  int w_drodze[7] = {};             // seen, not known yet
  bool jest_quiz = false, jest_test = false;
  Wynik quiz, test;                 // the best of each
  int do_powtorki = 0;              // due today, of the galleries' flags
  std::vector<Pomylka> mylone;      // the flags most often missed, most first
  std::vector<Pomylka> pary;        // the names most often taken for a flag, most first
  std::string uwaga;                // a file that could not be read, "" none
};

// One player's progress from their memory and results; `listy` the
// galleries' names, 1..6.
PostepGracza postep_gracza(const Gracz &g, const Pamiec &p, const std::vector<Wynik> &wyniki,
                           const std::vector<std::string> listy[7], int dzis, size_t najwiecej = 10);

// A line of a player's page, the countries in the language in use: "flag:
// count" for a flag most often missed, "flag → name taken: count" for a pair
// (wybrana set).
std::string linia_pomylki(const Pomylka &p);

// Every player's progress from the data folder (with no players, the files
// at its top as one player with no name, shown as imie_w_raporcie gives).
std::vector<PostepGracza> postepy_klasy(const std::string &dane, const std::vector<std::string> listy[7], int dzis);

// The six galleries' names, listy[1..6] (media/n1..n6.txt): read once, for
// the emblems offered, the table and the report.
const std::vector<std::string> *listy_katalogu();

// A game's best as the table shows it: "dobre / z" (z: PYTANIA_QUIZU, PYTANIA_TESTU).
std::string na_ile(int dobre, int z);

// A player's name as the table shows it: the word "Gracz" in a language
// for the one with no name (no players).
std::string imie_w_raporcie(const Gracz &g, Jezyk j);

// The class table as CSV for a Polish spreadsheet: UTF-8 with a byte order
// mark, ';' between fields, a decimal comma, CR LF line ends. In Polish
// whatever the language in use (the column and continent names a
// spreadsheet's formulas may name).
std::string raport_csv(const std::vector<PostepGracza> &klasa, const std::string &dzien);
// The same as a printable HTML page, each player's flags most often missed
// below the table, in the language in use; the CSV inside it as a link that
// saves it (not printed), so that one file holds both.
// A text put into HTML: < > & and " escaped.
std::string do_html(const std::string &t);

std::string raport_html(const std::vector<PostepGracza> &klasa, const std::string &dzien);

// The line said for one progress file loaded, or refused, in the language
// in use: whose progress came in and what, or why nothing did.
std::string o_wczytaniu(bool ok, const Wczytanie &w, Odmowa powod, const std::string &uwaga);
// The question of a file for a player of its name (ODMOWA_JEST_GRACZ): whose
// progress the file holds and what (cards, results); then whether to add
// it to the player here (named as she is written here).
void pytanie_o_plik(const Wczytanie &w, std::string &pytanie, std::string &kto_tu);

// The report's file name without its extension: "Trezalia-postepy-" and the day.
std::string nazwa_raportu(const std::string &dzien);

// The report written into a file (zapisz_raport) is declared in shell/ekrany.h.
