/*
 * Records a finished quiz or test in the results history and draws, beside the closing picture,
 * the best and previous earlier results and the "Pomyłki" button. dopiski_quizu and dopiski_testu
 * run once, when the picture is composed; after that, the screen's loop calls
 * przycisk_pomylek_quizu or przycisk_pomylek_testu on every pass. Each pass redraws the button's
 * face from a saved source: bufor for the quiz, and for the test the memory copy kopia that
 * dopiski_testu takes just after drawing the button. So dopiski_testu must come first, or the
 * test's button stays inert.
 */
#include "wyniki_gry.h"

#include <allegro5/allegro_font.h>
#include <string>

#include "ekrany.h"
#include "historia_wynikow.h"
#include "platforma_obraz.h"
#include "stan.h"
#include "../test_mode/test_mode.h"
#include "zasoby.h"

// The lit band inside the face, as on the main menu's items.
static const int PAS_X = 9, PAS_Y = 9, PAS_W = 184, PAS_H = 24;

// Any name in any of the seven lists (index 0 for quiz names of no continent) counts as a miss.
static bool sa_pomylki() {
  for (const auto &p : pomylone)
    if (!p.empty()) return true;
  return false;
}

// Open on the left and top, closed on the right and bottom: with bx 27 the band takes px 37
// through 220.
bool na_przycisku_pomylek(int bx, int by, int px, int py) {
  return bx + PAS_X < px && px <= bx + PAS_X + PAS_W && by + PAS_Y < py && py <= by + PAS_Y + PAS_H;
}

void rysuj_przycisk_pomylek(int bx, int by) {
  // The sheet is fetched for this one drawing and freed at once; its top-left PRZYCISK_W by
  // PRZYCISK_H region is the plain face.
  ALLEGRO_BITMAP *arkusz = obraz("media/el.png");
  al_draw_bitmap_region(arkusz, 0, 0, PRZYCISK_W, PRZYCISK_H, bx, by, 0);
  al_destroy_bitmap(arkusz);
  const bool sa = sa_pomylki();
  // Grey when nothing was missed, matching przycisk, which then never lights or answers.
  al_draw_text(f20, sa ? al_map_rgb(200, 250, 250) : al_map_rgb(151, 151, 151), bx + PRZYCISK_W / 2, by + 9,
               ALLEGRO_ALIGN_CENTRE, sa ? "Pomyłki" : "Bez pomyłek");
}

// The two lines of the best and the previous result; nothing before the first.
static void porownanie_quizu(const Porownanie &p) {
  // With no earlier result kept there is nothing to compare, so both lines are left out.
  if (!p.jest) return;
  const ALLEGRO_COLOR c = al_map_rgb(171, 171, 171);
  al_draw_text(f20, c, 425, 570, ALLEGRO_ALIGN_CENTRE, tekst_wyniku("Najlepszy wynik", p.najlepszy).c_str());
  al_draw_text(f20, c, 425, 598, ALLEGRO_ALIGN_CENTRE, tekst_wyniku("Poprzedni wynik", p.poprzedni).c_str());
}

void dopiski_quizu(int traf, int pech, const char *ocena) {
  Wynik w;
  w.kiedy = teraz();
  w.gra = "quiz";
  w.dobre = traf;
  w.zle = pech;
  w.ocena = ocena;
  porownanie_quizu(zachowaj_wynik(w));
  rysuj_przycisk_pomylek(QUIZ_PX, QUIZ_PY);
}

// Right of the results panel the lines are split: label, then the result.
static void porownanie_testu(const Porownanie &p) {
  if (!p.jest) return;
  const ALLEGRO_COLOR c = al_map_rgb(171, 171, 171), w = al_map_rgb(200, 200, 20);
  // An empty label gives just the result; its first two characters are dropped so the value stands
  // alone under its own label line.
  const std::string n = tekst_wyniku("", p.najlepszy).substr(2), q = tekst_wyniku("", p.poprzedni).substr(2);
  al_draw_text(f20, c, TEST_PX - 10, 508, ALLEGRO_ALIGN_LEFT, "Najlepszy wynik:");
  al_draw_text(f20, w, TEST_PX - 10, 531, ALLEGRO_ALIGN_LEFT, n.c_str());
  al_draw_text(f20, c, TEST_PX - 10, 566, ALLEGRO_ALIGN_LEFT, "Poprzedni wynik:");
  al_draw_text(f20, w, TEST_PX - 10, 589, ALLEGRO_ALIGN_LEFT, q.c_str());
}

// The test's button as first drawn, kept in memory: the results screen is
// drawn once and its loop redraws only what changes.
static ALLEGRO_BITMAP *kopia = nullptr;

void dopiski_testu() {
  Wynik w;
  w.kiedy = teraz();
  w.gra = "test";
  // Per-continent counts are kept as they are, and their sums give the totals; the grade comes
  // from the total right answers.
  for (int k = 1; k <= 6; k++) {
    w.dobre_k[k] = traf[k];
    w.zle_k[k] = pech[k];
    w.dobre += traf[k];
    w.zle += pech[k];
  }
  w.ocena = ocena_testu(w.dobre).slowo;
  porownanie_testu(zachowaj_wynik(w));
  rysuj_przycisk_pomylek(TEST_PX, TEST_PY);
  // A copy from an earlier results screen is freed before the new one is made; the bitmap flags
  // are put back so later bitmaps are created as before.
  if (kopia) al_destroy_bitmap(kopia);
  const int flagi = al_get_new_bitmap_flags();
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  kopia = al_create_bitmap(PRZYCISK_W, PRZYCISK_H);
  al_set_new_bitmap_flags(flagi);
  // The button just drawn is read back from the current target into kopia; the target is then
  // restored for the rest of the screen.
  ALLEGRO_BITMAP *cel = al_get_target_bitmap();
  al_set_target_bitmap(kopia);
  al_draw_bitmap_region(cel, TEST_PX, TEST_PY, PRZYCISK_W, PRZYCISK_H, 0, 0, 0);
  al_set_target_bitmap(cel);
}

// The face is always redrawn first, which also wipes an earlier pass's tint. The band is lit only
// when there are misses and the pointer is on it, and only a left click there (mb 1) opens the
// review.
static bool przycisk(ALLEGRO_BITMAP *zrodlo, int zx, int zy, int bx, int by) {
  al_draw_bitmap_region(zrodlo, zx, zy, PRZYCISK_W, PRZYCISK_H, bx, by, 0);
  if (!sa_pomylki() || !na_przycisku_pomylek(bx, by, mx, my)) return false;
  al_draw_tinted_bitmap_region(zrodlo, al_map_rgba(50, 250, 250, 0), zx + PAS_X, zy + PAS_Y, PAS_W, PAS_H,
                               bx + PAS_X, by + PAS_Y, 0);
  if (mb != 1) return false;
  pomylki();
  return true;
}

// The quiz's closing picture stays composed in bufor, so the face is taken from the same place it
// is shown.
bool przycisk_pomylek_quizu() { return przycisk(bufor, QUIZ_PX, QUIZ_PY, QUIZ_PX, QUIZ_PY); }

// Until dopiski_testu has made kopia, this draws nothing and returns false.
bool przycisk_pomylek_testu() { return kopia && przycisk(kopia, 0, 0, TEST_PX, TEST_PY); }
