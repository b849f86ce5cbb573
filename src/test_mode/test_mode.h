// Pieces of the test and its results that need no display: slot places,
// row labels, the share of good answers and the grade.
#pragma once

#include <string>

#include "storage/historia_wynikow.h"  // PYTANIA_TESTU: answers per whole test

// Left edge of slot n (from 0) of the result bar; every slot's top is at y 701.
inline int slot_x(int n) { return 220 + 25 * n; }
constexpr int SLOT_Y = 701;

// Row label of continent 1..6 on the results panel; "" outside that range.
const char *nazwa_wiersza(int i);

// Share of good answers in percent for t hits: t / 1.4.
float udzial(int t);

// The totals text with the share to one decimal, "Dobrych odpowiedzi: 87.1".
std::string tekst_udzialu(int t);

// The grade word for t hits (in Polish, as the results file keeps it), its
// number 0..6 for the word shown, and whether it is drawn in the large font.
struct OcenaTestu {
  const char *slowo;
  bool duza;
  int nr;
};
OcenaTestu ocena_testu(int t);

// The question for a continent of `ile` names: 1..ile, or 0 when there is
// nothing to ask. `r` is a value of rand().
inline int pytanie(int r, int ile) { return ile > 0 ? r % ile + 1 : 0; }

// Where the results screen puts the "Pomyłki" button: right of the results
// panel, under the globe.
constexpr int TEST_PX = 790, TEST_PY = 452;

// The results screen's additions, drawn on the program's back buffer after
// the results panel: the result kept (traf, pech), the best and the previous
// result, the button.
void dopiski_testu();

// The button in a pass of the results loop: redrawn as first drawn, lit
// under the pointer when there are misses; a left click on it opens the
// review (pomylki), and then true: the test hands back to the menu.
bool przycisk_pomylek_testu();
