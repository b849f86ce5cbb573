// The large picture of the hovered flag, shown while any button is held (or,
// from the keys, while Space or Enter is held).
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "gallery/galeria.h"
#include "kraje/miejsca.h"
#include "platform/platforma_wejscie.h"

static void duza_flaga(bool klawiszem) {
  const std::string nazwa = nazwy[mz];
  ALLEGRO_BITMAP *f = obraz("media/gfx/" + nazwa + ".png");
  // In NAUKA the country stays marked on the globe, under the large flag.
  if (zmenu == GALERIA_NAUKA) rysuj_miejsce(wyb == 0 ? 6 : wyb, nazwa);
  rysuj_duza_flage(f, nazwa);
  pokaz();
  if (klawiszem)
    czekaj_na_puszczenie_klawisza();
  else
    czekaj_na_puszczenie(0.001);
  al_destroy_bitmap(f);
}

void flaga_big() { duza_flaga(false); }

// A tap let go within a frame shows nothing; a key held longer shows the
// large view until it is let go, never for a single frame.
void flaga_big_klawiszem() {
  const double od = al_get_time();
  for (;;) {
    DuzaZKlawisza d = duza_z_klawisza(klawisz_duzej_trzymany(), al_get_time() - od);
    if (d == DUZA_NIC || koniec_zadany()) return;
    if (d == DUZA_POKAZ) break;
    al_rest(0.002);
  }
  duza_flaga(true);
}
