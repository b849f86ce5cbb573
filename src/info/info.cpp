/*
 * Shows the game's information page and runs it until Escape or the "menu" button. linie_info
 * supplies the text lines, cele_info the touch targets, and strona_info composes everything once
 * into bufor. The loop in info then redraws bufor each frame and handles clicks on the language
 * flags, the Polish-names switch and the progress button. Whenever the language or the switch
 * changes, the page is composed again.
 */
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "info/info.h"
#include "info/katalog.h"
#include "platform/platforma_dotyk.h"
#include "shell/flagi_jezykow.h"
#include "jezyk/jezyk.h"
#include "platform/platforma_wejscie.h"

std::vector<LiniaInfo> linie_info() {
  const ALLEGRO_COLOR zol = al_map_rgb(200, 200, 0), bi = al_map_rgb(200, 200, 200),
                      ni = al_map_rgb(80, 160, 180), gl = al_map_rgb(20, 120, 160);
  const int ty = 200, C = ALLEGRO_ALIGN_CENTRE, L = ALLEGRO_ALIGN_LEFT;
  // The activities' headings at x 300, their descriptions at 390 or, where
  // a heading is wider, past the widest.
  const std::string test = std::string(tekst(T_TEST)) + ":", quiz = std::string(tekst(T_QUIZ)) + ":",
                    nauka = std::string(tekst(T_NAUKA)) + ":";
  // The descriptions start at x 390 unless a heading ends later. For example, a heading 100 px
  // wide ends at 400, so opis becomes 300 + 100 + 8 = 408.
  int opis = 390;
  for (const std::string *t : {&test, &quiz, &nauka}) opis = std::max(opis, 300 + al_get_text_width(f20, t->c_str()) + 8);
  return {
      {ty, 510, C, f20, ni, tekst(T_INFO_1)},
      {ty + 20, 510, C, f20, ni, tekst_z_liczba(T_INFO_2, ROK_KATALOGU)},
      {ty + 40, 510, C, f20, ni, tekst(T_INFO_3)},
      {ty + 80, 510, C, f20, ni, tekst(T_INFO_4)},
      {ty + 120, 510, C, f20, ni, tekst(T_INFO_5)},
      {ty + 140, 510, C, f20, ni, tekst(T_INFO_6)},
      {ty + 180, 300, L, f20, zol, test},
      {ty + 182, opis, L, f10, bi, tekst(T_INFO_TEST)},
      {ty + 200, 300, L, f20, zol, quiz},
      {ty + 202, opis, L, f10, bi, tekst(T_INFO_QUIZ)},
      {ty + 220, 300, L, f20, zol, nauka},
      {ty + 222, opis, L, f10, bi, tekst(T_INFO_NAUKA)},
      {ty + 248, 510, C, f10, bi, tekst(T_INFO_POWTORKA)},
      {ty + 268, 510, C, f10, bi, tekst(T_INFO_OPANOWANA)},
      {ty + 300, 510, C, f10, ni, tekst(T_INFO_ALLEGRO)},
      {ty + 320, 510, C, f10, ni, tekst(T_INFO_ZRODLA)},
      {ty + 352, 510, C, f10, gl, tekst(T_INFO_ZESPOL)},
  };
}

// The test is strict and keeps 4 px inside each edge of the button, the same rectangle info tints
// on hover.
static bool na_postepach(int px, int py) {
  return POSTEPY_X + 4 < px && px < POSTEPY_X + POSTEPY_W - 4 && POSTEPY_Y + 4 < py && py < POSTEPY_Y + POSTEPY_H - 4;
}

// The switch of the Polish names below the languages' flags, its box under
// the middle one, shown outside Polish alone: a box with its words at its
// left; its hit box is its touch target.
static const int NAZWY_X = 503, NAZWY_Y = 100, NAZWY_BOK = 18;
// The hit box starts at the left end of the words, w = text width + 8 to the box, and runs to one
// pixel past the box. For example, words 100 px wide give x 395 and width 127, ending at 522 = 503
// + 18 + 1.
static CelDotyku cel_nazw_polskich() {
  const int w = al_get_text_width(f10, tekst(T_NAZWY_PO_POLSKU)) + 8;
  return {NAZWY_X - w, NAZWY_Y - 3, w + NAZWY_BOK + 1, NAZWY_BOK + 6, false, true};
}

static void rysuj_nazwy_polskie() {
  const ALLEGRO_COLOR bi = al_map_rgb(200, 200, 200);
  al_draw_filled_rectangle(NAZWY_X, NAZWY_Y, NAZWY_X + NAZWY_BOK, NAZWY_Y + NAZWY_BOK, al_map_rgb(12, 30, 46));
  al_draw_rectangle(NAZWY_X, NAZWY_Y, NAZWY_X + NAZWY_BOK, NAZWY_Y + NAZWY_BOK, bi, 2);
  if (nazwy_polskie) znak_dobrze(NAZWY_X + NAZWY_BOK / 2, NAZWY_Y + NAZWY_BOK / 2, 6, al_map_rgb(0, 250, 0));
  al_draw_text(f10, bi, NAZWY_X - 8, NAZWY_Y - 1, ALLEGRO_ALIGN_RIGHT, tekst(T_NAZWY_PO_POLSKU));
}

std::vector<CelDotyku> cele_info() {
  // The progress target is inset by 5 px, one pixel inside the hover test of na_postepach.
  std::vector<CelDotyku> cele = {cel_przycisku_menu(), {POSTEPY_X + 5, POSTEPY_Y + 5, POSTEPY_W - 9, POSTEPY_H - 9, false}};
  cele_flag_jezykow(cele);
  if (jezyk != PL) cele.push_back(cel_nazw_polskich());
  return cele;
}

// The page composed into bufor.
static void strona_info() {
  // Reloading bufor from the picture wipes the previous composition, so text in a former language
  // never shows through.
  wczytaj(bufor, "media/tlo1.png");
  al_set_target_bitmap(bufor);
  al_draw_tinted_scaled_bitmap(tlo, al_map_rgba(0, 30, 50, 150), 10, 10, 10, 10, PANEL_INFO_X, PANEL_INFO_Y,
                               PANEL_INFO_W, PANEL_INFO_H, 0);
  al_draw_rectangle(PANEL_INFO_X, PANEL_INFO_Y, PANEL_INFO_X + PANEL_INFO_W, PANEL_INFO_Y + PANEL_INFO_H,
                    al_map_rgb(0, 150, 150), 2);
  al_draw_text(f30, al_map_rgb(20, 120, 160), 320, 140, ALLEGRO_ALIGN_LEFT, "Trezalia -");
  al_draw_text(f40, al_map_rgb(200, 200, 0), 660, 133, ALLEGRO_ALIGN_CENTRE, tekst(T_INFO_TYTUL));
  wczytaj(el, "media/el.png");
  rysuj_przycisk_menu();
  // The targets are set again on every composition because the Polish-names switch comes and goes
  // with the language.
  cele_dotyku(cele_info());

  for (const LiniaInfo &l : linie_info()) al_draw_text(l.f, l.k, l.x, l.y, l.wyr, l.tekst.c_str());
  // The keys, below the panel.
  const ALLEGRO_COLOR bi = al_map_rgb(200, 200, 200);
  const char *klawisze[4] = {tekst(T_KLAWISZE_1), tekst(T_KLAWISZE_2), tekst(T_KLAWISZE_3), tekst(T_KLAWISZE_4)};
  for (int i = 0; i < 4; i++) al_draw_text(f10, bi, 510, 596 + 20 * i, ALLEGRO_ALIGN_CENTRE, klawisze[i]);
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, POSTEPY_X, POSTEPY_Y, POSTEPY_W, POSTEPY_H, 0);
  napis_przycisku(POSTEPY_X, POSTEPY_Y + 10, POSTEPY_W, al_map_rgb(105, 160, 105), tekst(T_POSTEPY));
  rysuj_flagi_jezykow();
  if (jezyk != PL) rysuj_nazwy_polskie();
  cel_tylny();
}

void info() {
  znikanie_obrazu();
  strona_info();
  ukazywanie_obrazu();
  int wybor = 0;
  while (ekran_trwa()) {
    mouse();
    czytaj_klawisze();
    // What is under the pointer takes the mouse's own clicks: a key acts
    // on its own target (Backspace on "menu"), never where the pointer rests.
    const int klik = mb;
    klawisze_ekranu(EKRAN_INFO, wybor, 0);
    // Picking a language changes every text on the page, so bufor is composed again.
    if (klik_flagi_jezyka(mx, my, klik)) strona_info();
    if (jezyk != PL && klik == 1 && w_celu(cel_nazw_polskich(), mx, my)) {
      zmien_nazwy_polskie(!nazwy_polskie);
      // Waiting for the release keeps the same held press from flipping the switch back on the
      // next frame.
      czekaj_na_puszczenie(0.01);
      strona_info();
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    // The hover highlight is drawn over the copy on screen each frame and never into bufor.
    if (na_postepach(mx, my)) {
      al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), POSTEPY_X + 4, POSTEPY_Y + 4, POSTEPY_W - 8,
                                   POSTEPY_H - 8, POSTEPY_X + 4, POSTEPY_Y + 4, 0);
      if (klik == 1) {
        postepy();
        // If the game was asked to end while the progress screen ran, the loop stops and falls
        // through to the menu return.
        if (!ekran_trwa()) break;
        znikanie_obrazu();
        strona_info();
        ukazywanie_obrazu();
        // After the page has been rebuilt, continue skips koniec_klatki for this pass, so the
        // click that opened the progress screen cannot also end this one.
        continue;
      }
    }
    if (koniec_klatki()) break;
  }
  // Both the break paths and the end of ekran_trwa lead back to the menu.
  powrot_do_menu();
}
