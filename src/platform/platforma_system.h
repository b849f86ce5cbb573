// The system: memory of the pictures that come and go with the screens, and
// the end of the program.
#pragma once

#include <string>

// Sets the allocator up so pictures that are freed go back to the system. Called by init once the window is open.
void ustaw_pamiec();

// Runs a task beside the caller: on a thread of its own where the platform
// has threads, at once where it has none (the browser). One at a time; the
// program waits for it at exit too. Called by the start-up media check.
void w_tle(void (*zadanie)());

// Waits until the task w_tle started is done; false when none was started
// (or it was already waited for).
bool zaczekaj_na_tlo();

// Gives memory freed by the screen just left back to the system. Called by powrot_do_menu and the F11 toggle.
void oddaj_pamiec();

// Before the media are checked: on Windows, when the working folder has no
// media/ (a game started from a shortcut or another folder), the folder of
// the exe becomes the working folder. Called by main.
void przygotuj_folder();

// A start-up problem (already on standard error) shown to the player too:
// on Windows, where a game without a console has no visible standard error,
// in a message box (not when TREZALIA_BEZ_OKNA_BLEDU is set, for the tests).
// Called before the game exits with status 1.
void pokaz_blad(const std::string &tekst);

// The game is over (the menu was left): in a browser the page shows its end
// page; elsewhere nothing, main returns. Called by main.
void koniec_programu();
