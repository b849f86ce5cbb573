// The display and its presentation: the window, the persistent screen
// picture ekran every drawing of the screens goes to, and the flip.
#pragma once

// Opens the display for the mode EK names and creates ekran; exits 1 with a message when none can be had. Called by init, which then opens the input queue (otworz_kolejke).
void otworz_okno();

// Switches the open display between a full-screen window and a window; false when refused. Called by the menu's F11 toggle.
bool pelny_ekran(bool pelny);

// Destroys ekran and the display, after the input queue (zamknij_kolejke). Called by the menu's F11 toggle before init runs again.
void zamknij_okno();

// Makes ekran the drawing target (the program's back buffer). Called by init, the fades and cel_tylny.
void cel_ekran();

// Shows ekran on the display and flips, keeping the drawing target; at most once per display refresh. Called by the input seam's pokaz.
void prezentuj();

// Shows ekran again as it is, at once, after the window was covered or switched back in. Called by the input seam.
void pokaz_ponownie();

// Writes the count of presents to the file TREZALIA_KLATKI names, when it changed (0 once the display is open). Called by the input seam before it waits, and at exit.
void zapisz_klatki();

// Notes that a wait for input ended on an event, to time the next present from it. Called by the input seam.
void przebudzenie();

// The largest whole multiple of the 1024 x 768 picture that fits a monitor of the given size, at least 1. Called by otworz_okno.
int skala_okna(int mw, int mh);

// The whole scale k when the picture fitted into a display of the given size fills it in one direction exactly (the display 1024k wide or 768k high, the other side no smaller), else 0.
int skala_cala(int w, int h);

// Scale and top-left corner of the picture fitted into a display of the given size and centred: the whole scale where skala_cala gives one, the corner on whole pixels. Called by the presentation and na_obraz.
void dopasowanie(int w, int h, float *s, float *ox, float *oy);

// Maps a display position to picture coordinates for a display of the given size. Called by the input seam.
void na_obraz(int dw_, int dh_, int px, int py, int *ox, int *oy);
