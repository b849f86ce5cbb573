// What the quiz's closing picture adds: the result kept in the results file,
// the best earlier and the previous result, and the "Pomyłki" button in the
// empty box at the bottom left.
#include <allegro5/allegro_font.h>

#include "quiz/quiz.h"
#include "shell/ekrany.h"
#include "shell/przycisk_pomylek.h"
#include "jezyk/jezyk.h"
#include "stan/stan.h"
#include "shell/pamiec_gry.h"
#include "storage/historia_wynikow.h"

// The two lines of the best and the previous result; nothing before the first.
static void porownanie_quizu(const Porownanie &p) {
  if (!p.jest) return;
  const ALLEGRO_COLOR c = al_map_rgb(171, 171, 171);
  al_draw_text(f20, c, 425, 570, ALLEGRO_ALIGN_CENTRE, tekst_wyniku(tekst(T_NAJLEPSZY), p.najlepszy).c_str());
  al_draw_text(f20, c, 425, 598, ALLEGRO_ALIGN_CENTRE, tekst_wyniku(tekst(T_POPRZEDNI), p.poprzedni).c_str());
}

void dopiski_quizu(int traf, int pech, const char *ocena) {
  Wynik w;
  w.kiedy = teraz();
  w.gra = "quiz";
  w.dobre = traf;
  w.zle = pech;
  w.ocena = ocena;
  porownanie_quizu(zachowaj_wynik(folder_plikow(), w));
  rysuj_przycisk_pomylek(QUIZ_PX, QUIZ_PY);
}

bool przycisk_pomylek_quizu() {
  if (!przycisk_pomylek(bufor, QUIZ_PX, QUIZ_PY, QUIZ_PX, QUIZ_PY)) return false;
  pomylki();
  return true;
}
