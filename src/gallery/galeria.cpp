#include "gallery/galeria.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/platforma_pliki.h"
#include "shell/ekrany.h"
#include "stan/geometria.h"
#include "shell/klawisze.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "platform/platforma_wejscie.h"

void ustaw_geometrie(int k) {
  const Geometria &g = geometria(k);
  ds = g.ds;
  dw = g.dw;
  x = g.ds + g.bw;
  y = g.dw + g.bh;
  kk = g.kk;
  kd = g.kd;
  rk = g.rk;
  rd = g.rd;
  li = g.li;
  int b = 0;
  for (int w = 0; w < kk; w++)
    for (int c = 0; c < rk; c++) {
      b++;
      fx[b] = dx + ds + x * c;
      fy[b] = dy + dw + y * w;
    }
  for (int w = kk; w < kd; w++)
    for (int c = 0; c < rd; c++) {
      b++;
      fx[b] = dx + ds + x * c;
      fy[b] = dy + dw + y * w;
    }
}

// The globes go into kt only at (700, 140) and fit 300 x 300; the rest of kt
// stays transparent black.
static const int KX = KULA_X, KY = KULA_Y, KB = KULA_BOK;
static std::vector<uint16_t> maska(KB * KB, 0);

void odswiez_maske_kuli() {
  if (!kt) return;
  ALLEGRO_LOCKED_REGION *r =
      al_lock_bitmap_region(kt, KX, KY, KB, KB, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
  if (!r) {
    // Never the previous continent's globe: no globe at all until a picture
    // can be read.
    std::fill(maska.begin(), maska.end(), 0);
    std::fprintf(stderr, "trezalia: cannot read the globe picture\n");
    return;
  }
  for (int j = 0; j < KB; j++)
    for (int i = 0; i < KB; i++) {
      unsigned char cr, cg, cb;
      al_unmap_rgb(al_get_pixel(kt, KX + i, KY + j), &cr, &cg, &cb);
      maska[j * KB + i] = (uint16_t)(cr + cg + cb);
    }
  al_unlock_bitmap(kt);
}

int suma_kuli(int px, int py) {
  px -= KX;
  py -= KY;
  if (px < 0 || py < 0 || px >= KB || py >= KB) return 0;
  return maska[py * KB + px];
}

void rysuj_duza_flage(ALLEGRO_BITMAP *flaga, const std::string &nazwa) {
  int w = al_get_bitmap_width(flaga), h = al_get_bitmap_height(flaga);
  int lx = 500 - w / 2, gy = 400 - h / 2;
  al_draw_bitmap(flaga, lx, gy, 0);
  if (nazwa != "Nepal") {
    al_draw_rectangle(lx, gy, lx + w, gy + h, al_map_rgb(222, 222, 222), 3);
    al_draw_rectangle(497 - w / 2, 397 - h / 2, lx + w + 3, gy + h + 3, al_map_rgb(0, 0, 0), 3);
  }
}

void cele_galerii() {
  // The large flag on a long press, the globe's next continent: not in the test.
  const bool duza = zmenu != GALERIA_TEST;
  std::vector<CelDotyku> c;
  for (int i = 1; i <= ile; i++) {
    c.push_back(cel_komorki(i));
    c.back().prawy = duza;
  }
  if (duza) c.push_back({KX, KY, KB, KB, false});
  c.push_back(cel_przycisku_menu());
  if (zmenu == GALERIA_NAUKA && pole_powtorki) c.push_back(cel_powtorki_nauki());
  cele_dotyku(c);
}

void napis_nazwy() {
  const std::string pl = podpis_polski(nazwy[mz]);
  // With the Polish name below, the name a little higher: both above the panel.
  al_draw_text(f40, al_map_rgb(222, 222, 0), 350, pl.empty() ? 100 : 88, ALLEGRO_ALIGN_CENTRE, nn[mz].c_str());
  if (!pl.empty()) al_draw_text(f10, al_map_rgb(200, 200, 200), 350, 124, ALLEGRO_ALIGN_CENTRE, pl.c_str());
}

// One pass of the loop; false when the "menu" button was clicked. `wybor` is
// the flag the keys selected.
static bool klatka_galerii(const char *napis, int &rgb, int &wybor, void (*zmiana)(int), bool (*dodatki)()) {
  mouse();
  czytaj_klawisze();
  Akcja a = klawisze_ekranu(EKRAN_NAUKA, wybor, ile);
  al_draw_bitmap(bufor, 0, 0, 0);
  al_draw_text(f20, al_map_rgb(71, 171, 171), 30, 20, ALLEGRO_ALIGN_LEFT, napis);
  zamiana();
  if (1 <= mz && mz <= 59) napis_nazwy();
  if (mb == 1 && rgb > 0) {
    zmiana(1);
    czekaj_na_puszczenie(0.01);
  }
  // Page Down, Page Up and Tab step through the continents like the globe.
  if (a == AKCJA_KONTYNENT_DALEJ || a == AKCJA_KONTYNENT_WSTECZ) {
    zmiana(a == AKCJA_KONTYNENT_DALEJ ? 1 : -1);
    if (wybor > ile) wybor = ile;
    mz = wybor;
  }
  if (1 <= mz && mz <= 59) ramka_flagi();
  if (1 <= mz && mz <= 59 && mb == 2) flaga_big();
  // Enter or Space: the large view; in the emblem picker, the flag taken.
  if (1 <= mz && mz <= ile && a == AKCJA_DUZA) {
    if (zmenu == GALERIA_GODLO) mb = 1;
    else flaga_big_klawiszem();
  }
  // The pixel of kt under the pointer, from its copy in memory; the globe
  // is the pointer's to light, not while the keys lead.
  rgb = klawiatura ? 0 : suma_kuli(mx, my);
  if (rgb > 0) al_draw_tinted_bitmap_region(kt, al_map_rgba(50, 50, 50, 0), 700, 140, 300, 300, 700, 140, 0);
  if (dodatki && dodatki()) return false;
  return !koniec_klatki();
}

void ekran_galerii(const char *napis, void (*zmiana)(int), bool (*dodatki)()) {
  znikanie_obrazu();
  szykowanie_danych_rys();
  ukazywanie_obrazu();
  mz = 0;
  int rgb = 0;
  int wybor = 0;
  while (ekran_trwa())
    if (!klatka_galerii(napis, rgb, wybor, zmiana, dodatki)) break;
}
