// Input: the mouse and keyboard as the screens read them, the pacing of the
// polls (a still screen waits for the next event instead of spinning), and
// the window's own events (close, expose) wherever the program waits.
#pragma once

#include <allegro5/allegro.h>
#include <string>

// Creates the event queue over the display, mouse and keyboard. Called by init after otworz_okno.
void otworz_kolejke();

// Destroys the event queue. Called by the menu's F11 toggle before zamknij_okno.
void zamknij_kolejke();

// Reads the mouse in picture coordinates; waits for an event first when the last two polls found the same input. Called by mouse.
void stan_myszy(ALLEGRO_MOUSE_STATE *s);

// Takes the events that came in without waiting: closing asks the game to
// end (zadaj_konca), input is noted for the next poll, key presses for the
// keys of a pass.
// Called by pokaz and by the keys of a pass.
void obsluz_okno();

// Adds the keys pressed since the last call to a keyboard snapshot taken since, so a tap between two polls is seen. Called by pokaz.
void scal_klawisze(ALLEGRO_KEYBOARD_STATE *k);

// Waits the given seconds while taking window events (close, expose), less when the game is asked to end; input noted is kept. Called by the fades.
void przerwa(double sekundy);

// A pause of the given seconds on a screen; presses and taps during it are dropped. Called by the quiz, the test and the fades.
void pauza(double sekundy);

// How many times the pointer moved or a mouse button went down, as the
// events came in: a screen tells by it whether the pointer was touched since
// it opened, or only rests where it was left.
unsigned ruchy_myszy();

// A key press waiting for the screen's keys: its key code and whether Shift was held.
struct Nacisniecie {
  int klawisz;
  bool shift;
};

// Notes a key press from the events. Called wherever events are taken.
void zapisz_zdarzenie(const ALLEGRO_EVENT &ev);

// Forgets the presses made so far, also those still on their way: keys
// pressed during a fade-out or a pause do not act on what follows.
void zapomnij_klawisze();

// The presses not yet taken, oldest first: how many, the i-th, and the
// first n taken away. Called by the keys of a pass.
int ile_nacisniec();
Nacisniecie nacisniecie(int i);
void zdejmij_nacisniecia(int n);

// Takes the keyboard snapshot klaw. Called by every screen loop that reads keys.
void czytaj_klawisze();

// Takes klaw as the keyboard is now, no earlier press added: after a wait
// for a key's release, so the key let go acts no more.
void swieze_klawisze();
// Whether a key (ALLEGRO_KEY_*) is held down now: a fresh look, klaw untouched.
bool klawisz_trzymany(int klawisz);

// Takes the window's events, adds the keys tapped since the last snapshot to
// klaw, and shows ekran (paced to the display's refresh). Called by every
// screen loop and the fades.
void pokaz();

// Typing a text (a player's name): while on, each character typed
// (ALLEGRO_EVENT_KEY_CHAR, repeats too) waits for the screen with its key
// code; off forgets those not taken.
void pisanie(bool wlacz);
struct Znak {
  int klawisz;  // ALLEGRO_KEY_*
  int unichar;  // the character, 0 or less for none
};
// The oldest character waiting; false when none.
bool wez_znak(Znak &z);

// The browser's text field over the picture, for a tablet's own keyboard:
// shown with a text, taking up to znakow characters, or hidden. Elsewhere
// nothing.
void pole_tekstu(bool pokaz, const std::string &tekst, int znakow);
// The field's text when it changed since the last call; Enter and Escape in
// it come as characters (wez_znak). Elsewhere always false.
bool tekst_z_pola(std::string &tekst);
// Where the field lies on the picture (x, y, w, h) and the characters it
// takes when a finger opens it before the game shows it, told to the page
// once at start. Elsewhere nothing.
void miary_pola_tekstu(int x, int y, int w, int h, int znakow);
