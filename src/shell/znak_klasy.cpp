/*
 * Draws the class badge in the bottom right corner and takes in news from the sync worker.
 * rysuj_znak_klasy asks klasa_znak for the state, picks that state's text and fills in the waiting
 * count, then lays the text on a dark plate left of a shape drawn for the state. wiesci_klasy
 * takes what klasa_odbierz brought, prints any note to stderr and reloads the current player's
 * memory when the class changed it.
 */
#include "shell/znak_klasy.h"

#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "jezyk/jezyk.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "sync/klasa_gry.h"

void rysuj_znak_klasy() {
  const ZnakKlasy z = klasa_znak();
  // With no class joined, nothing is drawn, not even the plate.
  if (z.stan == KLASA_BRAK) return;
  char napis[128];
  const Tekst t = z.stan == KLASA_ZSYNCHRONIZOWANA ? T_KLASA_ZSYNCHRONIZOWANA
                  : z.stan == KLASA_CZEKA         ? T_KLASA_CZEKA
                  : z.stan == KLASA_ZLY_KOD       ? T_KLASA_ZLY_KOD
                                                  : T_KLASA_BEZ_POLACZENIA;
  // The chosen text is the format, and z.czeka fills it; anything past 127 characters is cut.
  std::snprintf(napis, sizeof napis, tekst(t), z.czeka);
  const float cx = 996, cy = 740, r = 11;
  const int szer = al_get_text_width(f10, napis);
  // The plate is sized to the text: for a text 100 wide, it spans x 871 to 1013 and y 724 to 756,
  // leaving room for the shape at its right.
  al_draw_filled_rounded_rectangle(cx - r - 14 - szer, cy - 16, cx + r + 6, cy + 16, 6, 6, al_map_rgba(0, 0, 0, 170));
  // Right-aligned so the text ends 8 pixels left of the shape's edge, at x 977.
  al_draw_text(f10, al_map_rgb(230, 230, 230), cx - r - 8, cy - 10, ALLEGRO_ALIGN_RIGHT, napis);
  const ALLEGRO_COLOR bialy = al_map_rgb(255, 255, 255);
  switch (z.stan) {
    case KLASA_ZSYNCHRONIZOWANA:  // a tick in a full circle
      al_draw_filled_circle(cx, cy, r, al_map_rgb(40, 150, 60));
      al_draw_line(cx - 6, cy, cx - 2, cy + 5, bialy, 3);
      al_draw_line(cx - 2, cy + 5, cx + 6, cy - 5, bialy, 3);
      break;
    case KLASA_CZEKA:  // a clock
      al_draw_circle(cx, cy, r - 1, al_map_rgb(240, 190, 60), 2.5);
      al_draw_line(cx, cy, cx, cy - 7, bialy, 2);
      al_draw_line(cx, cy, cx + 5, cy, bialy, 2);
      break;
    case KLASA_ZLY_KOD:  // a triangle with "!"
      al_draw_filled_triangle(cx, cy - r - 1, cx - r - 1, cy + r - 1, cx + r + 1, cy + r - 1, al_map_rgb(200, 50, 40));
      al_draw_line(cx, cy - 5, cx, cy + 3, bialy, 2.5);
      al_draw_filled_circle(cx, cy + 7, 1.6, bialy);
      break;
    // Every state not named above, KLASA_BEZ_POLACZENIA among them, shows the crossed circle.
    default:  // a crossed circle
      al_draw_circle(cx, cy, r - 1, al_map_rgb(170, 170, 170), 2.5);
      al_draw_line(cx - 7, cy + 7, cx + 7, cy - 7, al_map_rgb(170, 170, 170), 2.5);
      break;
  }
}

bool wiesci_klasy() {
  bool gracze = false;
  std::set<std::string> pamieci;
  std::string uwaga;
  // When nothing new came, it returns false without touching the memory.
  if (!klasa_odbierz(gracze, pamieci, uwaga)) return false;
  if (!uwaga.empty()) std::fprintf(stderr, "trezalia: class: %s\n", uwaga.c_str());
  // Only the current player's memory is read again; changes to other players' memories are left
  // for when they play.
  if (pamieci.count(gracz.id)) odswiez_pamiec();
  return gracze;
}
