// How the screens meet: each screen's way in, and the shared services every
// screen calls (defined in src/shell). The wiring above (src/app: start-up,
// the menu's dispatch) calls the screens through these; a screen never calls
// up into it: it hands back to the menu with powrot_do_menu (shell/wspolne.h).
#pragma once

#include <string>

// Input, fades, cues
void mouse();
void ukazywanie_obrazu();
void znikanie_obrazu();
void ss1();
void ss2();
void ss3();
// Display names of all listed names (nn from nazwy), in the game's language.
void zamiana();

// Gallery
void szykowanie_danych_rys();
void ramka_flagi();
void flaga_big();
void nauka();

// The emblem picker of "Kto gra?": the galleries continent by continent; a
// click (or Enter) on a flag puts its name in wybrane_godlo, the "menu"
// button leaves it "". The caller shows its own screen again.
void wybor_godla();

// Review of the missed flags
void pomylki();

// Quiz
void quiz();

// Powtórka: a round over the continent kontynent_powtorki (0: all) to its
// end screen; the caller hands back (to the menu, or to the gallery).
void powtorka();
// The main menu's way in: the round over all continents, then the menu.
void powtorka_z_menu();

// "Podobne flagi": a round of look-alike flags, the player's own confusions
// first; the caller hands back. From the menu: then the menu.
void podobne_flagi();
void podobne_flagi_z_menu();
// Whether the media know look-alikes (the round has questions to ask).
bool sa_podobne();
// The place where flag `na` differs most from flag `wobec`, circled on the
// picture of `na` drawn at (x, y), w x h; `grub` the line's width.
void kolko_roznicy(const std::string &na, const std::string &wobec, float x, float y, float w, float h, float grub);

// Test
void test();
void wyniki_testu();

// Information page
void info();

// Players: "Kto gra?" (hands back to the menu, or at the start opens it
// when kto_gra_na_start), and the menu's sign of who plays, drawn on the
// current target.
void kto_gra();
void rysuj_znak_gracza();
// The sign's emblem alone drawn again, over the sign lit, in its own colours.
void godlo_znaku_gracza();

// The teacher's view "Postępy": the players by continent, one player's
// flags most often missed; hands back to its caller's screen.
void postepy();
// The class's report written into a file, CSV or HTML by its name's end
// (--raport, "Zapisz raport"); false with a message.
bool zapisz_raport(const std::string &plik, const std::string &dane, std::string &blad);
