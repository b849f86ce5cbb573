// Program-wide state: everything the screens share, by role.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <map>
#include <string>
#include <vector>


// Display and pictures
extern ALLEGRO_DISPLAY *okno;   // the one display, 1024 x 768
extern ALLEGRO_BITMAP *ekran;   // the display's back buffer: a picture that keeps its content across flips
extern ALLEGRO_BITMAP *tlo;     // background media/tlo.jpg
extern ALLEGRO_BITMAP *el;      // the button sheet media/el.png, see below
extern ALLEGRO_BITMAP *bufor;   // composed picture of the current screen
extern ALLEGRO_BITMAP *kt;      // globe mask: the bitmap init created

// Who may put another picture in el: the menu, the gallery build
// (szykowanie_danych_rys, so every gallery screen and every test stage), the
// information page and the quiz each load the button sheet into el as they
// start, and draw from it. Only the quiz replaces it while it runs: with each
// question's flag, then with the closing picture media/ee.png. Every other
// screen is entered through one of those starts, so it finds the sheet.

// Fonts
extern ALLEGRO_FONT *f10;       // arial.ttf 18
extern ALLEGRO_FONT *f20;       // arialbd.ttf 20
extern ALLEGRO_FONT *f30;       // palab.ttf 30 (in Ukrainian szeryf.ttf 30)
extern ALLEGRO_FONT *f40;       // palab.ttf 40 (in Ukrainian szeryf.ttf 40)
// Smaller sizes of arialbd.ttf, for names squeezed into their boxes.
extern ALLEGRO_FONT *f16, *f14, *f12;
// The fonts loaded (at start-up: media/czcionki.cpp) and the headings' set for the language.
void czcionki();
// f30 and f40 for the language in use (jezyk): called whenever it changes.
void czcionki_jezyka();

// Sound cues
extern bool dzwiek;             // a sound device is set up; the cues stay silent without one
extern ALLEGRO_SAMPLE *samp1;   // right answer
extern ALLEGRO_SAMPLE *samp2;   // wrong answer
extern ALLEGRO_SAMPLE *samp3;   // closing

// Input snapshots
extern ALLEGRO_KEYBOARD_STATE klaw;  // keyboard, as the last loop read it
extern ALLEGRO_MOUSE_STATE myszka;   // mouse, refreshed only by mouse()

// Titles: [0] program, [1..6] continents
extern std::string kontynent[7];

// Hover protocol: previous poll and the item under the pointer
extern int mx, my, mb;
extern int mz;
const int POLE_MENU = 99;  // mz of the small "menu" button
const int POLE_POWTORKI = 98;  // mz of the learning mode's Powtórka box
const int POLE_PODOBNYCH = 97;  // mz of the learning mode's "Podobne flagi" button (or its key P)
extern bool klawiatura;    // the keys moved last: mz is their selection until the pointer moves

// Gallery cells and flag picture sizes, from index 1
extern int fx[60], fy[60];
extern int es[60], ew[60];

// Names as read from a list, and their display forms, from index 1
extern std::string nazwy[202];
extern std::string nn[202];

// Gallery geometry
extern int dx, dy;           // origin of the panels
extern int x, y;             // cell pitch
extern int ds, dw;           // gaps
extern int kk, kd, rk, rd;   // short rows, all rows, short-row and long-row columns
extern int li;               // flags to find per test stage

// Screen selection
extern bool do_menu;  // a screen handed back to the menu (powrot_do_menu): the menu shows itself again
extern int wyb;     // continent 1..6
extern int ile;     // names in the current list
extern int zmenu;   // gallery built for: GALERIA_TEST, GALERIA_NAUKA or GALERIA_POMYLKI
const int GALERIA_TEST = 1;   // zmenu of the test stages
const int GALERIA_NAUKA = 3;  // zmenu of the learning mode
const int GALERIA_POMYLKI = 4; // zmenu of the review of misses
const int GALERIA_GODLO = 5;   // zmenu of the emblem picker of "Kto gra?"

// Test counters per continent 1..6
extern int traf[7], pech[7];

// Flags missed in the game played last (quiz or test), for its review: the
// names as in the lists, by continent 1..6 (0: a quiz name of no continent),
// each once, in the order missed
extern std::vector<std::string> pomylone[7];

// The learning memory and who plays: shell/pamiec_gry.h (their types live in storage)
extern int kontynent_powtorki;              // the round Powtórka plays: continent 1..6, 0 all
extern bool pole_powtorki;                  // the learning mode's Powtórka box acts (its round has flags):
                                            // the pointer and the keys reach it

extern bool kto_gra_na_start;
extern std::string jezyk_polecenia;  // --jezyk's code, "" none: it outweighs every kept choice in this run
// The emblems players have (flag -> player's name), shown taken in the picker.
extern std::map<std::string, std::string> godla_graczy;
extern std::string wybrane_godlo;  // the flag the emblem picker took, "" none  // the game starts at "Kto gra?" (two players or more)

// Display mode: 0 window, 1 full screen
extern int EK;
