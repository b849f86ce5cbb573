// The results panel of a complete test: hits and misses per continent, the
// totals, the share of good answers and the grade, drawn once over the last
// stage's screen.
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "shell/ekrany.h"
#include "shell/przycisk_pomylek.h"
#include "jezyk/jezyk.h"
#include "stan/stan.h"
#include "shell/pamiec_gry.h"
#include "storage/historia_wynikow.h"
#include "test_mode/test_mode.h"

// Rows 1..6 map onto six text ids that follow each other from T_EUROPA: row 3 gives T_EUROPA + 2.
const char *nazwa_wiersza(int i) { return (i >= 1 && i <= 6) ? tekst(Tekst(T_EUROPA + i - 1)) : ""; }

// Each percent takes 1.4 hits, so 140 hits give 100 and 122 hits give 87.14.
float udzial(int t) { return t / 1.4; }

std::string tekst_udzialu(int t) {
  char s[64];
  // The share goes in as a double through the format held in T_DOBRYCH; s holds at most 63
  // characters.
  std::snprintf(s, sizeof s, tekst(T_DOBRYCH), udzial(t));
  return s;
}

OcenaTestu ocena_testu(int t) {
  // The grades go in bands of hits: 87 falls in 85..109, giving "Nieźle" and number 4. Only the
  // two end grades use the large font.
  if (t <= 10) return {"Tragedia", true, 0};
  if (t <= 34) return {"Słabo", false, 1};
  if (t <= 59) return {"Jako tako", false, 2};
  if (t <= 84) return {"Dostatecznie", false, 3};
  if (t <= 109) return {"Nieźle", false, 4};
  if (t <= 134) return {"Bardzo dobrze", false, 5};
  return {"Genialnie", true, 6};
}

void wyniki_testu() {
  // Backdrop: a patch of the last gallery's background, darkened and stretched.
  al_draw_tinted_scaled_bitmap(bufor, al_map_rgba(0, 30, 50, 220), 10, 10, 10, 10, 260, 180, 500, 400, 0);
  al_draw_rectangle(260, 180, 760, 580, al_map_rgb(0, 150, 150), 2);

  const ALLEGRO_COLOR gl = al_map_rgb(20, 120, 160), zielony = al_map_rgb(20, 220, 20),
                      szary = al_map_rgb(120, 120, 120), czerwony = al_map_rgb(200, 20, 20);
  al_draw_text(f30, gl, 510, 200, ALLEGRO_ALIGN_CENTRE, tekst(T_WYNIKI_TESTU));
  al_draw_text(f20, gl, 465, 250, ALLEGRO_ALIGN_LEFT, tekst(T_ODPOWIEDZI));
  al_draw_text(f20, al_map_rgb(20, 200, 20), 605, 250, ALLEGRO_ALIGN_LEFT, tekst(T_DOBRE));
  al_draw_text(f20, czerwony, 685, 250, ALLEGRO_ALIGN_LEFT, tekst(T_ZLE));
  al_draw_line(290, 280, 730, 280, gl, 2);

  int t = 0, p = 0;
  ss3();
  // Rows start at y 290 and step by 30. t and p add up all six continents for the totals line and
  // the grade.
  for (int i = 1; i <= 6; i++) {
    const int ry = 260 + 30 * i;
    t += traf[i];
    p += pech[i];
    al_draw_text(f30, al_map_rgb(200, 200, 20), 600, ry, ALLEGRO_ALIGN_RIGHT, nazwa_wiersza(i));
    al_draw_textf(f30, zielony, 660, ry, ALLEGRO_ALIGN_RIGHT, "%d", traf[i]);
    al_draw_text(f30, szary, 670, ry, ALLEGRO_ALIGN_CENTRE, "/");
    al_draw_textf(f30, czerwony, 680, ry, ALLEGRO_ALIGN_LEFT, "%d", pech[i]);
  }
  al_draw_line(290, 470, 730, 470, gl, 2);

  al_draw_text(f20, gl, 580, 480, ALLEGRO_ALIGN_RIGHT, tekst_udzialu(t).c_str());
  al_draw_text(f20, gl, 585, 480, ALLEGRO_ALIGN_LEFT, "%");
  al_draw_textf(f20, zielony, 660, 480, ALLEGRO_ALIGN_RIGHT, "%d", t);
  al_draw_text(f20, szary, 670, 480, ALLEGRO_ALIGN_CENTRE, "/");
  al_draw_textf(f20, czerwony, 680, 480, ALLEGRO_ALIGN_LEFT, "%d", p);

  al_draw_text(f20, gl, 400, 525, ALLEGRO_ALIGN_RIGHT, tekst(T_OCENA));
  const OcenaTestu o = ocena_testu(t);
  // The grade's number, not its Polish word, picks the text shown: T_T_OCENA_0 + o.nr.
  al_draw_text(o.duza ? f40 : f30, al_map_rgb(60, 160, 200), 550, 520, ALLEGRO_ALIGN_CENTRE, tekst(Tekst(T_T_OCENA_0 + o.nr)));
}

// Right of the results panel the best and previous lines are split: label,
// then the result.
static void porownanie_testu(const Porownanie &p) {
  // Without an earlier result, nothing is drawn.
  if (!p.jest) return;
  const ALLEGRO_COLOR c = al_map_rgb(171, 171, 171), w = al_map_rgb(200, 200, 20);
  // The first two characters of each line that tekst_wyniku returns are cut off before drawing.
  const std::string n = tekst_wyniku("", p.najlepszy).substr(2), q = tekst_wyniku("", p.poprzedni).substr(2);
  al_draw_text(f20, c, TEST_PX - 10, 508, ALLEGRO_ALIGN_LEFT, (std::string(tekst(T_NAJLEPSZY)) + ":").c_str());
  al_draw_text(f20, w, TEST_PX - 10, 531, ALLEGRO_ALIGN_LEFT, n.c_str());
  al_draw_text(f20, c, TEST_PX - 10, 566, ALLEGRO_ALIGN_LEFT, (std::string(tekst(T_POPRZEDNI)) + ":").c_str());
  al_draw_text(f20, w, TEST_PX - 10, 589, ALLEGRO_ALIGN_LEFT, q.c_str());
}

// The button as first drawn, kept in memory: the results screen is drawn
// once and its loop redraws only what changes.
static ALLEGRO_BITMAP *kopia = nullptr;

void dopiski_testu() {
  // The record keeps each continent's hits and misses, their sums and the Polish grade word.
  // zachowaj_wynik stores it in the files' folder and returns the comparison drawn beside the
  // panel.
  Wynik w;
  w.kiedy = teraz();
  w.gra = "test";
  for (int k = 1; k <= 6; k++) {
    w.dobre_k[k] = traf[k];
    w.zle_k[k] = pech[k];
    w.dobre += traf[k];
    w.zle += pech[k];
  }
  w.ocena = ocena_testu(w.dobre).slowo;
  porownanie_testu(zachowaj_wynik(folder_plikow(), w));
  rysuj_przycisk_pomylek(TEST_PX, TEST_PY);
  // A copy kept from an earlier test is freed before the new one is made.
  if (kopia) al_destroy_bitmap(kopia);
  const int flagi = al_get_new_bitmap_flags();
  // The copy is a memory bitmap; the earlier flags are put back afterwards, so later bitmaps are
  // made as before.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  kopia = al_create_bitmap(PRZYCISK_W, PRZYCISK_H);
  al_set_new_bitmap_flags(flagi);
  ALLEGRO_BITMAP *cel = al_get_target_bitmap();
  al_set_target_bitmap(kopia);
  // The button just drawn is copied from the current target into kopia, and then that target is
  // set again.
  al_draw_bitmap_region(cel, TEST_PX, TEST_PY, PRZYCISK_W, PRZYCISK_H, 0, 0, 0);
  al_set_target_bitmap(cel);
}

bool przycisk_pomylek_testu() {
  // Until dopiski_testu has made the copy, the button does nothing.
  if (!kopia || !przycisk_pomylek(kopia, 0, 0, TEST_PX, TEST_PY)) return false;
  pomylki();
  return true;
}
