// The question screen the quiz and Powtórka share: its fixed layout, a
// question's flag and four answers, the answer's feedback and the counters.
#pragma once

#include <allegro5/allegro.h>
#include <string>

#include "platform/platforma_dotyk.h"

// Width in pixels of the red part of the bar: unchanged before the first
// answer, otherwise (200 / answers) * wrong, the division done first.
int czerwien_paska(int traf, int pech, int cc);

// Answer 1..4 whose hit area holds the point, or 0; the hit area of answer k.
int odpowiedz_pod(int px, int py);
CelDotyku cel_odpowiedzi(int k);

// Left edge of a flag of the given width: centred on x 425, halved toward zero.
inline int x_flagi(int szer) { return (550 - szer) / 2 + 150; }

// The fixed layout over tlo, with the button sheet in el, on the current
// target, under a screen's title; its touch targets (the answers, the
// "menu" button) set.
void uklad_pytan(const char *tytul);

// A question on the current target: the flag centred over the panel with
// its two outlines (none for "Nepal", the list name `nazwa`), the four
// answers odp[1..4] and the highlight of answer `pod` (1..4, else none).
void rysuj_pytanie(ALLEGRO_BITMAP *flaga, const std::string &nazwa, const char *const odp[5], int pod);

// The small globe beside the feedback, below the answer-ratio bar.
constexpr int MALA_KULA_X = 775, MALA_KULA_Y = 500, MALA_KULA_BOK = 150;

// After an answer (cue already given): waits for the release, frames the
// right answer `dobra` green and, when another was chosen, `kliknieta` red
// over the picture last shown, redraws the counters, shows it, saves the
// answers waiting (zachowaj_odpowiedz) and pauses: 0.5 s after a right
// answer, 1.5 s after a wrong one, from the moment it shows. The right
// answer's Polish name (podpis_polski of its list name `nazwa`) shows in a
// small box under it; its country on the small globe.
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
