// Allegro without a display for the unit tests: pictures are memory bitmaps,
// the program's back buffer is a memory picture, fonts come from media/.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include "platform/platforma_obraz.h"
#include "stan/stan.h"

// Sets up the library once; safe to call from every test. False, on every
// call, when the library or the fonts (read from the working directory's
// media/) could not be had.
inline bool przygotuj_allegro() {
  static int stan = 0;  // 0 not tried, 1 ready, -1 failed
  if (stan) return stan > 0;
  stan = -1;
  if (!al_install_system(ALLEGRO_VERSION_INT, nullptr)) return false;
  al_init_image_addon();
  al_init_primitives_addon();
  al_init_font_addon();
  al_init_ttf_addon();
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  // The game's own fonts, as init loads them.
  czcionki();
  if (!f10 || !f20 || !f30 || !f40 || !f12) return false;
  ekran = al_create_bitmap(1024, 768);
  if (!ekran) return false;
  al_set_target_bitmap(ekran);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  stan = 1;
  return true;
}

// The 8-bit components of one pixel.
struct Rgb { int r, g, b, a; };
inline Rgb piksel(ALLEGRO_BITMAP *b, int px, int py) {
  unsigned char r, g, bl, a;
  al_unmap_rgba(al_get_pixel(b, px, py), &r, &g, &bl, &a);
  return {r, g, bl, a};
}

// The box around the pixels of exactly one colour within a rectangle of b.
struct Pudlo {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool puste() const { return x1 < 0; }
};
inline Pudlo gdzie(ALLEGRO_BITMAP *b, Rgb c, int ax, int ay, int bx, int by) {
  Pudlo p;
  for (int py = ay; py <= by; py++)
    for (int px = ax; px <= bx; px++) {
      Rgb k = piksel(b, px, py);
      if (k.r == c.r && k.g == c.g && k.b == c.b) {
        p.x0 = px < p.x0 ? px : p.x0;
        p.x1 = px > p.x1 ? px : p.x1;
        p.y0 = py < p.y0 ? py : p.y0;
        p.y1 = py > p.y1 ? py : p.y1;
      }
    }
  return p;
}
