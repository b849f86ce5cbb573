// The learning screen: one continent's gallery at a time, names on hover,
// the large flag on a right click, the next continent on a click on the globe.
#include <allegro5/allegro_font.h>

#include "../shell/ekrany.h"
#include "../shell/klawisze.h"
#include "../shell/stan.h"
#include "../shell/wspolne.h"
#include "galeria.h"

void nauka() {
  wyb = 1;
  zmenu = GALERIA_NAUKA;
  znikanie_obrazu();
  szykowanie_danych_rys();
  ukazywanie_obrazu();
  mz = 0;
  int rgb = 0;
  int wybor = 0;  // the flag the keys selected

  while (!al_key_down(&klaw, ALLEGRO_KEY_ESCAPE)) {
    mouse();
    al_get_keyboard_state(&klaw);
    Akcja a = klawisze_ekranu(EKRAN_NAUKA, wybor, ile);
    al_draw_bitmap(bufor, 0, 0, 0);
    al_draw_text(f20, al_map_rgb(71, 171, 171), 30, 20, ALLEGRO_ALIGN_LEFT, "NAUKA");
    zamiana();
    if (1 <= mz && mz <= 59) napis_nazwy();
    if (mb == 1 && rgb > 0) {
      wyb = wyb + 1;
      szykowanie_danych_rys();
      if (wyb > 5) wyb = 0;
      czekaj_na_puszczenie(0.01);
    }
    // Page Down, Page Up and Tab step through the continents like the globe.
    if (a == AKCJA_KONTYNENT_DALEJ || a == AKCJA_KONTYNENT_WSTECZ) {
      wyb = kontynent_obok(wyb, a == AKCJA_KONTYNENT_DALEJ ? 1 : -1);
      szykowanie_danych_rys();
      if (wyb > 5) wyb = 0;
      if (wybor > ile) wybor = ile;
      mz = wybor;
    }
    if (1 <= mz && mz <= 59) ramka_flagi();
    if (1 <= mz && mz <= 59 && mb == 2) flaga_big();
    if (1 <= mz && mz <= ile && a == AKCJA_DUZA) flaga_big_klawiszem();
    // The pixel of kt under the pointer, from its copy in memory; the globe
    // is the pointer's to light, not while the keys lead.
    rgb = klawiatura ? 0 : suma_kuli(mx, my);
    if (rgb > 0) al_draw_tinted_bitmap_region(kt, al_map_rgba(50, 50, 50, 0), 700, 140, 300, 300, 700, 140, 0);
    if (koniec_klatki()) break;
  }
  powrot_do_menu();
}
