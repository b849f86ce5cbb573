/*
 * Draws the row of language flags and turns a click on one into a change of language. Every piece
 * goes through cel_flagi_jezyka, which puts language j at FLAGA_JEZYKA_X plus j steps of
 * FLAGA_JEZYKA_KROK, so the touch targets, the hit test, the drawing and the yellow frame always
 * cover the same boxes.
 */
#include "shell/flagi_jezykow.h"

#include <allegro5/allegro_primitives.h>

#include "jezyk/jezyk.h"
#include "shell/wspolne.h"

// Language 0 starts at x 450, 1 at 494, 2 at 538; each box is 36 x 24, so 8 pixels stay free
// between flags.
CelDotyku cel_flagi_jezyka(int j) {
  return {FLAGA_JEZYKA_X + FLAGA_JEZYKA_KROK * j, FLAGA_JEZYKA_Y, FLAGA_JEZYKA_W, FLAGA_JEZYKA_H, false, true};
}

void cele_flag_jezykow(std::vector<CelDotyku> &cele) {
  for (int j = 0; j < ILE_JEZYKOW; j++) cele.push_back(cel_flagi_jezyka(j));
}

int flaga_jezyka_pod(int px, int py) {
  // The answer is j + 1 so that 0 can mean no flag; boxes never overlap, so the first hit is the
  // only one.
  for (int j = 0; j < ILE_JEZYKOW; j++)
    if (w_celu(cel_flagi_jezyka(j), px, py)) return j + 1;
  return 0;
}

// A small flag of a language's country, drawn at (x, y) in the buttons' size.
static void flaga_jezyka(Jezyk j, int x, int y) {
  const int w = FLAGA_JEZYKA_W, h = FLAGA_JEZYKA_H;
  const ALLEGRO_COLOR bialy = al_map_rgb(255, 255, 255);
  // Two bands split at h / 2, 12 pixels down.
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
    // The caller's clipping is saved and set back after, while the flag's own box keeps the
    // 6-pixel diagonals from spilling past its edge.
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
  // Every flag gets a black outline one pixel outside its box.
  al_draw_rectangle(x - 1, y - 1, x + w + 1, y + h + 1, al_map_rgb(0, 0, 0), 2);
}

void rysuj_flagi_jezykow() {
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku c = cel_flagi_jezyka(j);
    flaga_jezyka(Jezyk(j), c.x, c.y);
    // The language in use gets a frame 4 pixels out from its box.
    if (j == jezyk) al_draw_rectangle(c.x - 4, c.y - 4, c.x + c.w + 4, c.y + c.h + 4, al_map_rgb(250, 250, 0), 2);
  }
}

bool klik_flagi_jezyka(int px, int py, int przycisk) {
  const int f = flaga_jezyka_pod(px, py);
  // f - 1 is the language, so choosing the one in use, a button other than the left one or a point
  // off the flags changes nothing and returns false.
  if (!f || przycisk != 1 || f - 1 == jezyk) return false;
  zmien_jezyk(Jezyk(f - 1));
  return true;
}
