// The quiz: 50 flags, four names each; counters, answer-ratio bar and grade.
#include "quiz/quiz.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_wejscie.h"
#include "shell/pamiec_gry.h"
#include "jezyk/jezyk.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "kraje/kraje.h"
#include "media/zasoby.h"
#include "storage/historia_wynikow.h"

// The grade words as the results file keeps them; the words shown come from
// the language's table.
static const char *const OCENY[6] = {"Tragedia", "Słabo", "Słabo", "Nieźle", "Bardzo Dobrze", "Genialnie"};

int losuj_pytanie(int dd[5], const std::function<int()> &rnd) {
  int licz = 0;
  while (licz <= 4) {
    int los = rnd() % 200 + 1;
    int sp = 0;
    for (int k = 0; k <= 4; k++)
      if (dd[k] == los) sp++;
    dd[licz] = los;
    if (sp == 0) licz++;
  }
  return rnd() % 4 + 1;
}

int ocena(int traf) {
  if (traf <= 10) return 0;
  if (traf <= 20) return 1;
  if (traf <= 30) return 2;
  if (traf <= 40) return 3;
  if (traf <= 48) return 4;
  return 5;
}

const char *slowo_oceny(int t) { return OCENY[t]; }

void uklad_quizu() { uklad_pytan(tekst(T_QUIZ)); }

static int los_z_rand() { return std::rand(); }

void quiz() {
  znikanie_obrazu();
  al_set_target_bitmap(bufor);
  wczytaj(el, "media/el.png");
  uklad_quizu();
  cel_tylny();
  ukazywanie_obrazu();

  std::vector<std::string> linie;
  czytaj_linie("media/wn.txt", 200, linie);
  for (size_t i = 0; i < linie.size(); i++) nazwy[i + 1] = linie[i];
  zamiana();
  bez_pomylek();

  // The quiz's own counts: the program-wide ones of the same names stay as they are.
  int ile = PYTANIA_QUIZU, traf = 0, pech = 0, b = 0, los = 0, t = 0, cc = 100;
  int dd[5] = {0, 0, 0, 0, 0};
  const char *const *tt = OCENY;
  int wybor = 0;  // the answer the keys selected

  while (ekran_trwa()) {
    mouse();
    if (mz != POLE_MENU) mz = 0;
    czytaj_klawisze();
    if (ile > 0) {
      int k = odpowiedz_pod(mx, my);
      if (k != 0) mz = k;
      if (b == 0) {
        b = 1;
        los = losuj_pytanie(dd, los_z_rand);
        wczytaj(el, "media/gfx/" + nazwy[dd[los]] + ".png");
        // Keys pressed before this question shows do not answer it.
        zapomnij_klawisze();
      }
      // Keys 1..4, or Up/Down and Enter, answer like a click on a box.
      klawisze_ekranu(EKRAN_QUIZ, wybor, 4);
      if (1 <= mz && mz <= 4 && mb == 1) {
        ile = ile - 1;
        t = mz;
        const bool dobrze = dd[los] == dd[t];
        policz_odpowiedz(dobrze, traf, pech);
        if (!dobrze) pomylka_quizu(nazwy[dd[los]]);
        zapamietaj(nazwy[dd[los]], dobrze, nazwy[dd[t]]);
        pokaz_odpowiedz(los, t, nazwy[dd[los]], ile, traf, pech, cc);
        b = 0;
      }
    } else {
      klawisze_ekranu(EKRAN_QUIZ, wybor, 0);
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (ile > 0) {
      const char *const odp[5] = {"", nn[dd[1]].c_str(), nn[dd[2]].c_str(), nn[dd[3]].c_str(), nn[dd[4]].c_str()};
      rysuj_pytanie(el, nazwy[dd[los]], odp, mz);
    }
    liczniki(ile, traf, pech, cc);
    if (ile == 0) {
      al_set_target_bitmap(bufor);
      wczytaj(el, "media/ee.png");
      al_draw_bitmap(el, 425 - al_get_bitmap_width(el) / 2, 305, 0);
      al_draw_text(f30, al_map_rgb(200, 250, 250), 425, 510, ALLEGRO_ALIGN_CENTRE, tekst(T_OCENA_QUIZU));
      t = ocena(traf);
      const char *slowo = tekst(Tekst(T_Q_OCENA_0 + t));
      al_draw_text(f40, al_map_rgb(0, 0, 0), 849, 504, ALLEGRO_ALIGN_CENTRE, slowo);
      al_draw_text(f40, al_map_rgb(0, 0, 0), 851, 506, ALLEGRO_ALIGN_CENTRE, slowo);
      al_draw_text(f40, al_map_rgb(250, 250, 0), 850, 505, ALLEGRO_ALIGN_CENTRE, slowo);
      dopiski_quizu(traf, pech, tt[t]);  // the result kept, best and previous, the review button
      zachowaj_pamiec();
      cel_tylny();
      ile = -1;
      ss3();
    }
    if (ile < 0 && przycisk_pomylek_quizu()) break;  // the review, then the menu
    if (koniec_klatki()) break;
  }
  zachowaj_pamiec();  // a quiz left before its end: any answers still waiting, or the note why
  powrot_do_menu();
}
