// Pieces several screens share.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <initializer_list>
#include <string>

#include "jezyk/jezyk.h"
#include "platform/platforma_dotyk.h"

// Hover index of a position on the main menu: item 1..5, or 0.
int pozycja_menu(int px, int py);
// The same with n items (6: the "Powtórka" button below the five, where a
// sixth item would be, wider for its words).
int pozycja_menu(int px, int py, int n);
// The lit band of menu item k (1..6): left edge and width; it stands from
// y 259 + 50 k, 24 high, and the item's hit box is the band but its left column.
void pas_menu(int k, int &x, int &w);
// The faces of the main menu's five items: MENU_W wide from x MENU_X, the
// first from y MENU_Y, one every 50 pixels.
constexpr int MENU_X = 410, MENU_Y = 300, MENU_W = 200;
// The "Powtórka" button's face on the main menu.
constexpr int POWTORKA_MENU_X = 375, POWTORKA_MENU_Y = 555, POWTORKA_MENU_W = 270, POWTORKA_MENU_H = 32;

// The menu's small sign of who plays, at its top left (the emblem and the
// name; with no players the words "Kto gra?"): its box and its item number
// in the menu. A click there opens "Kto gra?".
constexpr int ZNAK_GRACZA_X = 16, ZNAK_GRACZA_Y = 14, ZNAK_GRACZA_W = 300, ZNAK_GRACZA_H = 44;
constexpr int POLE_GRACZA_MENU = 7;
bool na_znaku_gracza(int px, int py);

// Gallery cell (1..ile), the "menu" hot area (POLE_MENU) or, while it acts,
// the learning mode's Powtórka box (POLE_POWTORKI) at a position, 0 for none.
int pole_pod(int px, int py);
// The learning mode's Powtórka box, at the bottom left below the gallery: its
// face (the menu items' face, wider for its words) and whether a position is
// on it.
constexpr int POWTORKA_NAUKA_X = 27, POWTORKA_NAUKA_Y = 697, POWTORKA_NAUKA_W = 236, POWTORKA_NAUKA_H = 41;
bool na_polu_powtorki(int px, int py);

// The F11 hint of the main menu in a display mode (0 window, 1 full screen):
// what F11 switches to.
const char *podpowiedz_f11(int tryb);
// The hint's plate on the menu's background, with its line in f20 where
// that is wider: a click or tap there switches like F11; whether a position
// is on it.
CelDotyku cel_f11();
bool na_podpowiedzi_f11(int px, int py);

// The touch targets of the pieces above: the pixels their hit tests take.
CelDotyku cel_menu(int k);       // menu item k (1..6)
CelDotyku cel_przycisku_menu();  // the small "menu" button
CelDotyku cel_komorki(int i);    // gallery cell i (1..ile)
CelDotyku cel_powtorki_nauki();  // the learning mode's Powtórka box
CelDotyku cel_znaku_gracza();    // the menu's sign of who plays
// Whether a position lies in a target.
bool w_celu(const CelDotyku &c, int px, int py);

// Words fitted to a box: the first of the fonts in which a text is at most
// szer wide, the last when none is.
ALLEGRO_FONT *czcionka_na(const std::string &t, int szer, std::initializer_list<ALLEGRO_FONT *> fonty);
// A button's words (f20, centred on its face) keep this far from each side
// of the face, inside the sheet's frame: every language's words are chosen
// to fit.
constexpr int MARGINES_PRZYCISKU = 8;
// Those words on a face from x, w wide, their top at y.
void napis_przycisku(int x, int y, int w, ALLEGRO_COLOR c, const std::string &t);

// The small "menu" button with its label, drawn on the current target.
void rysuj_przycisk_menu();

// Lights the "menu" button: its area of bufor added once more, tinted.
void podswietl_przycisk_menu();

// Whether a screen's loop goes on: Escape is not held and the game was not
// asked to end (its window closed, a logout, Ctrl+C).
bool ekran_trwa();

// Polls the mouse until no button is held, resting between polls; less when
// the game is asked to end.
void czekaj_na_puszczenie(double przerwa);

// The end of a screen loop's pass: lights the "menu" button under the
// pointer and, unless it was clicked (true: leave the loop), presents the
// picture and rests.
bool koniec_klatki();

// The way every screen hands back to the main menu: its picture fades out
// and the menu, once the screen returns, composes itself and fades in (do_menu).
void powrot_do_menu();

// Makes the program's back buffer the drawing target.
void cel_tylny();

// Switches the game's language: its texts, the continents' names and the
// countries' display names.
void ustaw_jezyk(Jezyk j);
// The language and the Polish names' choice read again for the player who
// plays (gracz; the computer when none does): at the start and whenever
// another player plays.
void ustawienia_gracza();
// A language picked on a screen's flags: switched to at once and kept for
// the player who plays, or for the computer when none does.
void zmien_jezyk(Jezyk j);
// The Polish names under the others turned on or off and kept the same way.
void zmien_nazwy_polskie(bool tak);

// Right and wrong told by shape as well as colour: a tick and a cross
// centred on (x, y), r from the centre to the ends, drawn with a light
// edge on the current target.
void znak_dobrze(float x, float y, float r, ALLEGRO_COLOR c);
void znak_zle(float x, float y, float r, ALLEGRO_COLOR c);
