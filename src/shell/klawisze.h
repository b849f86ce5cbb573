// The keyboard beside the mouse: which keys act on which screen, how they
// move a selection, and the presses of a pass as the screens take them.
#pragma once

#include <allegro5/allegro.h>

// The screens, as far as their keys differ.
// EKRAN_PODOBNE: flags side by side, Left and Right (Up and Down too) and
// keys 1..4 as the quiz's.
// EKRAN_POSTEPY: a list (the table's rows, then its buttons) that any arrow
// steps through.
enum Ekran { EKRAN_MENU, EKRAN_NAUKA, EKRAN_TEST, EKRAN_WYNIKI, EKRAN_QUIZ, EKRAN_INFO, EKRAN_GRACZE, EKRAN_POSTEPY,
            EKRAN_PODOBNE };

// What one key press does on a screen.
enum Akcja {
  AKCJA_NIC,
  AKCJA_WSTECZ,           // previous item (menu, quiz: Up; galleries: Left)
  AKCJA_DALEJ,            // next item (menu, quiz: Down; galleries: Right)
  AKCJA_GORA,             // galleries: the flag above
  AKCJA_DOL,              // galleries: the flag below
  AKCJA_WYBIERZ,          // Enter or Space: as a left click on the selection
  AKCJA_DUZA,             // learning mode: Space or Enter held shows the large flag
  AKCJA_KONTYNENT_DALEJ,  // learning mode: Page Down, Tab
  AKCJA_KONTYNENT_WSTECZ, // learning mode: Page Up, Shift+Tab
  AKCJA_PODOBNE,          // learning mode: P, as a left click on "Podobne flagi"
  AKCJA_MENU,             // Backspace: as a left click on the small "menu" button
  AKCJA_ODPOWIEDZ_1,      // quiz: keys 1..4 answer the four boxes
  AKCJA_ODPOWIEDZ_2,
  AKCJA_ODPOWIEDZ_3,
  AKCJA_ODPOWIEDZ_4,
};

// --- Rules (no display needed) ---

// The action of a key (ALLEGRO_KEY_*) on a screen; shift tells whether Shift is held.
Akcja akcja_klawisza(Ekran e, int klawisz, bool shift);

// A step of `krok` (+1 or -1) in a list 1..n from item `sel`, wrapping
// around the ends or stopping at them. From no item (sel outside 1..n) a
// step forward selects item 1, backward item n. 0 when the list is empty.
int krok_listy(int sel, int krok, int n, bool zawijaj);

// A step of `krok` (+1 or -1) over the main menu with the "Powtórka" button
// as item 6: Up and Down go round the five items as before; Down from the
// last item (WYJŚCIE) goes to the button, and from the button Down to the
// first item, Up back to the last.
int krok_menu(int sel, int krok);
// The same with the sign of who plays (POLE_GRACZA_MENU, 7) after the
// button when `gracz`: Down from the button (or from WYJŚCIE when the button
// does not act, `powtorka` false) reaches it, Down from it goes to the
// first item and Up back. With `podobne` the "Podobne flagi" button (8)
// comes after the sign: Down from the sign reaches it, then the first
// item; Up goes the other way.
int krok_menu(int sel, int krok, bool powtorka, bool gracz, bool podobne = false);

// A move in a gallery of cells 1..n with top-left corners fx[i], fy[i]:
// AKCJA_WSTECZ / AKCJA_DALEJ step through the reading order (cell order),
// wrapping from the last to the first; AKCJA_GORA / AKCJA_DOL go to the
// nearest row above or below, to its cell nearest in x (the left one on a
// tie), and stop at the top and bottom rows. From no cell every move selects
// cell 1. Any other action leaves sel as it is.
int krok_galerii(int sel, Akcja a, const int *fx, const int *fy, int n);

// A move in the learning mode with its Powtórka box as item n + 1 after the
// gallery's cells 1..n: it follows the last cell in the reading order (so
// Right from the last cell and Left from the first reach it), Down from the
// bottom row goes to it and Up from it to the bottom row's first cell; among
// the cells as krok_galerii.
int krok_nauki(int sel, Akcja a, const int *fx, const int *fy, int n);

// The continent shown after a step of `krok` from the one shown now, 1..6
// around; wyb 0 stands for continent 6 (as the globe leaves it).
int kontynent_obok(int wyb, int krok);

// --- Presses ---

// One pass of the keys on a screen, after the screen has set mz from the
// pointer. A pointer move or a button gives the lead back to the mouse;
// otherwise the keys' selection `sel` (1..n, 0 none; it starts from the
// pointer's item) moves with the arrows and, while the keys lead
// (klawiatura), becomes mz. In the learning mode, while its Powtórka box
// acts (pole_powtorki), the box is item n + 1 (krok_nauki), mz POLE_POWTORKI.
// Enter or Space on a selection (in the learning mode: on the box) and keys
// 1..4 in the quiz set mz and mb as a left click there would; Backspace sets
// mz to the "menu" button and mb to 1. Returns the first press that does more than
// move (later ones wait for the next pass); AKCJA_NIC when there is none.
// The menu with the sign of who plays passes n 7 (`powtorka`: whether its
// button acts); "Kto gra?" passes its items' corners in kx, ky (1..n),
// which the arrows move over as over a gallery.
Akcja klawisze_ekranu(Ekran e, int &sel, int n, const int *kx = nullptr, const int *ky = nullptr,
                      bool powtorka = true);

// Whether a keyboard state holds a key of the large view down (Space, Enter).
bool klawisz_duzej(const ALLEGRO_KEYBOARD_STATE &k);

// Whether a key of the large view is down now: a fresh snapshot, not the
// frame's one, into which the keys tapped since were merged.
bool klawisz_duzej_trzymany();

// The large view from the keys, at a moment `od` seconds after its key was
// pressed: nothing when the key is up again within the first frame (a tap),
// wait while it is held for less than a frame, then show it until release.
enum DuzaZKlawisza { DUZA_NIC, DUZA_CZEKAJ, DUZA_POKAZ };
const double KLATKA_DUZEJ = 1.0 / 60;
DuzaZKlawisza duza_z_klawisza(bool wcisniety, double od);

// Waits, polling, while Space or Enter is held (the large view of the learning mode).
void czekaj_na_puszczenie_klawisza();
