// The learning screen: one continent's gallery at a time, names on hover,
// the large flag on a right click, the next continent on a click on the globe.
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/stan.h"
#include "shell/wspolne.h"
#include "gallery/galeria.h"

// After a click on the globe (krok 1) or a key: the next or the previous
// continent, after the sixth the first.
static void inny_kontynent(int krok) {
  wyb = kontynent_obok(wyb, krok);
  szykowanie_danych_rys();
  if (wyb > 5) wyb = 0;
}

void nauka() {
  wyb = 1;
  zmenu = GALERIA_NAUKA;
  ekran_galerii("NAUKA", inny_kontynent);
  powrot_do_menu();
}
