// The player's progress in words a child reads: each flag's stage, what the
// next Powtórka round holds (the buttons' words), and the round's end in
// numbers. Every count is over the six continents' lists: the quiz's own
// names (Niue, "Sahara Zachodnia") are in none of them.
#pragma once

#include <string>
#include <vector>

#include "storage/pamiec.h"

// Flags of one round at most.
constexpr int FLAG_W_RUNDZIE = 20;

// The flags a round of a continent (1..6; 0: all six) is made of, in the
// galleries' order. listy[1..6]: the continents' lists.
std::vector<std::string> flagi_rundy(const std::vector<std::string> listy[7], int kontynent);

// --- A flag's stage ---

enum Etap { ETAP_NOWA, ETAP_W_DRODZE, ETAP_OPANOWANA };
// Never seen: new; seen, below the box of known flags: on its way; known.
Etap etap(const Pamiec &p, const std::string &nazwa);
// "nowa", "w drodze", "opanowana".
const char *slowo_etapu(Etap e);
// Stars of a flag, 0..5: its box (none for a new one).
int gwiazdki(const Pamiec &p, const std::string &nazwa);

// The stage of a flag as the memory holds it now, drawn on the current
// target: its word centred on x from y, five small stars below it (the
// flag's box of them filled).
void rysuj_etap(const std::string &nazwa, int x, int y);

// --- What waits ---

struct CoCzeka {
  int zalegle = 0;  // due flags the next round takes
  int nowe = 0;     // new flags it takes after them
  int za_dni = 0;   // when it takes none: days to the first day with flags due (0: no such day)
  int wtedy = 0;    // and how many are due that day
};
CoCzeka co_czeka(const Pamiec &p, const std::vector<std::string> &flagi, int dzis);
// The round has flags: the button acts.
inline bool czynna(const CoCzeka &c) { return c.zalegle + c.nowe > 0; }

// The Powtórka buttons' words: "Powtórka: 3 + 5 nowych", "Powtórka: 3",
// "Powtórka: 20 nowych"; when nothing waits, the first day something does,
// "Powtórka: jutro 4", "Powtórka: za 3 dni 4"; else "Powtórka".
std::string napis_powtorki(const CoCzeka &c);

// What waits in the round of a continent (0: all), from the catalogue and
// the memory as they are now.
CoCzeka powtorka_na_dzis(int kontynent);

// The word for a count, Polish style: 1 flaga, 2 flagi, 5 flag, 22 flagi.
const char *odmiana(int n, const char *jeden, const char *kilka, const char *wiele);

// --- The round's end ---

struct Podsumowanie {
  int dzis = 0;        // flags answered today (the last seen today)
  int od_razu = 0;     // flags of the round right at the first try
  int poprawione = 0;  // missed at first, then right
  int dalej = 0;       // further along than before the round (a new flag seen is)
  int opanowane = 0, w_drodze = 0, wszystkie = 0;
  int jutro = 0;       // due tomorrow
};
// przed, po: the memory before and after the round; runda: its flags, each
// once; pomylone: those missed at the first try; flagi: the round's set
// (flagi_rundy), over which the known, on-the-way and tomorrow's counts go.
Podsumowanie podsumuj(const Pamiec &przed, const Pamiec &po, const std::vector<std::string> &runda,
                      const std::vector<std::string> &pomylone, const std::vector<std::string> &flagi, int dzis);

// The word of praise, by the share right at the first try.
const char *pochwala(int od_razu, int flag);

// --- What a class confuses ---

// Two flags taken for each other (a < b, by name), by how many children and
// how often in all.
struct MylonaPara {
  std::string a, b;
  int dzieci = 0, razy = 0;
};
// The pairs over the children's memories, the most children first (then
// the most times, then by name); a child counts once for a pair however
// often and whichever way round it took them.
std::vector<MylonaPara> klasa_myli(const std::vector<Pamiec> &dzieci);
