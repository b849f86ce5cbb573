// Fades of the composed picture and the sound cues.
#include "shell/ekrany.h"
#include "platform/platforma_dotyk.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "platform/platforma_wejscie.h"
#include "stan/stan.h"
#include "platform/tempo.h"

// A fade of `krokow` steps over its nominal time: the latest step due is
// shown, with the steps passed over since the last one folded into its
// tint so the picture ends as after every step; the last step always shows,
// unless the game is asked to end.
static void przejscie(int krokow, double dlugosc, Odcien (*odcien_kroku)(int)) {
  cel_ekran();
  const double start = al_get_time();
  int nastepny = 0;
  double klatka = 0;  // how long the last step took to draw and show
  while (!koniec_zadany()) {
    KrokPrzejscia k = krok_przejscia(al_get_time() - start, nastepny, krokow, dlugosc, klatka);
    if (k.czekaj > 0) przerwa(k.czekaj);
    if (k.krok >= krokow) break;
    const double t = al_get_time();
    Odcien o = odcien_kroku(nastepny);
    for (nastepny++; nastepny <= k.krok; nastepny++) o = zloz(o, odcien_kroku(nastepny));
    al_draw_tinted_bitmap(bufor, al_map_rgba_f(o.b, o.b, o.b, o.a), 0, 0, 0);
    pokaz();
    klatka = al_get_time() - t;
  }
  pauza(0);
}

// Step i of the fade-in: tint (i, i, i, i).
static Odcien krok_ukazywania(int i) { return {i / 255.0f, i / 255.0f}; }

// Step i of the fade-out: tint (v - i, v - i, v - i, v + i), v = 128.
static Odcien krok_znikania(int i) {
  const int v = 128;
  return {(v - i) / 255.0f, (v + i) / 255.0f};
}

void ukazywanie_obrazu() { przejscie(35, 0.70, krok_ukazywania); }

// The screen going out takes its touch targets along; the next sets its own.
void znikanie_obrazu() {
  cele_dotyku({});
  przejscie(128, 0.64, krok_znikania);
}
void ss1() { zagraj(samp1, 1.2f, 1.0f); }
void ss2() { zagraj(samp2, 0.5f, 0.5f); }
void ss3() { zagraj(samp3, 1.0f, 1.0f); }
