// Look-alike flags, as tools/media/podobne.py measured them into
// media/podobne.txt: the pairs with their scores and the place where the two
// differ most, and the groups of at most four; and the order of the
// "Podobne flagi" round.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "storage/pamiec.h"

// A box on a flag, in thousandths of its width and height.
struct Miejsce {
  int x0 = 0, y0 = 0, x1 = 1000, y1 = 1000;
};

// Two flags easily taken for one another: a smaller score is more alike;
// jak: how the second was laid over the first (0 as it is, 1 mirrored left
// to right, 2 upside down); gdzie: where they differ most, on the first.
struct ParaPodobnych {
  std::string a, b;
  double wynik = 0;
  int jak = 0;
  Miejsce gdzie;
};

struct Podobienstwa {
  std::vector<ParaPodobnych> pary;               // the most alike first
  std::vector<std::vector<std::string>> grupy;  // 2..4 flags each
};

// The file's lines read; a line not understood is left out and counted in
// *zle (comments and empty lines are not).
Podobienstwa czytaj_podobienstwa(const std::vector<std::string> &linie, int *zle = nullptr);

// The look-alikes of the media, read once (none when the file is missing).
const Podobienstwa &podobienstwa();

// The flags taken for this one, the most alike first.
std::vector<std::string> partnerzy(const Podobienstwa &d, const std::string &nazwa);

// Where the flags a and b differ most, on the picture of `na` (a or b): the
// pair's box, mirrored as the pair was laid. The whole flag when the two are
// no pair.
Miejsce miejsce_roznicy(const Podobienstwa &d, const std::string &a, const std::string &b, const std::string &na);

// One question of the round: the flags side by side, the one asked.
struct PytaniePodobnych {
  std::vector<std::string> flagi;
  std::string szukana;
};

// The round's questions, `ile` at most: first the flags the player has
// confused (each card's wrong names, the most often first, with the flag's
// look-alikes up to four in all, asked about the flag itself); then the
// groups none of whose flags the player has met; then the other groups.
// Only flags of `katalog` count. `rnd` (non-negative, like rand()) draws the
// flag asked in a group and the order on screen.
std::vector<PytaniePodobnych> runda_podobnych(const Pamiec &p, const Podobienstwa &d,
                                              const std::vector<std::string> &katalog,
                                              const std::function<int()> &rnd, int ile = 10);
