/*
 * Defines the program-wide state declared in stan.h. Pointers start null and numbers zero until
 * start-up and the screens fill them in.
 */
#include "stan/stan.h"

ALLEGRO_DISPLAY *okno = nullptr;
ALLEGRO_BITMAP *ekran = nullptr;
ALLEGRO_BITMAP *tlo = nullptr;
ALLEGRO_BITMAP *el = nullptr;
ALLEGRO_BITMAP *bufor = nullptr;
ALLEGRO_BITMAP *kt = nullptr;

ALLEGRO_FONT *f10 = nullptr;
ALLEGRO_FONT *f20 = nullptr;
ALLEGRO_FONT *f30 = nullptr;
ALLEGRO_FONT *f40 = nullptr;
ALLEGRO_FONT *f16 = nullptr, *f14 = nullptr, *f12 = nullptr;

bool dzwiek = false;
ALLEGRO_SAMPLE *samp1 = nullptr;
ALLEGRO_SAMPLE *samp2 = nullptr;
ALLEGRO_SAMPLE *samp3 = nullptr;

ALLEGRO_KEYBOARD_STATE klaw{};
ALLEGRO_MOUSE_STATE myszka{};

// Element 0 is the program's title, and 1 to 6 are the continents in the order wyb uses.
std::string kontynent[7] = {
    "Trezalia", "Europa", "Azja", "Ameryka Północna",
    "Ameryka Południowa", "Afryka", "Australia i Oceania"};

int mx = 0, my = 0, mb = 0;
int mz = 0;
bool klawiatura = false;

int fx[60] = {}, fy[60] = {};
int es[60] = {}, ew[60] = {};

// Slots 1 to 201 hold names, and slot 0 is left to its users.
std::string nazwy[202];
std::string nn[202];

// The panels' origin is the only gallery geometry with a fixed start; the rest is set per
// continent.
int dx = 30, dy = 150;
int x = 0, y = 0;
int ds = 0, dw = 0;
int kk = 0, kd = 0, rk = 0, rd = 0;
int li = 0;

int wyb = 0;
int ile = 0;
int zmenu = 0;
bool do_menu = false;

int traf[7] = {}, pech[7] = {};

std::vector<std::string> pomylone[7];

int kontynent_powtorki = 0;
bool pole_powtorki = false;

bool kto_gra_na_start = false;
std::string jezyk_polecenia;
std::map<std::string, std::string> godla_graczy;
std::string wybrane_godlo;

int EK = 0;
