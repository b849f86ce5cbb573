#include <allegro5/allegro_font.h>
#include <cstdio>
#include <vector>

#include "jezyk/jezyk.h"
#include "app/menu.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "postep/postep.h"
#include "practice/podobne.h"
#include "platform/platforma_wejscie.h"
#include "shell/znak_klasy.h"

static const Tekst tt[5] = {T_TEST, T_QUIZ, T_NAUKA, T_INFO, T_WYJSCIE};

// The "Powtórka" button below the items says what the next round holds; it
// acts while some flag is due or new, and else, greyed, says when to come back.
static bool powtorka_czynna = false;

static void przycisk_powtorki() {
  odswiez_pamiec();
  const CoCzeka c = powtorka_na_dzis(0);
  powtorka_czynna = czynna(c);
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, POWTORKA_MENU_X, POWTORKA_MENU_Y, POWTORKA_MENU_W, POWTORKA_MENU_H, 0);
  napis_przycisku(POWTORKA_MENU_X, POWTORKA_MENU_Y + 4, POWTORKA_MENU_W,
                  powtorka_czynna ? al_map_rgb(105, 160, 105) : al_map_rgb(150, 150, 150), napis_powtorki(c));
}

// "Podobne flagi" below the Powtórka button, while the media know
// look-alikes: its face, its hit box, its item number.
static bool podobne_sa = false;
static const CelDotyku CEL_PODOBNYCH = {POWTORKA_MENU_X, POWTORKA_MENU_Y + 45, POWTORKA_MENU_W, POWTORKA_MENU_H, false};
constexpr int POLE_PODOBNYCH_MENU = 8;

static void przycisk_podobnych() {
  podobne_sa = !podobienstwa().grupy.empty();
  if (!podobne_sa) return;
  const CelDotyku &c = CEL_PODOBNYCH;
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, c.x, c.y, c.w, c.h, 0);
  al_draw_text(f20, al_map_rgb(105, 160, 105), c.x + c.w / 2, c.y + 4, ALLEGRO_ALIGN_CENTRE, tekst(T_PODOBNE));
}

void szykowanie_menu() {
  wczytaj(bufor, "media/tlo2.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  al_draw_text(f40, al_map_rgb(202, 202, 202), 510, 180, ALLEGRO_ALIGN_CENTRE, kontynent[0].c_str());
  ALLEGRO_COLOR czarny = al_map_rgb(0, 0, 0);
  al_draw_text(f40, czarny, 509, 250, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
  al_draw_text(f40, czarny, 510, 249, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
  al_draw_text(f40, czarny, 511, 250, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
  al_draw_text(f40, czarny, 510, 251, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
  al_draw_text(f40, al_map_rgb(222, 222, 0), 510, 250, ALLEGRO_ALIGN_CENTRE, tekst(T_MENU));
  for (int i = 0; i < 5; i++) {
    al_draw_bitmap_region(el, 0, 0, 200, 41, MENU_X, MENU_Y + 50 * i, 0);
    napis_przycisku(MENU_X, MENU_Y + 10 + 50 * i, MENU_W, al_map_rgb(105, 160, 105), tekst(tt[i]));
  }
  al_draw_text(f20, al_map_rgb(0, 66, 66), 512, 50, ALLEGRO_ALIGN_CENTRE, podpowiedz_f11(EK));
  przycisk_powtorki();
  przycisk_podobnych();
  rysuj_znak_gracza();
  std::vector<CelDotyku> cele;
  for (int k = 1; k <= (powtorka_czynna ? 6 : 5); k++) cele.push_back(cel_menu(k));
  cele.push_back(cel_f11());
  cele.push_back(cel_znaku_gracza());
  if (podobne_sa) cele.push_back(CEL_PODOBNYCH);
  cele_dotyku(cele);
  cel_tylny();
}

// Switches between window and full screen and composes the menu anew. The
// open display is switched in place: a display destroyed and made again
// leaves its 3 MB shared-memory picture behind in the X libraries each time.
// Only when the system refuses is a new display made, with the shared
// assets loaded again.
static void przelacz_tryb() {
  znikanie_obrazu();
  EK = EK + 1;
  if (EK > 1) EK = 0;
  std::fprintf(stdout, "%d", EK);
  std::fflush(stdout);
  if (!pelny_ekran(EK == 1)) {
    // The pictures go before the display, so none is copied back to memory.
    if (bufor != kt) podmien(bufor, nullptr);
    al_destroy_bitmap(kt);
    kt = bufor = nullptr;
    podmien(tlo, nullptr);
    podmien(el, nullptr);
    zamknij_kolejke();
    zamknij_okno();
    init();
  }
  szykowanie_menu();
  oddaj_pamiec();
  ukazywanie_obrazu();
}

// A screen entered from the menu; when it handed back (powrot_do_menu: its
// picture faded out), the menu composed anew fades in.
static void wejdz(void (*ekran)()) {
  ekran();
  if (!do_menu) return;
  do_menu = false;
  szykowanie_menu();
  oddaj_pamiec();
  ukazywanie_obrazu();
  mb = 0;
}

void menu() {
  // Two players or more: who plays is asked first; the screen hands over
  // to the menu.
  if (kto_gra_na_start) {
    wejdz(kto_gra);
  } else {
    szykowanie_menu();
    ukazywanie_obrazu();
  }
  ALLEGRO_COLOR kp = al_map_rgba(50, 250, 250, 0);
  al_draw_bitmap(bufor, 0, 0, 0);
  int wybor = 0;  // the item the keys selected
  while (ekran_trwa()) {
    mouse();
    czytaj_klawisze();
    // The sign of who plays is item 7, after the Powtórka button.
    const int pozycji = powtorka_czynna ? 6 : 5;
    mz = na_znaku_gracza(mx, my) ? POLE_GRACZA_MENU : pozycja_menu(mx, my, pozycji);
    if (mz == 0 && podobne_sa && w_celu(CEL_PODOBNYCH, mx, my)) mz = POLE_PODOBNYCH_MENU;
    // "Podobne flagi" is item 8, between the Powtórka button and the sign.
    klawisze_ekranu(EKRAN_MENU, wybor, podobne_sa ? POLE_PODOBNYCH_MENU : POLE_GRACZA_MENU, nullptr, nullptr,
                    powtorka_czynna);
    if (mz == POLE_PODOBNYCH_MENU) {
      const CelDotyku &c = CEL_PODOBNYCH;
      al_draw_tinted_bitmap_region(bufor, kp, c.x + 20, c.y + 4, c.w - 40, 24, c.x + 20, c.y + 4, 0);
    } else if (mz == POLE_GRACZA_MENU) {
      al_draw_tinted_bitmap_region(bufor, kp, ZNAK_GRACZA_X, ZNAK_GRACZA_Y, ZNAK_GRACZA_W, ZNAK_GRACZA_H,
                                   ZNAK_GRACZA_X, ZNAK_GRACZA_Y, 0);
      godlo_znaku_gracza();
    } else if (mz != 0) {
      int px, pw;
      pas_menu(mz, px, pw);
      al_draw_tinted_bitmap_region(bufor, kp, px, 259 + 50 * mz, pw, 24, px, 259 + 50 * mz, 0);
    }
    if (mz == 1 && mb == 1) wejdz(test);
    if (mz == 2 && mb == 1) wejdz(quiz);
    if (mz == 3 && mb == 1) wejdz(nauka);
    if (mz == 4 && mb == 1) wejdz(info);
    if (mz == 5 && mb == 1) break;
    if (mz == 6 && mb == 1) wejdz(powtorka_z_menu);
    if (mz == POLE_PODOBNYCH_MENU && mb == 1) wejdz(podobne_flagi_z_menu);
    if (mz == POLE_GRACZA_MENU && mb == 1) wejdz(kto_gra);
    if (al_key_down(&klaw, ALLEGRO_KEY_F11)) przelacz_tryb();
    wiesci_klasy();
    rysuj_znak_klasy();
    // The hint switches as F11 does on a click or tap: after the release,
    // which in a browser still counts as the player's own gesture.
    if (mb == 1 && na_podpowiedzi_f11(mx, my)) {
      czekaj_na_puszczenie(0.01);
      przelacz_tryb();
      mb = 0;
    }
    pokaz();
    al_draw_bitmap(bufor, 0, 0, 0);
    al_rest(0.001);
  }
  znikanie_obrazu();
}
