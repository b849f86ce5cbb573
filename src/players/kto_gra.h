// "Kto gra?": the players of the computer as large buttons (name and
// emblem), a new player, a name changed, an emblem changed, a player
// removed. The screen is entered through shell/ekrany.h; this is its
// geometry, which needs no display.
#pragma once

#include <allegro5/allegro_font.h>
#include <initializer_list>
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

// The screen's touch targets for n players: the players, the buttons'
// row, "menu" and the languages' flags. `nowy_pisze`: "Nowy gracz" opens the
// name field (the list can take one more); `gracze_pisza`: a player's
// button does (a name is being changed).
std::vector<CelDotyku> cele_kto_gra(int n, bool nowy_pisze, bool gracze_pisza);

// Whether a position lies inside a box (its edges included).
bool w_polu(const Pole &p, int px, int py);

// Player i (0-based) of n: 3 columns of large buttons for up to 12 players,
// 4 columns of 10 rows for more (up to 40), all above the buttons' row.
Pole pole_gracza(int i, int n);

// The row of buttons below the players: 0 "Nowy gracz", 1 "Zmień imię",
// 2 "Zmień godło", 3 "Usuń", 4 "Postępy"; 5 "Przywróć" at the top left,
// below where the menu's sign of who plays is clicked; 6 "Dołącz do klasy"
// (or "Opuść klasę") across from it, in a build that joins classes only
// (przyciskow_kto_gra: the buttons on the screen).
constexpr int PRZYCISKOW_KTO_GRA = 7;
int przyciskow_kto_gra();
Pole przycisk_kto_gra(int k);

// "Dołącz do klasy": the class's address and code typed, the class joined
// (its sign then shows how the sync goes); "Opuść klasę" on a device in a
// class: asked, then the sync stops and the address and code go, the
// players and their files stay. `komunikat`: the line for the screen.
void przycisk_klasy(std::string &komunikat);
// Why a class's address or code typed is refused ("" for a good one).
std::string sprawdz_adres_klasy(const std::string &adres);
std::string sprawdz_kod_klasy(const std::string &kod);

// The item at a position: 1..n a player, n + 1 + k button k, POLE_MENU
// the small "menu" button, 0 nothing.
int pozycja_kto_gra(int px, int py, int n);

// The box of the name on a player's button (duzy: the large buttons of up
// to 12 players), beside the emblems' column, inside the frame.
Pole pole_imienia(const Pole &p, bool duzy);
// A name's lines in a box in font f: one, or two where one is too wide
// (broken at the space that balances them best, else where the first line
// is full). False when it fits neither way.
bool linie_imienia(ALLEGRO_FONT *f, const std::string &imie, const Pole &p, std::string &l1, std::string &l2);
// The first of the fonts in which every name fits the box (the last when none does).
ALLEGRO_FONT *czcionka_imion(const std::vector<std::string> &imiona, const Pole &p,
                             std::initializer_list<ALLEGRO_FONT *> fonty);
// The one font of the names on "Kto gra?" for a list of players.
ALLEGRO_FONT *czcionka_siatki(const std::vector<std::string> &imiona);
// The box the menu's sign of who plays draws in: the emblem (WYS_GODLA_ZNAKU
// high), then the name in the box beside an emblem w wide (0: none), in
// the font czcionka_znaku gives it there.
Pole pole_znaku_gracza();
constexpr int WYS_GODLA_ZNAKU = 26;
Pole pole_imienia_znaku(int w);
ALLEGRO_FONT *czcionka_znaku(const std::string &imie, const Pole &p);
// The field a name is typed into, and the font a name takes there.
constexpr Pole POLE_WPISU = {262, 330, 500, 44};
ALLEGRO_FONT *czcionka_wpisu(const std::string &imie);
// The panels' "Zapisz"/"Tak" and "Anuluj"/"Nie" buttons.
constexpr Pole POLE_TAK = {312, 420, 180, 41}, POLE_NIE = {532, 420, 180, 41};
// The panels over the screen stand PANEL_W wide from x PANEL_X; their
// questions (with a name in them) take f30 or the first smaller font that
// fits inside.
constexpr int PANEL_X = 212, PANEL_W = 600;
ALLEGRO_FONT *czcionka_pytania(const std::string &t);

// A player's button lit: the face tinted as podswietl_pole, the emblem
// drawn again over it in its own colours.
void podswietl_gracza(const Gracz &g, const Pole &p, bool duzy);

// A button of the players' screens: the sheet's face scaled to the box, its
// words centred in the menu's green.
void rysuj_przycisk(const Pole &p, const char *napis);

// A box's face lit as the menu lights its items: its part of bufor drawn
// again, tinted, on the current target (the players' screens' buttons).
void podswietl_pole(const Pole &p);

// Asks a question over the screen: true for "Tak" (a click, or Enter on
// it after Left), false for "Nie", Escape or Backspace.
bool potwierdz(const std::string &pytanie, const char *wyjasnienie);
// The same with 2 or 3 answers (the last the one of Escape): the answer's
// index. The explanation may take two lines ("\n" between).
int zapytaj(const std::string &pytanie, const std::string &wyjasnienie, const std::vector<const char *> &odpowiedzi);
// Reads a name typed into a panel (a name's length, or up to
// znakow_najwiecej characters): true with it on Enter or "Zapisz",
// false on Escape or "Anuluj". `sprawdz` tells why a name is refused ("" for
// a good one); the panel then stays with the reason under the field.
bool wpisz_imie(const char *pytanie, std::string &imie, std::string (*sprawdz)(const std::string &), int znakow_najwiecej = 0);
// Why a name was refused, in a child's words ("" for a good one).
const char *powod_imienia(Imie i);

// Players in the alphabetical order of a language, capitals or not: the
// Polish letters in their places (ą after a, ł after l) in Polish, beside
// their plain letters in English, the Ukrainian alphabet (ґ after г, є
// after е, і and ї after и); the language's own script first.
bool przed_w_alfabecie(const std::string &a, const std::string &b, Jezyk j);
void po_alfabecie(std::vector<Gracz> &gracze, Jezyk j);

// Emblems offered: the flags of the six galleries (media/n1..n6.txt).
bool godlo_z_katalogu(const std::string &nazwa);
