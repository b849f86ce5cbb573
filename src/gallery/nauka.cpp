// The learning screen: one continent's gallery at a time, names on hover,
// the large flag on a right click, the next continent on a click on the globe.
#include "../shell/ekrany.h"
#include "../shell/platforma.h"
#include "../shell/stan.h"
#include "../shell/wspolne.h"
#include "galeria.h"

// After a click on the globe: the next continent, after the sixth the first.
static void nastepny_kontynent() {
  wyb = wyb + 1;
  szykowanie_danych_rys();
  if (wyb > 5) wyb = 0;
}

void nauka() {
  wyb = 1;
  zmenu = 3;
  ekran_galerii("NAUKA", nastepny_kontynent);
  powrot_do_menu();
}
