/*
 * Keeps one event queue over the display and, when installed, the keyboard. obsluz_okno drains it
 * each pass: it exits on close, acknowledges resizes and hands every event to zapisz_zdarzenie.
 * stan_myszy maps the pointer into picture coordinates with na_obraz.
 */
#include "platforma_wejscie.h"

#include <cstdlib>

#include "klawisze.h"
#include "platforma_obraz.h"
#include "stan.h"

static ALLEGRO_EVENT_QUEUE *zdarzenia = nullptr;

void otworz_kolejke() {
  zdarzenia = al_create_event_queue();
  if (!zdarzenia) return;
  al_register_event_source(zdarzenia, al_get_display_event_source(okno));
  // The keyboard source joins only when the keyboard is installed; otherwise no key events reach
  // zapisz_zdarzenie.
  if (al_is_keyboard_installed()) al_register_event_source(zdarzenia, al_get_keyboard_event_source());
}

void zamknij_kolejke() {
  if (zdarzenia) al_destroy_event_queue(zdarzenia);
  zdarzenia = nullptr;
}

void obsluz_okno() {
  // Closing the window ends the program like the exit item.
  ALLEGRO_EVENT ev;
  while (zdarzenia && al_get_next_event(zdarzenia, &ev)) {
    if (ev.type == ALLEGRO_EVENT_DISPLAY_CLOSE) std::exit(0);
    if (ev.type == ALLEGRO_EVENT_DISPLAY_RESIZE) al_acknowledge_resize(okno);
    zapisz_zdarzenie(ev);
  }
}

void stan_myszy(ALLEGRO_MOUSE_STATE *s) {
  al_get_mouse_state(s);
  if (okno) {
    int w = al_get_display_width(okno), h = al_get_display_height(okno);
    na_obraz(w, h, s->x, s->y, &s->x, &s->y);
  }
}
