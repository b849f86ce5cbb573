// The texts of the information page, apart from the screen, so that they can
// be checked without a display.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <string>
#include <vector>

#include "platform/platforma_dotyk.h"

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

// The page's touch targets in the language in use: "menu", "Postępy", the
// languages' flags and, outside Polish, the Polish names' switch below them.
std::vector<CelDotyku> cele_info();
