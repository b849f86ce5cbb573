// Powtórka: a round of at most 20 flags the player does not know yet, on the
// quiz's screen: the flags due first, then new ones; a flag missed comes
// back later in the same round until it is answered right once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../storage/pamiec.h"

// Flags of one round at most.
constexpr int FLAG_W_RUNDZIE = 20;
// A missed flag comes back after this many other questions (sooner when
// fewer are left).
constexpr int ODSTEP_POWROTU = 3;

// The flags of a round, in the order asked: the due ones first (the most
// overdue first, then the lowest box, then the catalogue's order), then new
// ones continent by continent in the catalogue's order, `ile` at most.
// listy[1..6]: the continent lists (the catalogue); quizowe: the quiz's own
// names, which are asked when due but never as new. kontynent 1..6 keeps
// to one continent, 0 takes all.
std::vector<std::string> kolejka_rundy(const Pamiec &p, const std::vector<std::string> listy[7],
                                       const std::vector<std::string> &quizowe, int kontynent, int dzis,
                                       int ile = FLAG_W_RUNDZIE);

// A flag missed at position `poz` of the round goes in again
// ODSTEP_POWROTU questions later, or last when fewer are left.
void jeszcze_raz(std::vector<std::string> &kolejka, size_t poz);

// The four names of a question about `nazwa`, answer 1..4 in odp[1..4]
// (odp[0] unused); returns the slot of the right one. The three wrong ones
// are different names from the flag's own continent (`kontynentu`) where it
// has enough; the flag's look-alike (podobna), if it has one among
// `wszystkie`, is always one of them; any still missing come from
// `wszystkie`. `rnd` gives non-negative numbers, like rand().
int odpowiedzi_powtorki(const std::string &nazwa, const std::vector<std::string> &kontynentu,
                        const std::vector<std::string> &wszystkie, std::string odp[5],
                        const std::function<int()> &rnd);

// The flags whose pictures are easily taken for this one's ("Czad" and
// "Rumunia"), by the names of the lists; empty for most.
std::vector<std::string> podobne(const std::string &nazwa);

// Of the round kolejka_rundy would give: how many flags are due (the
// button's count); the round has any flag when this or the new ones are
// more than 0.
int ile_zaleglych(const Pamiec &p, const std::vector<std::string> listy[7], const std::vector<std::string> &quizowe,
                  int kontynent, int dzis);

// The catalogue from the media: listy[1..6] the continents' lists, quizowe
// the quiz's list.
void wczytaj_katalog(std::vector<std::string> listy[7], std::vector<std::string> &quizowe);

// The Powtórka buttons' word, from the catalogue and the memory as they are
// now: the flags due today in the round of a continent (0: all), and in
// `czynna` whether that round has any flag (due or new).
int powtorka_na_dzis(int kontynent, bool &czynna);

// The practice screen: a round over the continent kontynent_powtorki (0:
// all), then the count of known flags. The caller hands back to the menu.
void powtorka();

// The main menu's way in: the round over all continents, then the menu.
void powtorka_z_menu();
