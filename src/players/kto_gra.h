// "Kto gra?": the players of the computer as large buttons (name and
// emblem), a new player, a name changed, an emblem changed, a player
// removed. The screen is entered through shell/ekrany.h; this is its
// geometry, which needs no display.
#pragma once

#include <string>
#include <vector>

#include "jezyk/jezyk.h"
#include "storage/gracze.h"

struct Pole {
  int x, y, w, h;
};

// A box as a finger's target.
struct CelDotyku;
CelDotyku cel(const Pole &p);

// Whether a position lies inside a box (its edges included).
bool w_polu(const Pole &p, int px, int py);

// Player i (0-based) of n: 3 columns of large buttons for up to 12 players,
// 4 columns of 10 rows for more (up to 40), all above the buttons' row.
Pole pole_gracza(int i, int n);

// The row of buttons below the players: 0 "Nowy gracz", 1 "Zmień imię",
// 2 "Zmień godło", 3 "Usuń", 4 "Postępy"; 5 "Przywróć" at the top left,
// below where the menu's sign of who plays is clicked.
constexpr int PRZYCISKOW_KTO_GRA = 6;
Pole przycisk_kto_gra(int k);

// The item at a position: 1..n a player, n + 1 + k button k, POLE_MENU
// the small "menu" button, 0 nothing.
int pozycja_kto_gra(int px, int py, int n);

// A box's face lit as the menu lights its items: its part of bufor drawn
// again, tinted, on the current target (the players' screens' buttons).
void podswietl_pole(const Pole &p);

// Players in the alphabetical order of a language, capitals or not: the
// Polish letters in their places (ą after a, ł after l) in Polish, beside
// their plain letters in English, the Ukrainian alphabet (ґ after г, є
// after е, і and ї after и); the language's own script first.
bool przed_w_alfabecie(const std::string &a, const std::string &b, Jezyk j);
void po_alfabecie(std::vector<Gracz> &gracze, Jezyk j);

// Emblems offered: the flags of the six galleries (media/n1..n6.txt).
bool godlo_z_katalogu(const std::string &nazwa);
