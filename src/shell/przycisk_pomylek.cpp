/*
 * Draws the "Pomyłki" button and tests clicks on it. The button acts only while some list in
 * pomylone is non-empty. The drawing, the lighting and the hit test all work on the band inside
 * the face at PAS_X, PAS_Y.
 */
#include "shell/przycisk_pomylek.h"
#include "jezyk/jezyk.h"

#include <allegro5/allegro_font.h>

#include "media/zasoby.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

// The lit band inside the face, as on the main menu's items.
static const int PAS_X = 9, PAS_Y = 9, PAS_W = 184, PAS_H = 24;

static bool sa_pomylki() {
  for (const auto &p : pomylone)
    if (!p.empty()) return true;
  return false;
}

// The target sits one pixel inside the band: bx 100, by 50 give x 110, y 60, 184 x 24.
CelDotyku cel_przycisku_pomylek(int bx, int by) { return {bx + PAS_X + 1, by + PAS_Y + 1, PAS_W, PAS_H, false}; }

bool na_przycisku_pomylek(int bx, int by, int px, int py) { return w_celu(cel_przycisku_pomylek(bx, by), px, py); }

void rysuj_przycisk_pomylek(int bx, int by) {
  ALLEGRO_BITMAP *arkusz = obraz("media/el.png");
  al_draw_bitmap_region(arkusz, 0, 0, PRZYCISK_W, PRZYCISK_H, bx, by, 0);
  al_destroy_bitmap(arkusz);
  const bool sa = sa_pomylki();
  // With no misses only the "menu" button takes touches, so the grey "Bez pomyłek" face is inert.
  if (sa)
    cele_dotyku({cel_przycisku_menu(), cel_przycisku_pomylek(bx, by)});
  else
    cele_dotyku({cel_przycisku_menu()});
  al_draw_text(f20, sa ? al_map_rgb(200, 250, 250) : al_map_rgb(151, 151, 151), bx + PRZYCISK_W / 2, by + 9,
               ALLEGRO_ALIGN_CENTRE, tekst(sa ? T_POMYLKI : T_BEZ_POMYLEK));
}

bool przycisk_pomylek(ALLEGRO_BITMAP *zrodlo, int zx, int zy, int bx, int by) {
  al_draw_bitmap_region(zrodlo, zx, zy, PRZYCISK_W, PRZYCISK_H, bx, by, 0);
  // The band lights only when there are misses and the pointer is on it; mb 1 is a left click.
  if (!sa_pomylki() || !na_przycisku_pomylek(bx, by, mx, my)) return false;
  al_draw_tinted_bitmap_region(zrodlo, al_map_rgba(50, 250, 250, 0), zx + PAS_X, zy + PAS_Y, PAS_W, PAS_H,
                               bx + PAS_X, by + PAS_Y, 0);
  return mb == 1;
}
