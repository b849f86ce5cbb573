// The pacing rules of the input seam over plain values, free of the display:
// when a poll waits for input, which buttons and keys it reports, when the
// next flip may come and which fade step is due.
#pragma once

#include <bitset>

// What one poll of the mouse found (or reports).
struct Odczyt {
  int x = 0, y = 0, przyciski = 0;
};

// Kinds of queued events the rules care about.
enum Zdarzenie { RUCH, WCISNIECIE, PUSZCZENIE, KLAWISZ_W_DOL, KLAWISZ_W_GORE, OKNO };

// A poll's wait for an event ends after PIERWSZE_CZEKANIE seconds at the
// latest, so the loops run on; while nothing at all happens the limit
// doubles from one wait to the next up to NAJDLUZSZE_CZEKANIE.
const double PIERWSZE_CZEKANIE = 0.5;
const double NAJDLUZSZE_CZEKANIE = 2.0;

// State of the pacing between two polls.
struct Rytm {
  Odczyt poprzedni;             // the previous poll's report
  bool byl = false;             // a poll has been made
  bool czekaj = false;          // the next poll waits for an event
  double czekanie = PIERWSZE_CZEKANIE;  // for at most this many seconds
  bool zmiana = false;          // an input event came in since the last poll
  int wcisniete = 0;            // buttons pressed since the last poll (bit 0 the left one)
  int potem = 0;                // other buttons pressed since, for the poll after it
  std::bitset<256> klawisze;    // keys pressed since the keyboard snapshot was last completed
};

// Takes one queued event: button n (1-based) or key code k as kod.
void rytm_zdarzenie(Rytm &r, Zdarzenie z, int kod);

// Whether the coming poll waits for an event before reading.
inline bool rytm_czeka(const Rytm &r) { return r.czekaj; }

// A poll: the state read now becomes the report (a button pressed and
// released since the last poll reported as held, once; a second button
// pressed before the poll comes in the next one, so that a right click and
// a left click in quick succession are two clicks), and the next poll is
// set to wait when nothing changed since the previous one.
Odczyt rytm_odczyt(Rytm &r, const Odczyt &teraz);

// Presses and taps that came during a pause or a fade are dropped: they are
// not clicks on the picture that follows. The poll after it never waits: the
// screen moves on by itself.
void rytm_zapomnij(Rytm &r);

// Seconds to wait so that a flip comes no sooner than one refresh period
// after the previous one.
double do_klatki(double teraz, double poprzednia, double okres);

// Refresh period for a rate in Hz, 60 Hz when the rate is unknown (0).
double okres_odswiezania(int hz);

// The fade step to show now: steps 0..krokow-1 are due at krok * dlugosc /
// krokow; the next unshown step is nastepny. krok is the latest step due
// (never past the last one, never before nastepny): the steps between are
// drawn but not shown. czekaj is how long to wait before showing it (its
// time has not come yet). When nastepny == krokow, krok is krokow and
// czekaj the rest of the fade's nominal time. A step whose frame (`klatka`,
// the time the last step took to draw and show) would end past the last
// step's time gives way to the last step, shown at its time.
// A fade step's tint in fractions: the picture is laid over the screen
// times b (its colour components), the screen kept times 1 - a (its alpha).
struct Odcien {
  float b, a;
};

// The one tint that does what `wczesniej` and then `potem` do: steps that
// are not shown are folded into the step that is.
Odcien zloz(const Odcien &wczesniej, const Odcien &potem);

struct KrokPrzejscia {
  int krok;
  double czekaj;
};
KrokPrzejscia krok_przejscia(double uplyw, int nastepny, int krokow, double dlugosc, double klatka);
