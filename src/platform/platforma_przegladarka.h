// The browser: what the page does for the game where a desktop has its
// window manager. Compiled only for the browser build.
#pragma once

#ifdef __EMSCRIPTEN__
#include <cstddef>
#include <string>

// Asks the page to show the game on the whole screen, or to leave it; the
// canvas and its picture stay as they are. Called by pelny_ekran.
bool przegladarka_pelny_ekran(bool pelny);

// Writes what changed in the player's folder to the browser's storage (in
// the background; a refusal gives the page's line). Called by
// pliki_zapisane.
void przegladarka_zapisz();

// navigator.languages (or navigator.language), joined by commas.
std::string przegladarka_jezyki();

// The language the game plays in told to the page (Module.trezaliaJezyk).
void przegladarka_jezyk(const char *kod);

// A note on the player's files shown on the page's line (once a visit).
// Called by pokaz_uwage.
void przegladarka_uwaga(const std::string &linia);

// A class's link that could not be taken shown on the page's line, the
// reason as its detail.
void przegladarka_uwaga_klasy(const std::string &szczegol);

// Opens the page's file picker for a progress file; false when the page
// has none. Called by wybierz_plik.
bool przegladarka_wybierz_plik();
// Whether a file dropped on the page is taken (while "Postępy" is open).
// Called by przyjmuj_pliki.
void przegladarka_przyjmuj_pliki(bool tak);
// The path of a file chosen or dropped, written by the page into the
// game's memory files; "" when none waits. Called by plik_przyniesiony.
std::string przegladarka_plik();
// The bytes of such a file the page hands over; a larger one comes empty.
// Called by limit_przyniesionych.
void przegladarka_limit_plikow(size_t bajtow);

// Tells the page the game ended with the given status, so it shows its end
// page; the game does not run on. Called by koniec_programu.
void przegladarka_koniec(int kod);
#endif
