// Pieces of the gallery screens that need no display: the per-continent
// geometry, flag placement, display names, the globe mask copy and the
// drawing of the large flag.
#pragma once

#include <allegro5/allegro.h>
#include <string>
#include <vector>

#include "jezyk/jezyk.h"
#include "kraje/kraje.h"
#include "stan/geometria.h"

// The right edge of the learning mode's hint line (the panels' right edge
// for the widest gallery), right of its Powtórka box.
constexpr int PODPOWIEDZ_NAUKI_X = 995;

// Sets ds, dw, x, y, kk, kd, rk, rd, li for a continent and fills fx, fy for
// its cells (the cells past its count keep their values).
void ustaw_geometrie(int kontynent_nr);

// Offset of a picture of size `obraz` centred in a box of size `pudelko`,
// halved toward zero.
inline int srodek(int pudelko, int obraz) { return (pudelko - obraz) / 2; }

// The globe mask kt kept in memory: refreshed from kt after a globe was drawn
// into it, read by the learning mode in every frame. When kt cannot be read
// the mask is cleared (no globe to click) and a message goes to stderr.
void odswiez_maske_kuli();
// r + g + b of kt at a position; 0 outside the picture.
int suma_kuli(int px, int py);

// Draws a large flag centred on (500, 400) with its two frames (none for
// "Nepal") on the current target.
void rysuj_duza_flage(ALLEGRO_BITMAP *flaga, const std::string &nazwa);

// The gallery's touch targets: its flags (the large view on a long press,
// not in the test), the globe, the "menu" button and the learning mode's
// Powtórka box while it acts. Set by szykowanie_danych_rys, and again when
// the box comes or goes.
void cele_galerii();

// The display name of the hovered cell mz, large and yellow, above the
// gallery (plain text, never a format); its Polish name small below it
// (podpis_polski).
void napis_nazwy();

// The large view of cell mz as flaga_big shows it, for as long as Space or
// Enter is held.
void flaga_big_klawiszem();

// A gallery screen (the learning mode, the review of the misses) for the
// continent wyb, from the fade-in to its end by Escape or the "menu" button:
// the screen's label `napis`, the hovered flag's name and frame, its large
// view on a right click, the lit "menu" button and globe; `zmiana` runs on a
// left click on the globe or Page Down / Tab (1), Page Up (-1). The caller
// then hands back to the menu. `dodatki`, when given, draws a screen's own
// additions at the end of each pass and returns true when the screen is to
// end (after a screen it opened).
void ekran_galerii(const char *napis, void (*zmiana)(int krok), bool (*dodatki)() = nullptr);

// The review of the flags missed in the last quiz or test (pomylone).

// The missed names of one continent in the order of its list, at most
// `komorek` of them: listed names in list order, a name the list lacks
// before the first listed name that sorts after it (byte order).
std::vector<std::string> uloz_pomylki(const std::vector<std::string> &lista,
                                      const std::vector<std::string> &pomylone_k, int komorek);

// The next continent after k (1..6, from 6 back to 1, k itself last) with
// misses; 0 when there are none.
int nastepny_z_pomylkami(int k);
// The same going back: the continent before k (from 1 to 6), k itself last.
int poprzedni_z_pomylkami(int k);

// Leaves in nazwy[1..59] and ile only the missed names of continent wyb,
// in its order, in the first cells.
void zostaw_pomylone();
