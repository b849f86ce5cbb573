// Pieces of the quiz that need no display: the draw of a question, the
// answer-ratio bar, the grade, the answer hit areas, the flag's place, and
// the drawing of the fixed layout and the counters on the current target.
#pragma once

#include <allegro5/allegro.h>
#include <functional>
#include <string>

#include "platform/platforma_dotyk.h"

// Draws five different list lines (1..200) into dd[0..4], slot by slot; a
// candidate is drawn again while it equals any of the five slots, also those
// still holding the previous question's lines (a rejected candidate is still
// written into the slot being filled). Then draws the slot (1..4) of the right
// answer and returns it. `rnd` gives non-negative numbers, like rand().
int losuj_pytanie(int dd[5], const std::function<int()> &rnd);

// Width in pixels of the red part of the bar: unchanged before the first
// answer, otherwise (200 / answers) * wrong, the division done first.
int czerwien_paska(int traf, int pech, int cc);

// Grade index 0..5 for the number of right answers out of 50, and its word.
int ocena(int traf);
const char *slowo_oceny(int t);

// Answer 1..4 whose hit area holds the point, or 0; the hit area of answer k.
int odpowiedz_pod(int px, int py);
CelDotyku cel_odpowiedzi(int k);

// Left edge of a flag of the given width: centred on x 425, halved toward zero.
inline int x_flagi(int szer) { return (550 - szer) / 2 + 150; }

// The fixed layout over tlo, with the button sheet in el, on the current
// target: the quiz's, and the same under another screen title; its touch
// targets (the answers, the "menu" button) set.
void uklad_quizu();
void uklad_pytan(const char *tytul);

// A question on the current target: the flag centred over the panel with
// its two outlines (none for "Nepal", the list name `nazwa`), the four
// answers odp[1..4] and the highlight of answer `pod` (1..4, else none).
void rysuj_pytanie(ALLEGRO_BITMAP *flaga, const std::string &nazwa, const char *const odp[5], int pod);

// After an answer (cue already given): waits for the release, frames the
// right answer `dobra` green and, when another was chosen, `kliknieta` red
// over the picture last shown, redraws the counters, shows it, saves the
// answers waiting (zachowaj_odpowiedz) and pauses: 0.5 s after a right
// answer, 1.5 s after a wrong one, from the moment it shows. The right
// answer's Polish name (podpis_polski of its list name `nazwa`) shows in a
// small box under it.
void pokaz_odpowiedz(int dobra, int kliknieta, const std::string &nazwa, int ile, int traf, int pech, int &cc);

// The top of the Polish name's box for the right answer `dobra`: just below
// it, or just above it when the wrong one chosen, `kliknieta`, is the one
// below, so the box never hides the child's choice.
int gora_podpisu(int dobra, int kliknieta);
constexpr int WYSOKOSC_PODPISU = 22;

// An answer counted in traf or pech, with its cue.
void policz_odpowiedz(bool dobrze, int &traf, int &pech);

// The counters and the answer-ratio bar on the current target; updates cc.
void liczniki(int ile, int traf, int pech, int &cc);

// Where the closing picture puts the "Pomyłki" button: the empty box at the bottom left.
constexpr int QUIZ_PX = 27, QUIZ_PY = 697;

// The closing picture's additions, drawn on the current target (bufor): the
// result kept, the best and the previous result, the button.
void dopiski_quizu(int traf, int pech, const char *ocena);

// The button in a pass of the closing loop: redrawn as composed, lit under
// the pointer when there are misses; a left click on it opens the review
// (pomylki), and then true: the quiz hands back to the menu.
bool przycisk_pomylek_quizu();
