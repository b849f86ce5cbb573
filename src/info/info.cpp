#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "info/info.h"
#include "info/katalog.h"
#include "platform/platforma_dotyk.h"
#include "jezyk/jezyk.h"
#include "platform/platforma_wejscie.h"

std::vector<LiniaInfo> linie_info() {
  const ALLEGRO_COLOR zol = al_map_rgb(200, 200, 0), bi = al_map_rgb(200, 200, 200),
                      ni = al_map_rgb(80, 160, 180), gl = al_map_rgb(20, 120, 160);
  const int ty = 200, C = ALLEGRO_ALIGN_CENTRE, L = ALLEGRO_ALIGN_LEFT;
  return {
      {ty, 510, C, f20, ni, tekst(T_INFO_1)},
      {ty + 20, 510, C, f20, ni, tekst_z_liczba(T_INFO_2, ROK_KATALOGU)},
      {ty + 40, 510, C, f20, ni, tekst(T_INFO_3)},
      {ty + 80, 510, C, f20, ni, tekst(T_INFO_4)},
      {ty + 120, 510, C, f20, ni, tekst(T_INFO_5)},
      {ty + 140, 510, C, f20, ni, tekst(T_INFO_6)},
      {ty + 180, 300, L, f20, zol, std::string(tekst(T_TEST)) + ":"},
      {ty + 182, 390, L, f10, bi, tekst(T_INFO_TEST)},
      {ty + 200, 300, L, f20, zol, std::string(tekst(T_QUIZ)) + ":"},
      {ty + 202, 390, L, f10, bi, tekst(T_INFO_QUIZ)},
      {ty + 220, 300, L, f20, zol, std::string(tekst(T_NAUKA)) + ":"},
      {ty + 222, 390, L, f10, bi, tekst(T_INFO_NAUKA)},
      {ty + 248, 510, C, f10, bi, tekst(T_INFO_POWTORKA)},
      {ty + 268, 510, C, f10, bi, tekst(T_INFO_OPANOWANA)},
      {ty + 300, 510, C, f10, ni, tekst(T_INFO_ALLEGRO)},
      {ty + 320, 510, C, f10, ni, tekst(T_INFO_ZRODLA)},
      {ty + 352, 510, C, f10, gl, tekst(T_INFO_ZESPOL)},
  };
}

// The teacher's view "Postępy", at the bottom left.
static const int POSTEPY_X = 40, POSTEPY_Y = 690, POSTEPY_W = 170, POSTEPY_H = 41;
static bool na_postepach(int px, int py) {
  return POSTEPY_X + 4 < px && px < POSTEPY_X + POSTEPY_W - 4 && POSTEPY_Y + 4 < py && py < POSTEPY_Y + POSTEPY_H - 4;
}


// The hit box of language j's flag, also its touch target.
static CelDotyku cel_flagi_jezyka(int j) {
  return {FLAGA_JEZYKA_X + FLAGA_JEZYKA_KROK * j, FLAGA_JEZYKA_Y, FLAGA_JEZYKA_W, FLAGA_JEZYKA_H, false};
}

int flaga_jezyka_pod(int px, int py) {
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku c = cel_flagi_jezyka(j);
    if (c.x <= px && px < c.x + c.w && c.y <= py && py < c.y + c.h) return j + 1;
  }
  return 0;
}

// A small flag of a language's country, drawn at (x, y) in the buttons' size.
static void flaga_jezyka(Jezyk j, int x, int y) {
  const int w = FLAGA_JEZYKA_W, h = FLAGA_JEZYKA_H;
  const ALLEGRO_COLOR bialy = al_map_rgb(255, 255, 255);
  if (j == PL) {
    al_draw_filled_rectangle(x, y, x + w, y + h / 2, bialy);
    al_draw_filled_rectangle(x, y + h / 2, x + w, y + h, al_map_rgb(220, 20, 60));
  } else if (j == UK) {
    al_draw_filled_rectangle(x, y, x + w, y + h / 2, al_map_rgb(0, 87, 183));
    al_draw_filled_rectangle(x, y + h / 2, x + w, y + h, al_map_rgb(255, 215, 0));
  } else {
    // The Union Flag: the saltires, then the cross, inside the flag's edge.
    const ALLEGRO_COLOR czerwony = al_map_rgb(200, 16, 46);
    int cx, cy, cw, ch;
    al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
    al_set_clipping_rectangle(x, y, w, h);
    al_draw_filled_rectangle(x, y, x + w, y + h, al_map_rgb(1, 33, 105));
    al_draw_line(x, y, x + w, y + h, bialy, 6);
    al_draw_line(x + w, y, x, y + h, bialy, 6);
    al_draw_line(x, y, x + w, y + h, czerwony, 2);
    al_draw_line(x + w, y, x, y + h, czerwony, 2);
    al_draw_filled_rectangle(x + w / 2 - 5, y, x + w / 2 + 5, y + h, bialy);
    al_draw_filled_rectangle(x, y + h / 2 - 5, x + w, y + h / 2 + 5, bialy);
    al_draw_filled_rectangle(x + w / 2 - 3, y, x + w / 2 + 3, y + h, czerwony);
    al_draw_filled_rectangle(x, y + h / 2 - 3, x + w, y + h / 2 + 3, czerwony);
    al_set_clipping_rectangle(cx, cy, cw, ch);
  }
  al_draw_rectangle(x - 1, y - 1, x + w + 1, y + h + 1, al_map_rgb(0, 0, 0), 2);
}

// The flags of the languages, the one in use framed.
static void flagi_jezykow() {
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const int x = FLAGA_JEZYKA_X + FLAGA_JEZYKA_KROK * j;
    flaga_jezyka(Jezyk(j), x, FLAGA_JEZYKA_Y);
    if (j == jezyk)
      al_draw_rectangle(x - 4, FLAGA_JEZYKA_Y - 4, x + FLAGA_JEZYKA_W + 4, FLAGA_JEZYKA_Y + FLAGA_JEZYKA_H + 4,
                        al_map_rgb(250, 250, 0), 2);
  }
}

// The page composed into bufor.
static void strona_info() {
  wczytaj(bufor, "media/tlo1.png");
  al_set_target_bitmap(bufor);
  al_draw_tinted_scaled_bitmap(tlo, al_map_rgba(0, 30, 50, 150), 10, 10, 10, 10, 260, 180, 500, 400, 0);
  al_draw_rectangle(260, 180, 760, 580, al_map_rgb(0, 150, 150), 2);
  al_draw_text(f30, al_map_rgb(20, 120, 160), 320, 140, ALLEGRO_ALIGN_LEFT, "Trezalia -");
  al_draw_text(f40, al_map_rgb(200, 200, 0), 660, 133, ALLEGRO_ALIGN_CENTRE, tekst(T_INFO_TYTUL));
  wczytaj(el, "media/el.png");
  rysuj_przycisk_menu();
  std::vector<CelDotyku> cele = {cel_przycisku_menu(), {POSTEPY_X + 5, POSTEPY_Y + 5, POSTEPY_W - 9, POSTEPY_H - 9, false}};
  for (int j = 0; j < ILE_JEZYKOW; j++)
    cele.push_back(cel_flagi_jezyka(j));
  cele_dotyku(cele);

  for (const LiniaInfo &l : linie_info()) al_draw_text(l.f, l.k, l.x, l.y, l.wyr, l.tekst.c_str());
  // The keys, below the panel.
  const ALLEGRO_COLOR bi = al_map_rgb(200, 200, 200);
  const char *klawisze[4] = {tekst(T_KLAWISZE_1), tekst(T_KLAWISZE_2), tekst(T_KLAWISZE_3), tekst(T_KLAWISZE_4)};
  for (int i = 0; i < 4; i++) al_draw_text(f10, bi, 510, 596 + 20 * i, ALLEGRO_ALIGN_CENTRE, klawisze[i]);
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, POSTEPY_X, POSTEPY_Y, POSTEPY_W, POSTEPY_H, 0);
  al_draw_text(f20, al_map_rgb(105, 160, 105), POSTEPY_X + POSTEPY_W / 2, POSTEPY_Y + 10, ALLEGRO_ALIGN_CENTRE,
               tekst(T_POSTEPY));
  flagi_jezykow();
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
    klawisze_ekranu(EKRAN_INFO, wybor, 0);
    const int f = flaga_jezyka_pod(mx, my);
    if (f && mb == 1 && f - 1 != jezyk) {
      zmien_jezyk(Jezyk(f - 1));
      strona_info();
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (na_postepach(mx, my)) {
      al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), POSTEPY_X + 4, POSTEPY_Y + 4, POSTEPY_W - 8,
                                   POSTEPY_H - 8, POSTEPY_X + 4, POSTEPY_Y + 4, 0);
      if (mb == 1) {
        postepy();
        if (!ekran_trwa()) break;
        znikanie_obrazu();
        strona_info();
        ukazywanie_obrazu();
        continue;
      }
    }
    if (koniec_klatki()) break;
  }
  powrot_do_menu();
}
