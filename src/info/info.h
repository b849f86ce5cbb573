// The texts of the information page, apart from the screen, so that they can
// be checked without a display.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <string>
#include <vector>

// One line of the page's text block: top y, x (left edge or centre by
// alignment), alignment, font, colour and the text itself.
struct LiniaInfo {
  int y, x, wyr;
  ALLEGRO_FONT *f;
  ALLEGRO_COLOR k;
  std::string tekst;
};

// The text block, top to bottom; fonts are the program's f10 and f20.
std::vector<LiniaInfo> linie_info();

// The languages' flag buttons (Polish, Ukrainian, English from the left),
// top right below the "menu" button; a click switches at once and the
// choice is kept.
constexpr int FLAGA_JEZYKA_X = 872, FLAGA_JEZYKA_Y = 72, FLAGA_JEZYKA_W = 36, FLAGA_JEZYKA_H = 24,
              FLAGA_JEZYKA_KROK = 44;
// The button at a position: 1 + the language, or 0.
int flaga_jezyka_pod(int px, int py);
