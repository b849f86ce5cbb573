// The game's fonts, loaded at start-up, and the headings' set for the language.
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include "jezyk/jezyk.h"
#include "media/zasoby.h"
#include "stan/stan.h"

// The headings' fonts: Pagella with Liberation Serif for the letters it
// lacks (Cyrillic), and Liberation Serif alone.
static ALLEGRO_FONT *p30 = nullptr, *p40 = nullptr, *z30 = nullptr, *z40 = nullptr;

static void wymien(ALLEGRO_FONT *&f, ALLEGRO_FONT *nowa) {
  if (f) al_destroy_font(f);
  f = nowa;
}

void czcionki() {
  wymien(f10, czcionka("media/arial.ttf", 18));
  wymien(f20, czcionka("media/arialbd.ttf", 20));
  wymien(f16, czcionka("media/arialbd.ttf", 16));
  wymien(f14, czcionka("media/arialbd.ttf", 14));
  wymien(f12, czcionka("media/arialbd.ttf", 12));
  f30 = f40 = nullptr;
  wymien(p30, czcionka("media/palab.ttf", 30));
  wymien(p40, czcionka("media/palab.ttf", 40));
  wymien(z30, czcionka("media/szeryf.ttf", 30));
  wymien(z40, czcionka("media/szeryf.ttf", 40));
  al_set_fallback_font(p30, z30);
  al_set_fallback_font(p40, z40);
  czcionki_jezyka();
}

void czcionki_jezyka() {
  // Ukrainian headings in one face: Pagella's Latin punctuation beside
  // Liberation's Cyrillic stands on another baseline.
  f30 = jezyk == UK ? z30 : p30;
  f40 = jezyk == UK ? z40 : p40;
}
