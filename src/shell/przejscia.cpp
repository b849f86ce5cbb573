// Fades of the composed picture and the sound cues.
#include "ekrany.h"
#include "klawisze.h"
#include "platforma_dzwiek.h"
#include "platforma_obraz.h"
#include "stan.h"

void ukazywanie_obrazu() {
  cel_ekran();
  for (int i = 0; i < 35; i++) {
    al_draw_tinted_bitmap(bufor, al_map_rgba(i, i, i, i), 0, 0, 0);
    pokaz();
    al_rest(0.02);
  }
}

void znikanie_obrazu() {
  cel_ekran();
  const int v = 128;
  for (int i = 0; i < v; i++) {
    al_draw_tinted_bitmap(bufor, al_map_rgba(v - i, v - i, v - i, v + i), 0, 0, 0);
    pokaz();
    al_rest(0.005);
  }
  // Keys pressed while a screen faded out do not act on the next one.
  zapomnij_klawisze();
}

void ss1() { zagraj(samp1, 1.2f, 1.0f); }
void ss2() { zagraj(samp2, 0.5f, 0.5f); }
void ss3() { zagraj(samp3, 1.0f, 1.0f); }
