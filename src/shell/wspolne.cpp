#include "shell/wspolne.h"

#include <allegro5/allegro_font.h>

#include "shell/ekrany.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "shell/stan.h"
#include "platform/platforma_wejscie.h"

int pozycja_menu(int px, int py) { return pozycja_menu(px, py, 5); }

void pas_menu(int k, int &x, int &w) {
  x = k == 6 ? POWTORKA_MENU_X + 4 : 419;
  w = k == 6 ? POWTORKA_MENU_W - 7 : 184;
}

int pozycja_menu(int px, int py, int n) {
  for (int k = 1; k <= n; k++) {
    int x, w;
    pas_menu(k, x, w);
    if (x < px && px < x + w && 259 + 50 * k < py && py < 283 + 50 * k) return k;
  }
  return 0;
}

int pole_pod(int px, int py) {
  int z = 0;
  for (int i = 1; i <= ile; i++)
    if (fx[i] < px && px < fx[i] + x - ds && fy[i] < py && py < fy[i] + y - dw) z = i;
  if (925 < px && px <= 995 && 25 < py && py <= 45) z = POLE_MENU;
  if (pole_powtorki && na_polu_powtorki(px, py)) z = POLE_POWTORKI;
  return z;
}

bool na_polu_powtorki(int px, int py) {
  return POWTORKA_NAUKA_X + 9 < px && px < POWTORKA_NAUKA_X + POWTORKA_NAUKA_W - 9 && POWTORKA_NAUKA_Y + 8 < py &&
         py < POWTORKA_NAUKA_Y + POWTORKA_NAUKA_H - 8;
}

bool na_znaku_gracza(int px, int py) {
  return ZNAK_GRACZA_X < px && px < ZNAK_GRACZA_X + ZNAK_GRACZA_W && ZNAK_GRACZA_Y < py &&
         py < ZNAK_GRACZA_Y + ZNAK_GRACZA_H;
}

const char *podpowiedz_f11(int tryb) {
  return tryb == 1 ? "[F11] - Okno" : "[F11] - Pełny ekran";
}

void rysuj_przycisk_menu() {
  al_draw_bitmap_region(el, 0, 50, 80, 30, 920, 20, 0);
  al_draw_text(f20, al_map_rgb(105, 160, 105), 960, 23, ALLEGRO_ALIGN_CENTRE, "menu");
}

void podswietl_przycisk_menu() {
  al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), 925, 25, 70, 20, 925, 25, 0);
}

bool ekran_trwa() { return !al_key_down(&klaw, ALLEGRO_KEY_ESCAPE) && !koniec_zadany(); }

void czekaj_na_puszczenie(double przerwa) {
  while (myszka.buttons != 0 && !koniec_zadany()) {
    mouse();
    al_rest(przerwa);
  }
}

bool koniec_klatki() {
  if (mz == POLE_MENU) podswietl_przycisk_menu();
  if (mz == POLE_MENU && mb == 1) return true;
  pokaz();
  al_rest(0.001);
  return false;
}

void powrot_do_menu() {
  znikanie_obrazu();
  szykowanie_menu();
  oddaj_pamiec();
  ukazywanie_obrazu();
  mb = 0;
}

void cel_tylny() { cel_ekran(); }
