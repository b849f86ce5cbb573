// Input: the mouse and keyboard as the screens read them, and the window's
// own events (close, expose) wherever the program waits.
#pragma once

#include <allegro5/allegro.h>

// Creates the event queue over the display, mouse and keyboard. Called by otworz_okno.
void otworz_kolejke();

// Destroys the event queue. Called by zamknij_okno.
void zamknij_kolejke();

// Reads the mouse in picture coordinates. Called by mouse.
void stan_myszy(ALLEGRO_MOUSE_STATE *s);

// Handles the window events that came in: closing ends the program, an
// expose shows ekran again; key presses go to the keys' list. Called by pokaz
// and by the keys of a pass.
void obsluz_okno();
