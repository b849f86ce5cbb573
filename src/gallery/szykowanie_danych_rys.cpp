// The gallery of continent wyb: its list, panels, cells, flags and globe,
// composed once into bufor.
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <string>
#include <vector>

#include "jezyk/jezyk.h"
#include "shell/ekrany.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "gallery/galeria.h"
#include "platform/platforma_dotyk.h"

void szykowanie_danych_rys() {
  std::vector<std::string> linie;
  czytaj_linie("media/n" + std::to_string(wyb) + ".txt", 59, linie);
  ile = 0;
  for (int i = 1; i <= 59; i++) {
    nazwy[i] = (size_t)(i - 1) < linie.size() ? linie[i - 1] : std::string();
    if (!nazwy[i].empty()) ile++;
  }
  if (zmenu == GALERIA_POMYLKI) zostaw_pomylone();

  al_set_target_bitmap(bufor);
  ALLEGRO_COLOR cz = al_map_rgb(0, 0, 0), csz = al_map_rgb(61, 61, 61), jsz = al_map_rgb(171, 171, 171),
                col = al_map_rgba(100, 100, 100, 150);
  ustaw_geometrie(wyb);

  al_draw_bitmap(tlo, 0, 0, 0);
  wczytaj(el, "media/el.png");
  rysuj_przycisk_menu();

  if (zmenu == GALERIA_TEST) {
    al_draw_tinted_scaled_bitmap(el, col, 100, 50, 10, 10, dx, 696, x * rd + ds, 40, 0);
    al_draw_rectangle(dx - 1, 696, dx + x * rd + ds + 1, 736, csz, 2);
    al_draw_line(dx - 2, 696, dx + x * rd + ds + 1, 696, jsz, 2);
    al_draw_line(dx - 1, 696, dx - 1, 736, jsz, 2);
    al_draw_text(f20, cz, dx + 20, 706, ALLEGRO_ALIGN_LEFT, tekst(T_WYNIK_TESTU));
    for (int i = 0; i < li; i++) al_draw_bitmap_region(el, 0, 85, 17, 31, 220 + 25 * i, 701, 0);
    // The stage's counters of hits and misses marked beside them.
    znak_dobrze(853, 718, 6, al_map_rgb(25, 200, 25));
    znak_zle(972, 718, 6, al_map_rgb(250, 50, 50));
  }

  al_draw_tinted_scaled_bitmap(el, col, 100, 50, 10, 10, dx, dy, x * rk + ds, y * kk, 0);
  al_draw_tinted_scaled_bitmap(el, col, 100, 50, 10, 10, dx, dy + y * kk, x * rd + ds, (kd - kk) * y + dw, 0);

  const int R1 = dx + x * rk + ds, R2 = dx + x * rd + ds, M = dy + y * kk - 1, B = dy + y * kd + dw + 1;
  al_draw_line(dx - 2, dy - 1, R1 + 1, dy - 2, jsz, 3);
  al_draw_line(dx - 1, dy - 1, dx - 1, B, jsz, 3);
  al_draw_line(R1, M, R2 + 1, M, jsz, 3);
  al_draw_line(R1 + 1, dy - 1, R1 + 1, M, csz, 3);
  al_draw_line(R2 + 1, M, R2 + 1, B, csz, 3);
  al_draw_line(dx - 1, B, R2 + 1, B, csz, 3);

  al_draw_text(f40, al_map_rgb(20, 120, 160), 350, 20, ALLEGRO_ALIGN_CENTRE, kontynent[wyb].c_str());

  for (int i = 1; i <= ile; i++) {
    ALLEGRO_BITMAP *f = obraz("media/gf/" + nazwy[i] + ".png");
    es[i] = al_get_bitmap_width(f);
    ew[i] = al_get_bitmap_height(f);
    int ex = fx[i] + srodek(x - ds, es[i]), ey = fy[i] + srodek(y - dw, ew[i]);
    al_draw_bitmap(f, ex, ey, 0);
    if (nazwy[i] != "Nepal") al_draw_rectangle(ex, ey, ex + es[i], ey + ew[i], cz, 1);
    al_destroy_bitmap(f);
  }

  // In the emblem picker a flag another player has is framed, the player's
  // name on a band at its foot: the flag itself keeps its colours.
  if (zmenu == GALERIA_GODLO)
    for (int i = 1; i <= ile; i++) {
      auto g = godla_graczy.find(nazwy[i]);
      if (g == godla_graczy.end()) continue;
      const int bx = fx[i], by = fy[i], bw = x - ds, bh = y - dw, pas = al_get_font_line_height(f10);
      al_draw_rectangle(bx - 2, by - 2, bx + bw + 2, by + bh + 2, al_map_rgb(250, 200, 60), 3);
      al_draw_filled_rectangle(bx, by + bh - pas, bx + bw, by + bh, al_map_rgba(0, 0, 0, 190));
      int cx, cy, cw, ch;
      al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
      al_set_clipping_rectangle(bx, by, bw, bh);
      al_draw_text(f10, al_map_rgb(250, 200, 60), bx + bw / 2, by + bh - pas, ALLEGRO_ALIGN_CENTRE, g->second.c_str());
      al_set_clipping_rectangle(cx, cy, cw, ch);
    }

  // The hint; in the learning mode beside the Powtórka box, ending under the
  // panels' right edge, in two lines where a font makes it too wide for one.
  // By finger the large flag is a press held on it, the globe a tap.
  const bool palec = palcem();
  const std::string ppm = tekst(palec ? T_PODPOWIEDZ_PALEC : T_PODPOWIEDZ_PPM);
  const std::string lpm = tekst(palec ? T_PODPOWIEDZ_DOTKNIJ : T_PODPOWIEDZ_LPM);
  const std::string podpowiedz = ppm + "  //  " + lpm;
  if (zmenu == GALERIA_NAUKA) {
    al_draw_scaled_bitmap(el, 0, 0, 200, 41, POWTORKA_NAUKA_X, POWTORKA_NAUKA_Y, POWTORKA_NAUKA_W, POWTORKA_NAUKA_H,
                          0);
    if (al_get_text_width(f20, podpowiedz.c_str()) <= PODPOWIEDZ_NAUKI_X - POWTORKA_NAUKA_X - POWTORKA_NAUKA_W - 16) {
      al_draw_text(f20, jsz, PODPOWIEDZ_NAUKI_X, 700, ALLEGRO_ALIGN_RIGHT, podpowiedz.c_str());
    } else {
      al_draw_text(f20, jsz, PODPOWIEDZ_NAUKI_X, 693, ALLEGRO_ALIGN_RIGHT, ppm.c_str());
      al_draw_text(f20, jsz, PODPOWIEDZ_NAUKI_X, 716, ALLEGRO_ALIGN_RIGHT, lpm.c_str());
    }
  }
  // The background's empty plate at the bottom left lies under the learning
  // mode's Powtórka box and the test's bar; elsewhere the plain background
  // above it covers it.
  if (zmenu == GALERIA_POMYLKI || zmenu == GALERIA_GODLO) al_draw_bitmap_region(tlo, 30, 650, 194, 42, 30, 696, 0);
  if (zmenu == GALERIA_POMYLKI) al_draw_text(f20, jsz, 510, 700, ALLEGRO_ALIGN_CENTRE, podpowiedz.c_str());
  if (zmenu == GALERIA_GODLO)
    al_draw_text(f20, jsz, 510, 700, ALLEGRO_ALIGN_CENTRE, (tekst(T_KLIKNIJ_GODLO) + std::string("  //  ") + lpm).c_str());

  ALLEGRO_BITMAP *kula = obraz("media/k" + std::to_string(wyb) + ".png");
  al_draw_bitmap(kula, 700, 140, 0);
  al_set_target_bitmap(kt);
  al_draw_bitmap(kula, 700, 140, 0);
  al_destroy_bitmap(kula);
  odswiez_maske_kuli();
  cele_galerii();

  cel_tylny();
}
