// Pieces several screens share.
#pragma once

#include <allegro5/allegro.h>

// Hover index of a position on the main menu: item 1..5, or 0.
int pozycja_menu(int px, int py);
// The same with n items (6: the "Powtórka" button below the five, its hit
// box and lit band where a sixth item's would be).
int pozycja_menu(int px, int py, int n);

// Gallery cell (1..ile) or the "menu" hot area (POLE_MENU) at a position, 0 for none.
int pole_pod(int px, int py);

// The F11 hint of the main menu in a display mode (0 window, 1 full screen):
// what F11 switches to.
const char *podpowiedz_f11(int tryb);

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

// The way every screen hands back to the main menu.
void powrot_do_menu();

// Makes the program's back buffer the drawing target.
void cel_tylny();
