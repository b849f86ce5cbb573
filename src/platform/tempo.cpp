#include "platform/tempo.h"

#include <cmath>

void rytm_zdarzenie(Rytm &r, Zdarzenie z, int kod) {
  switch (z) {
    case WCISNIECIE:
      if (kod >= 1 && kod <= 31) {
        const int b = 1 << (kod - 1);
        if (r.wcisniete & ~b)
          r.potem |= b;
        else
          r.wcisniete |= b;
      }
      r.zmiana = true;
      break;
    case KLAWISZ_W_DOL:
      if (kod >= 0 && kod < (int)r.klawisze.size()) r.klawisze.set(kod);
      r.zmiana = true;
      break;
    case RUCH:
    case PUSZCZENIE:
    case KLAWISZ_W_GORE:
      r.zmiana = true;
      break;
    case OKNO:
      break;
  }
}

Odczyt rytm_odczyt(Rytm &r, const Odczyt &teraz) {
  Odczyt o = teraz;
  o.przyciski |= r.wcisniete;
  bool tak_samo = r.byl && !r.zmiana && o.x == r.poprzedni.x && o.y == r.poprzedni.y &&
                  o.przyciski == r.poprzedni.przyciski;
  // A press reported from the latch is followed by one more pass that
  // reads the state as it is, so the release is seen.
  if (!tak_samo) {
    r.czekanie = PIERWSZE_CZEKANIE;
  } else if (r.czekaj) {
    // This poll's wait ran out: the screen is still, the next waits longer.
    r.czekanie = r.czekanie * 2 < NAJDLUZSZE_CZEKANIE ? r.czekanie * 2 : NAJDLUZSZE_CZEKANIE;
  }
  r.czekaj = tak_samo;
  r.poprzedni = o;
  r.byl = true;
  // A press kept for this poll makes the next one read at once.
  r.wcisniete = r.potem;
  r.potem = 0;
  r.zmiana = r.wcisniete != 0;
  return o;
}

void rytm_zapomnij(Rytm &r) {
  r.wcisniete = 0;
  r.potem = 0;
  r.klawisze.reset();
  // What comes after a pause or a fade (the next question, a settled
  // picture) is drawn at once, not after a wait for input.
  r.czekaj = false;
  r.czekanie = PIERWSZE_CZEKANIE;
}

Odcien zloz(const Odcien &wczesniej, const Odcien &potem) {
  return {potem.b + wczesniej.b * (1 - potem.a), 1 - (1 - wczesniej.a) * (1 - potem.a)};
}

double do_klatki(double teraz, double poprzednia, double okres) {
  double d = poprzednia + okres - teraz;
  return d > 0 ? d : 0;
}

double okres_odswiezania(int hz) { return 1.0 / (hz > 0 ? hz : 60); }

KrokPrzejscia krok_przejscia(double uplyw, int nastepny, int krokow, double dlugosc, double klatka) {
  const double dt = dlugosc / krokow;
  if (nastepny >= krokow) {
    double reszta = dlugosc - uplyw;
    return {krokow, reszta > 0 ? reszta : 0};
  }
  int k = uplyw < 0 ? 0 : (int)std::floor(uplyw / dt + 1e-9);
  if (k > krokow - 1) k = krokow - 1;
  if (k < nastepny) k = nastepny;
  const double ostatni = (krokow - 1) * dt;
  if (k < krokow - 1 && uplyw + klatka > ostatni + 1e-9) k = krokow - 1;
  double czekaj = k * dt - uplyw;
  return {k, czekaj > 0 ? czekaj : 0};
}
