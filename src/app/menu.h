// The wiring above the screens: start-up and the main menu, which calls
// every screen (through shell/ekrany.h) and shows itself again when one
// hands back (do_menu). Only src/app includes this.
#pragma once

// Start-up: the display, the media, the fonts and sounds, the input.
void init();

// The main menu's picture composed in bufor, its touch targets reported.
void szykowanie_menu();
// The main menu's loop until "Wyjście" (or the request to end).
void menu();
