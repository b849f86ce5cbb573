// The question screen the quiz and Powtórka share: its fixed layout, a
// question's flag and four answers, the answer's feedback and the counters.
#include "pytania/pytania.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "jezyk/jezyk.h"
#include "kraje/kraje.h"
#include "kraje/miejsca.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_wejscie.h"
#include "shell/ekrany.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

int czerwien_paska(int traf, int pech, int cc) {
  if (traf + pech > 0) cc = (200 / (traf + pech)) * pech;
  return cc;
}

CelDotyku cel_odpowiedzi(int k) { return {201, 38 * k + 83, 449, 31, false}; }

int odpowiedz_pod(int px, int py) {
  int z = 0;
  for (int k = 1; k <= 4; k++)
    if (w_celu(cel_odpowiedzi(k), px, py)) z = k;
  return z;
}

void uklad_pytan(const char *tytul) {
  al_draw_bitmap(tlo, 0, 0, 0);
  rysuj_przycisk_menu();
  al_draw_text(f30, al_map_rgb(71, 171, 171), 30, 20, ALLEGRO_ALIGN_LEFT, tytul);
  al_draw_text(f20, al_map_rgb(171, 171, 171), 430, 70, ALLEGRO_ALIGN_CENTRE,
               tekst(T_PYTANIE));
  al_draw_tinted_scaled_bitmap(el, al_map_rgba(100, 100, 100, 150), 100, 50, 10, 10, 130, 100, 590, 500, 0);
  al_draw_rectangle(130, 100, 721, 610, al_map_rgb(0, 0, 0), 2);
  // The background laid back over the panel in ever stronger bands; the
  // parts of a band below the picture draw nothing.
  int wys = al_get_bitmap_height(tlo);
  for (int i = 0; i <= 254; i++) {
    int gora = 6 * i + 100, h = i + 10;
    if (gora + h > wys) h = wys - gora;
    if (h <= 0) break;
    al_draw_tinted_bitmap_region(tlo, al_map_rgba(i, i, i, i), 128, gora, 594, h, 128, gora, 0);
  }
  for (int k = 1; k <= 4; k++) al_draw_bitmap_region(el, 0, 120, 453, 34, 200, 38 * k + 81, 0);
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, 740, 441, 219, 41, 0);
  // The counters of right and wrong answers marked below them.
  znak_dobrze(818, 360, 8, al_map_rgb(25, 225, 25));
  znak_zle(882, 360, 8, al_map_rgb(225, 25, 25));
  cele_dotyku({cel_odpowiedzi(1), cel_odpowiedzi(2), cel_odpowiedzi(3), cel_odpowiedzi(4), cel_przycisku_menu()});
}

void liczniki(int ile, int traf, int pech, int &cc) {
  if (ile > 0) al_draw_textf(f40, al_map_rgb(66, 66, 66), 850, 250, ALLEGRO_ALIGN_CENTRE, "(%d)", ile);
  al_draw_textf(f40, al_map_rgb(151, 151, 151), 850, 301, ALLEGRO_ALIGN_CENTRE, "/");
  al_draw_textf(f40, al_map_rgb(25, 225, 25), 835, 300, ALLEGRO_ALIGN_RIGHT, "%d", traf);
  al_draw_textf(f40, al_map_rgb(225, 25, 25), 865, 300, ALLEGRO_ALIGN_LEFT, "%d", pech);
  cc = czerwien_paska(traf, pech, cc);
  al_draw_text(f20, al_map_rgb(151, 151, 151), 850, 400, ALLEGRO_ALIGN_CENTRE, tekst(T_WSKAZNIK));
  al_draw_filled_rectangle(750, 450, 950, 473, al_map_rgb(20, 200, 20));
  al_draw_filled_rectangle(950 - cc, 450, 950, 473, al_map_rgb(220, 20, 20));
  // The parts apart by a line on the green side, where both are wider than it.
  if (4 <= cc && cc <= 196) al_draw_filled_rectangle(948 - cc, 450, 950 - cc, 473, al_map_rgb(255, 255, 255));
}

// Where the tick and the cross stand, right of the answers' frames.
static const int ZNAK_X = 677;

// The frame of answer k, thickness 3.
static void ramka(int k, ALLEGRO_COLOR c) { al_draw_rectangle(203, 38 * k + 84, 651, 38 * k + 113, c, 3); }

void rysuj_pytanie(ALLEGRO_BITMAP *flaga, const std::string &nazwa, const char *const odp[5], int pod) {
  const int es = al_get_bitmap_width(flaga), ew = al_get_bitmap_height(flaga);
  int fxl = x_flagi(es);
  al_draw_bitmap(flaga, fxl, 290, 0);
  if (nazwa != "Nepal") {
    al_draw_rectangle(fxl, 290, fxl + es, 290 + ew, al_map_rgb(222, 222, 222), 3);
    al_draw_rectangle(fxl - 3, 287, fxl + es + 3, 293 + ew, al_map_rgb(0, 0, 0), 3);
  }
  for (int k = 1; k <= 4; k++)
    al_draw_text(f20, al_map_rgb(200, 200, 25), 425, 38 * k + 87, ALLEGRO_ALIGN_CENTRE, odp[k]);
  if (1 <= pod && pod <= 4) {
    al_draw_filled_rectangle(206, 38 * pod + 88, 647, 38 * pod + 109, al_map_rgb(44, 99, 133));
    al_draw_text(f20, al_map_rgb(255, 255, 0), 425, 38 * pod + 87, ALLEGRO_ALIGN_CENTRE, odp[pod]);
  }
}

void policz_odpowiedz(bool dobrze, int &traf, int &pech) {
  if (dobrze) {
    traf++;
    ss1();
  } else {
    pech++;
    ss2();
  }
}

int gora_podpisu(int dobra, int kliknieta) {
  return kliknieta == dobra + 1 ? 38 * dobra + 80 - WYSOKOSC_PODPISU : 38 * dobra + 116;
}

// The Polish name in its box by the right answer.
static void podpis_odpowiedzi(const std::string &pl, int dobra, int kliknieta) {
  const int y = gora_podpisu(dobra, kliknieta), w = al_get_text_width(f10, pl.c_str()) + 20;
  al_draw_filled_rectangle(425 - w / 2, y, 425 + w / 2, y + WYSOKOSC_PODPISU, al_map_rgb(12, 30, 46));
  al_draw_rectangle(425 - w / 2, y, 425 + w / 2, y + WYSOKOSC_PODPISU, al_map_rgb(0, 150, 150), 1);
  al_draw_text(f10, al_map_rgb(200, 200, 200), 425, y + 1, ALLEGRO_ALIGN_CENTRE, pl.c_str());
}

void pokaz_odpowiedz(int dobra, int kliknieta, const std::string &nazwa, int ile, int traf, int pech, int &cc) {
  const bool dobrze = dobra == kliknieta;
  czekaj_na_puszczenie(0.001);
  if (mz != POLE_MENU) mz = 0;
  // Over the question as last shown.
  if (dobrze) {
    ramka(dobra, al_map_rgb(0, 250, 0));
  } else {
    ramka(dobra, al_map_rgb(0, 200, 0));
    ramka(kliknieta, al_map_rgb(250, 0, 0));
    znak_zle(ZNAK_X, 38 * kliknieta + 98, 11, al_map_rgb(250, 0, 0));
  }
  znak_dobrze(ZNAK_X, 38 * dobra + 98, 11, al_map_rgb(0, 250, 0));
  const std::string pl = podpis_polski(nazwa);
  if (!pl.empty()) podpis_odpowiedzi(pl, dobra, kliknieta);
  // Where the right answer's country lies, below the bar.
  mala_kula(nazwa, MALA_KULA_X, MALA_KULA_Y, MALA_KULA_BOK);
  al_draw_bitmap_region(bufor, 770, 250, 150, 80, 770, 250, 0);
  liczniki(ile, traf, pech, cc);
  pokaz();
  const double pokazana = al_get_time();
  zachowaj_odpowiedz();
  pauza(std::max(0.0, (dobrze ? 0.5 : 1.5) - (al_get_time() - pokazana)));
}
