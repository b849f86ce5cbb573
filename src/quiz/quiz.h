// Pieces of the quiz: the draw of a question, the grade, its layout and
// what its closing picture adds; the question screen it shares with
// Powtórka is in pytania/.
#pragma once

#include <functional>
#include <string>

#include "pytania/pytania.h"

// Draws five different list lines (1..200) into dd[0..4], slot by slot; a
// candidate is drawn again while it equals any of the five slots, also those
// still holding the previous question's lines (a rejected candidate is still
// written into the slot being filled). Then draws the slot (1..4) of the right
// answer and returns it. `rnd` gives non-negative numbers, like rand().
int losuj_pytanie(int dd[5], const std::function<int()> &rnd);

// Grade index 0..5 for the number of right answers out of 50, and its word.
int ocena(int traf);
const char *slowo_oceny(int t);

// The question screen's layout under the quiz's title.
void uklad_quizu();

// Where the closing picture puts the "Pomyłki" button: the empty box at the bottom left.
constexpr int QUIZ_PX = 27, QUIZ_PY = 697;

// The closing picture's additions, drawn on the current target (bufor): the
// result kept, the best and the previous result, the button.
void dopiski_quizu(int traf, int pech, const char *ocena);

// The button in a pass of the closing loop: redrawn as composed, lit under
// the pointer when there are misses; a left click on it opens the review
// (pomylki), and then true: the quiz hands back to the menu.
bool przycisk_pomylek_quizu();
