// The emblem picker: a player's sign chosen among the galleries' flags.
#include "gallery/galeria.h"
#include "jezyk/jezyk.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "stan/stan.h"

static bool wziete() {
  if (1 <= mz && mz <= ile && mb == 1) {
    wybrane_godlo = nazwy[mz];
    return true;
  }
  return false;
}

static void inny_kontynent(int krok) {
  wyb = kontynent_obok(wyb, krok);
  szykowanie_danych_rys();
  if (wyb > 5) wyb = 0;
}

void wybor_godla() {
  wybrane_godlo.clear();
  const int stary = zmenu;
  wyb = 1;
  zmenu = GALERIA_GODLO;
  ekran_galerii(tekst(T_WYBIERZ_GODLO), inny_kontynent, wziete);
  zmenu = stary;
  ile = 0;  // no gallery cells under the next screen's pointer
}
