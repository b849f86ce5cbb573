/*
 * Shared screen helpers. Hit-test rectangles for the menu items, gallery cells, the small "menu"
 * button, the Powtórka box, the player sign and the F11 hint are all checked through w_celu. The
 * file also holds the frame end that lights and tests the "menu" button, the language and player
 * settings that reload fonts and continent names, and the drawn marks and font fitting.
 */
#include "shell/wspolne.h"
#include "jezyk/jezyk.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "shell/ekrany.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "platform/platforma_wejscie.h"
#include "storage/ustawienia.h"

// Only the five main items; the Powtórka button (6) needs the three-argument form.
int pozycja_menu(int px, int py) { return pozycja_menu(px, py, 5); }

void pas_menu(int k, int &x, int &w) {
  x = k == 6 ? POWTORKA_MENU_X + 4 : 419;
  w = k == 6 ? POWTORKA_MENU_W - 7 : 184;
}

// Half-open: x counts from c.x up to, but not including, c.x + c.w.
bool w_celu(const CelDotyku &c, int px, int py) {
  return c.x <= px && px < c.x + c.w && c.y <= py && py < c.y + c.h;
}

// Inside the band, its edges left out.
CelDotyku cel_menu(int k) {
  int x, w;
  pas_menu(k, x, w);
  // Item k's band starts at y 260 + 50k: item 1 at 310, item 5 at 510; x 419 gives a target from
  // 420, 183 wide.
  return {x + 1, 260 + 50 * k, w - 1, 23, false};
}

int pozycja_menu(int px, int py, int n) {
  for (int k = 1; k <= n; k++)
    if (w_celu(cel_menu(k), px, py)) return k;
  return 0;
}

// Inside the flag's box, its edges left out.
CelDotyku cel_komorki(int i) { return {fx[i] + 1, fy[i] + 1, x - ds - 1, y - dw - 1, false}; }

CelDotyku cel_przycisku_menu() { return {926, 26, 70, 20, false}; }

int pole_pod(int px, int py) {
  int z = 0;
  // Cells are scanned 1..ile, so a later cell wins an overlap, and the menu button and then the
  // Powtórka box override any cell.
  for (int i = 1; i <= ile; i++)
    if (w_celu(cel_komorki(i), px, py)) z = i;
  if (w_celu(cel_przycisku_menu(), px, py)) z = POLE_MENU;
  if (pole_powtorki && na_polu_powtorki(px, py)) z = POLE_POWTORKI;
  return z;
}

CelDotyku cel_powtorki_nauki() {
  return {POWTORKA_NAUKA_X + 10, POWTORKA_NAUKA_Y + 9, POWTORKA_NAUKA_W - 19, POWTORKA_NAUKA_H - 17, false};
}

CelDotyku cel_znaku_gracza() { return {ZNAK_GRACZA_X + 1, ZNAK_GRACZA_Y + 1, ZNAK_GRACZA_W - 1, ZNAK_GRACZA_H - 1, false}; }

bool na_znaku_gracza(int px, int py) { return w_celu(cel_znaku_gracza(), px, py); }
bool na_polu_powtorki(int px, int py) { return w_celu(cel_powtorki_nauki(), px, py); }

const char *podpowiedz_f11(int tryb) {
  return tekst(tryb == 1 ? T_F11_OKNO : T_F11_PELNY);
}

// The plate the menu's background has behind the hint (x 370..653, y
// 46..77), and the line drawn centred on x 512 from y 50 where it is wider.
CelDotyku cel_f11() {
  int x0 = 370, y0 = 46, x1 = 654, y1 = 78;
  // Without f20 only the plate counts; with it the box grows to fit the line: a 400-wide line
  // gives x0 312 and x1 712.
  if (f20) {
    const int w = al_get_text_width(f20, podpowiedz_f11(EK));
    x0 = std::min(x0, 512 - w / 2);
    x1 = std::max(x1, 512 - w / 2 + w);
    y1 = std::max(y1, 50 + al_get_font_line_height(f20));
  }
  return {x0, y0, x1 - x0, y1 - y0, false};
}

bool na_podpowiedzi_f11(int px, int py) { return w_celu(cel_f11(), px, py); }

void rysuj_przycisk_menu() {
  al_draw_bitmap_region(el, 0, 50, 80, 30, 920, 20, 0);
  al_draw_text(f20, al_map_rgb(105, 160, 105), 960, 23, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
}

void podswietl_przycisk_menu() {
  al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), 925, 25, 70, 20, 925, 25, 0);
}

bool ekran_trwa() { return !al_key_down(&klaw, ALLEGRO_KEY_ESCAPE) && !koniec_zadany(); }

void czekaj_na_puszczenie(double przerwa) {
  // Polls mouse(), which refreshes myszka, until every button is up or an end is asked.
  while (myszka.buttons != 0 && !koniec_zadany()) {
    mouse();
    al_rest(przerwa);
  }
}

// The button is lit before the click check, and a click returns before pokaz, so that frame is
// never shown.
bool koniec_klatki() {
  if (mz == POLE_MENU) podswietl_przycisk_menu();
  if (mz == POLE_MENU && mb == 1) return true;
  pokaz();
  al_rest(0.001);
  return false;
}

void powrot_do_menu() {
  znikanie_obrazu();
  do_menu = true;
}

void cel_tylny() { cel_ekran(); }

void ustaw_jezyk(Jezyk j) {
  jezyk = j;
  czcionki_jezyka();
  jezyk_gry(kod_jezyka(j));
  for (int k = 1; k <= 6; k++) kontynent[k] = tekst(Tekst(T_EUROPA + k - 1));
  zamiana();
}

void ustawienia_gracza() {
  const bool jest = !gracz.id.empty();
  // The player's own saved language and names' choice come before the shared ones; with no player
  // "" is passed in their place.
  ustaw_jezyk(wybierz_jezyk(jezyk_polecenia, jest ? wczytaj_jezyk(gracz.id) : "", wczytaj_jezyk(""), jezyki_systemu()));
  nazwy_polskie = wybierz_nazwy_polskie(jest ? wczytaj_nazwy_polskie(gracz.id) : "", wczytaj_nazwy_polskie(""));
}

void zmien_jezyk(Jezyk j) {
  ustaw_jezyk(j);
  zapisz_jezyk(gracz.id, kod_jezyka(j));
}

void zmien_nazwy_polskie(bool tak) {
  nazwy_polskie = tak;
  zapisz_nazwy_polskie(gracz.id, tak);
}

// Strokes through the points, round at their joints, on a light edge that
// keeps the shape plain on any background and to any eye.
static void kreski(const float *p, int n, float grubosc, ALLEGRO_COLOR c) {
  const ALLEGRO_COLOR jasny = al_map_rgb(235, 235, 235);
  // Two passes: a light stroke 3 wider first, then the colour over it, leaving a 1.5-pixel light
  // edge on each side.
  for (int w = 0; w < 2; w++) {
    const float g = w == 0 ? grubosc + 3 : grubosc;
    const ALLEGRO_COLOR k = w == 0 ? jasny : c;
    for (int i = 0; i + 3 < 2 * n; i += 2) {
      // For the cross (n 4) the segment from the second point to the third is skipped.
      if (n == 4 && i == 2) continue;  // two strokes, not a path
      al_draw_line(p[i], p[i + 1], p[i + 2], p[i + 3], k, g);
    }
    // Round joints: a disk of half the stroke width at every point, in both passes.
    for (int i = 0; i < 2 * n; i += 2) al_draw_filled_circle(p[i], p[i + 1], g / 2, k);
  }
}

void znak_dobrze(float x, float y, float r, ALLEGRO_COLOR c) {
  const float p[6] = {x - r, y, x - r / 3, y + r * 2 / 3, x + r, y - r * 2 / 3};
  kreski(p, 3, r / 3, c);
}

void znak_zle(float x, float y, float r, ALLEGRO_COLOR c) {
  const float d = r * 0.7f;
  const float p[8] = {x - d, y - d, x + d, y + d, x - d, y + d, x + d, y - d};
  kreski(p, 4, r / 3, c);
}

ALLEGRO_FONT *czcionka_na(const std::string &t, int szer, std::initializer_list<ALLEGRO_FONT *> fonty) {
  ALLEGRO_FONT *f = nullptr;
  // The first font whose width fits szer; if none fits, the last one tried; nullptr for an empty
  // list.
  for (ALLEGRO_FONT *k : fonty) {
    f = k;
    if (al_get_text_width(k, t.c_str()) <= szer) break;
  }
  return f;
}

void napis_przycisku(int x, int y, int w, ALLEGRO_COLOR c, const std::string &t) {
  al_draw_text(f20, c, x + w / 2, y, ALLEGRO_ALIGN_CENTRE, t.c_str());
}
