// Fades of the composed picture and the sound cues.
#include "ekrany.h"
#include "platforma_dzwiek.h"
#include "platforma_obraz.h"
#include "platforma_wejscie.h"
#include "stan.h"
#include "tempo.h"

// A fade of `krokow` steps over its nominal time: each step is drawn at
// its time or later, and only the latest step due is shown; the last one
// always is.
static void przejscie(int krokow, double dlugosc, void (*rysuj_krok)(int)) {
  cel_ekran();
  const double start = al_get_time();
  int nastepny = 0;
  double klatka = 0;  // how long the last step took to draw and show
  for (;;) {
    KrokPrzejscia k = krok_przejscia(al_get_time() - start, nastepny, krokow, dlugosc, klatka);
    if (k.czekaj > 0) przerwa(k.czekaj);
    if (k.krok >= krokow) break;
    const double t = al_get_time();
    for (; nastepny <= k.krok; nastepny++) rysuj_krok(nastepny);
    pokaz();
    klatka = al_get_time() - t;
  }
  pauza(0);
}

void ukazywanie_obrazu() {
  przejscie(35, 0.70, [](int i) { al_draw_tinted_bitmap(bufor, al_map_rgba(i, i, i, i), 0, 0, 0); });
}

void znikanie_obrazu() {
  przejscie(128, 0.64, [](int i) {
    const int v = 128;
    al_draw_tinted_bitmap(bufor, al_map_rgba(v - i, v - i, v - i, v + i), 0, 0, 0);
  });
}
void ss1() { zagraj(samp1, 1.2f, 1.0f); }
void ss2() { zagraj(samp2, 0.5f, 0.5f); }
void ss3() { zagraj(samp3, 1.0f, 1.0f); }
