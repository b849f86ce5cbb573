// What the quiz's closing picture and the test's results screen add beside
// what they show: the result kept in the results file, the best earlier and
// the previous result, and the "Pomyłki" button that opens the review of the
// missed flags.
#pragma once

#include <allegro5/allegro.h>

// The button's face (the menu item face of the button sheet) and where each
// screen puts it: the quiz in the empty box at the bottom left, the test
// right of the results panel, under the globe.
constexpr int PRZYCISK_W = 200, PRZYCISK_H = 41;
constexpr int QUIZ_PX = 27, QUIZ_PY = 697;
constexpr int TEST_PX = 790, TEST_PY = 452;

// Whether a point lies on the lit band of the button at (bx, by).
bool na_przycisku_pomylek(int bx, int by, int px, int py);

// The button with its label, "Pomyłki", or "Bez pomyłek" when nothing was
// missed, on the current target.
void rysuj_przycisk_pomylek(int bx, int by);

// The quiz's additions to its closing picture, drawn on the current target
// (bufor): the result kept, the best and the previous result, the button.
void dopiski_quizu(int traf, int pech, const char *ocena);

// The test's additions to its results screen, drawn on the program's back
// buffer after the results panel: the result kept (traf, pech), the best and
// the previous result, the button.
void dopiski_testu();

// The button in a pass of the screen's loop: redrawn as composed, lit under
// the pointer when there are misses; a left click on it opens the review
// (pomylki), and then true: the screen hands back to the menu.
bool przycisk_pomylek_quizu();
bool przycisk_pomylek_testu();
