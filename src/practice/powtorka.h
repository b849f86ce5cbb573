// Powtórka: a round of at most 20 flags the player does not know yet, on the
// quiz's screen: the flags due first, then new ones; a flag missed comes
// back later in the same round until it is answered right once. The round's
// end has a screen of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "postep/postep.h"
#include "storage/pamiec.h"

// A missed flag comes back after this many other questions (sooner when
// fewer are left).
constexpr int ODSTEP_POWROTU = 3;

// The flags of a round, in the order asked: the due ones first (the most
// overdue first, then the lowest box, then the galleries' order), then new
// ones continent by continent in the galleries' order, each continent's in
// an order drawn by `rnd` (non-negative numbers, like rand()); `ile` at
// most. listy[1..6]: the continents' lists; kontynent 1..6 keeps to one
// continent, 0 takes all.
std::vector<std::string> kolejka_rundy(const Pamiec &p, const std::vector<std::string> listy[7], int kontynent,
                                       int dzis, const std::function<int()> &rnd, int ile = FLAG_W_RUNDZIE);

// A flag missed at position `poz` of the round goes in again
// ODSTEP_POWROTU questions later, or last when fewer are left: after at
// least one other flag unless no other is left.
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
