// The "Pomyłki" button that the quiz's closing picture and the test's
// results screen show to open the review of the missed flags.
#pragma once

#include <allegro5/allegro.h>

#include "platform/platforma_dotyk.h"

// The button's face: the menu item face of the button sheet.
constexpr int PRZYCISK_W = 200, PRZYCISK_H = 41;

// Whether a point lies on the lit band of the button at (bx, by); the band's
// pixels that take a click.
bool na_przycisku_pomylek(int bx, int by, int px, int py);
CelDotyku cel_przycisku_pomylek(int bx, int by);

// The button with its label, "Pomyłki", or "Bez pomyłek" when nothing was
// missed, on the current target; the screen's touch targets are then the
// "menu" button and this one while it acts.
void rysuj_przycisk_pomylek(int bx, int by);

// The button in a pass of a screen's loop: its face copied from `zrodlo` at
// (zx, zy) to (bx, by), lit under the pointer when there are misses; true on
// a left click on it (the screen then opens the review).
bool przycisk_pomylek(ALLEGRO_BITMAP *zrodlo, int zx, int zy, int bx, int by);
