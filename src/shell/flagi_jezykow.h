// The languages' small flag buttons (Poland, Ukraine, the United Kingdom
// from the left), centred at the top, the one in use framed: on the
// information page and on "Kto gra?" alike. Far from the "menu" button at the
// top right (a finger meant for "menu" never changes the language) and from
// the menu's sign of who plays at the top left, which opens "Kto gra?" (a
// second tap there reaches no flag). A click switches at once and the choice
// is kept (zmien_jezyk).
#pragma once

#include <vector>

#include "platform/platforma_dotyk.h"

constexpr int FLAGA_JEZYKA_X = 450, FLAGA_JEZYKA_Y = 10, FLAGA_JEZYKA_W = 36, FLAGA_JEZYKA_H = 24,
              FLAGA_JEZYKA_KROK = 44;

// The hit box of language j's flag, also its touch target (one that changes
// a setting).
CelDotyku cel_flagi_jezyka(int j);
// The flags' touch targets added to a screen's list.
void cele_flag_jezykow(std::vector<CelDotyku> &cele);
// The flag at a position: 1 + the language, or 0.
int flaga_jezyka_pod(int px, int py);
// The row drawn on the current target.
void rysuj_flagi_jezykow();
// A left click on a flag of another language than the one in use: the
// language switched and kept; true then, for the screen to be composed again.
bool klik_flagi_jezyka(int px, int py, int przycisk);
