// The system: memory of the pictures that come and go with the screens, and
// the end of the program.
#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <allegro5/allegro.h>
#endif

// The command line's arguments after the program's name, in UTF-8 (on
// Windows from its wide-character command line). Called by main.
std::vector<std::string> argumenty(int argc, char **argv);

// A password asked for on the terminal: the question on standard error, the
// answer read without echo; from standard input as a line when it is not a
// terminal (for scripts). "" at the input's end or where there is no
// terminal (the browser).
std::string czytaj_haslo(const std::string &pytanie);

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

// A note on the player's files (one line, already on standard error) kept
// where the player can find it: on Windows, where the game has no console,
// added with its date and time to uwagi.txt in the player's folder
// (%APPDATA%\Trezalia); in a browser on the page's line; elsewhere nothing.
// Called by the storage's notes.
void pokaz_uwage(const std::string &linia);

// A class's link (the browser's …#klasa=URL&kod=KOD) that could not be
// taken, the reason (already on standard error): in a browser on the
// page's line; elsewhere nothing.
void pokaz_uwage_o_linku(const std::string &szczegol);

// The languages the player's system asks for, most wanted first, as tags
// ("uk_UA.UTF-8:en", "en-GB,pl"): LANGUAGE, LC_ALL, LC_MESSAGES and LANG on
// Linux, the user interface language on Windows, navigator.languages in a
// browser; "" when none is set.
std::string jezyki_systemu();
// The language the game plays in ("pl", "uk", "en"), told to what is around
// it: the browser's page then speaks it too (its end page, its lines about
// the player's files); nothing on the desktop.
void jezyk_gry(const char *kod);

// The game is over (the menu was left): in a browser the page shows its end
// page; on Windows a session ending waits no longer; elsewhere nothing,
// main returns. Called by main.
void koniec_programu();

// The game is asked to end as Escape ends it: the window's close button,
// SIGTERM, SIGHUP or SIGINT (a logout, a shutdown, Ctrl+C in a terminal),
// on Windows the end of the session. Every screen's loop and every wait
// then leaves by its normal end at its next frame, so whatever waits is
// saved on the way out.
void zadaj_konca();
bool koniec_zadany();

// Turns SIGTERM, SIGHUP and SIGINT into the request to end (the handler only
// sets the flag). Nothing in the browser, which has no signals. Called by main.
void lap_sygnaly();

// Where the program may be stopped without a word (a browser's tab hidden,
// closed or given to another tab), zachowaj runs then, between two frames,
// to save what waits; elsewhere the request to end does that. Called by main.
void zachowuj_gdy_ukryta(void (*zachowaj)());

#ifdef _WIN32
// The end of the Windows session (logout, shutdown) reaching the display's
// window: the request to end, and the session waits, a few seconds at most,
// until the game is over. Called by otworz_kolejke.
void sledz_koniec_sesji(ALLEGRO_DISPLAY *d);
#endif
