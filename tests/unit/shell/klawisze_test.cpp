// The keyboard beside the mouse: which keys act where, how a selection moves
// in the menu, the quiz and the galleries, and how a pass takes the presses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "gallery/galeria.h"
#include "platform/platforma_wejscie.h"
#include "shell/klawisze.h"
#include "stan/stan.h"
#include "lib/srodowisko.h"

TEST(Keys, WhichKeysActWhere) {
  struct {
    Ekran e;
    int k;
    bool shift;
    Akcja want;
  } cases[] = {
      // Main menu: Up/Down move, Enter, keypad Enter and Space choose; no "menu" button.
      {EKRAN_MENU, ALLEGRO_KEY_UP, false, AKCJA_WSTECZ},
      {EKRAN_MENU, ALLEGRO_KEY_DOWN, false, AKCJA_DALEJ},
      {EKRAN_MENU, ALLEGRO_KEY_ENTER, false, AKCJA_WYBIERZ},
      {EKRAN_MENU, ALLEGRO_KEY_PAD_ENTER, false, AKCJA_WYBIERZ},
      {EKRAN_MENU, ALLEGRO_KEY_SPACE, false, AKCJA_WYBIERZ},
      {EKRAN_MENU, ALLEGRO_KEY_LEFT, false, AKCJA_NIC},
      {EKRAN_MENU, ALLEGRO_KEY_BACKSPACE, false, AKCJA_NIC},
      {EKRAN_MENU, ALLEGRO_KEY_1, false, AKCJA_NIC},
      {EKRAN_MENU, ALLEGRO_KEY_ESCAPE, false, AKCJA_NIC},
      {EKRAN_MENU, ALLEGRO_KEY_F11, false, AKCJA_NIC},
      // Quiz: 1..4 (and the keypad's) answer, Up/Down + Enter, Backspace.
      {EKRAN_QUIZ, ALLEGRO_KEY_1, false, AKCJA_ODPOWIEDZ_1},
      {EKRAN_QUIZ, ALLEGRO_KEY_4, false, AKCJA_ODPOWIEDZ_4},
      {EKRAN_QUIZ, ALLEGRO_KEY_PAD_3, false, AKCJA_ODPOWIEDZ_3},
      {EKRAN_QUIZ, ALLEGRO_KEY_5, false, AKCJA_NIC},
      {EKRAN_QUIZ, ALLEGRO_KEY_0, false, AKCJA_NIC},
      {EKRAN_QUIZ, ALLEGRO_KEY_UP, false, AKCJA_WSTECZ},
      {EKRAN_QUIZ, ALLEGRO_KEY_DOWN, false, AKCJA_DALEJ},
      {EKRAN_QUIZ, ALLEGRO_KEY_ENTER, false, AKCJA_WYBIERZ},
      {EKRAN_QUIZ, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      {EKRAN_QUIZ, ALLEGRO_KEY_PGDN, false, AKCJA_NIC},
      // Learning mode: four arrows, Space/Enter for the large view, continents.
      {EKRAN_NAUKA, ALLEGRO_KEY_LEFT, false, AKCJA_WSTECZ},
      {EKRAN_NAUKA, ALLEGRO_KEY_RIGHT, false, AKCJA_DALEJ},
      {EKRAN_NAUKA, ALLEGRO_KEY_UP, false, AKCJA_GORA},
      {EKRAN_NAUKA, ALLEGRO_KEY_DOWN, false, AKCJA_DOL},
      {EKRAN_NAUKA, ALLEGRO_KEY_SPACE, false, AKCJA_DUZA},
      {EKRAN_NAUKA, ALLEGRO_KEY_ENTER, false, AKCJA_DUZA},
      {EKRAN_NAUKA, ALLEGRO_KEY_PGDN, false, AKCJA_KONTYNENT_DALEJ},
      {EKRAN_NAUKA, ALLEGRO_KEY_PGUP, false, AKCJA_KONTYNENT_WSTECZ},
      {EKRAN_NAUKA, ALLEGRO_KEY_TAB, false, AKCJA_KONTYNENT_DALEJ},
      {EKRAN_NAUKA, ALLEGRO_KEY_TAB, true, AKCJA_KONTYNENT_WSTECZ},
      {EKRAN_NAUKA, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      {EKRAN_NAUKA, ALLEGRO_KEY_1, false, AKCJA_NIC},
      // Test stage: the same arrows, Enter/Space answer, no continent keys.
      {EKRAN_TEST, ALLEGRO_KEY_DOWN, false, AKCJA_DOL},
      {EKRAN_TEST, ALLEGRO_KEY_SPACE, false, AKCJA_WYBIERZ},
      {EKRAN_TEST, ALLEGRO_KEY_ENTER, false, AKCJA_WYBIERZ},
      {EKRAN_TEST, ALLEGRO_KEY_PGDN, false, AKCJA_NIC},
      {EKRAN_TEST, ALLEGRO_KEY_TAB, false, AKCJA_NIC},
      {EKRAN_TEST, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      // Results and information page: only Backspace.
      {EKRAN_WYNIKI, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      {EKRAN_WYNIKI, ALLEGRO_KEY_ENTER, false, AKCJA_NIC},
      {EKRAN_WYNIKI, ALLEGRO_KEY_RIGHT, false, AKCJA_NIC},
      {EKRAN_INFO, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      {EKRAN_INFO, ALLEGRO_KEY_DOWN, false, AKCJA_NIC},
      // "Postępy": any arrow steps through its rows and buttons.
      {EKRAN_POSTEPY, ALLEGRO_KEY_UP, false, AKCJA_WSTECZ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_LEFT, false, AKCJA_WSTECZ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_DOWN, false, AKCJA_DALEJ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_RIGHT, false, AKCJA_DALEJ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_ENTER, false, AKCJA_WYBIERZ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_SPACE, false, AKCJA_WYBIERZ},
      {EKRAN_POSTEPY, ALLEGRO_KEY_BACKSPACE, false, AKCJA_MENU},
      {EKRAN_POSTEPY, ALLEGRO_KEY_PGDN, false, AKCJA_NIC},
  };
  for (auto c : cases)
    EXPECT_EQ(akcja_klawisza(c.e, c.k, c.shift), c.want) << "screen " << c.e << ", key " << c.k << ", shift " << c.shift;
}

TEST(Keys, ListStepsWrapOrStop) {
  struct {
    int sel, krok, n;
    bool zawijaj;
    int want;
  } cases[] = {
      {0, 1, 5, true, 1},   {0, -1, 5, true, 5},  {9, 1, 5, true, 1},  // from no item
      {1, 1, 5, true, 2},   {4, 1, 5, true, 5},   {5, 1, 5, true, 1},  // down, wrapping at the end
      {2, -1, 5, true, 1},  {1, -1, 5, true, 5},                       // up, wrapping at the top
      {5, 1, 5, false, 5},  {1, -1, 5, false, 1}, {3, 1, 5, false, 4}, // stopping at the ends
      {1, 1, 1, true, 1},   {0, 1, 0, true, 0},   {3, -1, 0, true, 0}, // one item, none
  };
  for (auto c : cases)
    EXPECT_EQ(krok_listy(c.sel, c.krok, c.n, c.zawijaj), c.want)
        << c.sel << " by " << c.krok << " of " << c.n << (c.zawijaj ? " wrapping" : " stopping");
}

// With the "Powtórka" button as item 6: Up goes round the five items as
// before, Down reaches the button after WYJŚCIE and goes on to TEST.
TEST(Keys, MenuStepsReachThePracticeButton) {
  struct { int sel, krok, want; } cases[] = {
      {0, 1, 1}, {0, -1, 5}, {1, -1, 5}, {1, 1, 2}, {4, 1, 5}, {5, 1, 6},
      {6, 1, 1}, {6, -1, 5}, {5, -1, 4},
  };
  for (auto c : cases) EXPECT_EQ(krok_menu(c.sel, c.krok), c.want) << c.sel << " " << c.krok;
}

// With the sign of who plays (7) and the "Podobne flagi" button (8): Down
// goes WYJŚCIE, Powtórka (when it acts), Podobne flagi, the sign, TEST; Up
// the other way; without the look-alikes the sign follows as before.
TEST(Keys, MenuStepsReachTheLookAlikesButtonAfterTheSign) {
  struct { int sel, krok; bool powtorka, podobne; int want; } cases[] = {
      {5, 1, true, true, 6},   {6, 1, true, true, 7},   {7, 1, true, true, 8},  {8, 1, true, true, 1},
      {1, -1, true, true, 5},  {8, -1, true, true, 7},  {7, -1, true, true, 6}, {6, -1, true, true, 5},
      {5, 1, false, true, 7},  {7, 1, false, true, 8},  {8, -1, false, true, 7}, {7, -1, false, true, 5},
      {6, 1, true, false, 7},  {7, -1, true, false, 6}, {5, 1, false, false, 7}, {7, 1, false, false, 1},
  };
  for (auto c : cases)
    EXPECT_EQ(krok_menu(c.sel, c.krok, c.powtorka, true, c.podobne), c.want)
        << c.sel << " by " << c.krok << (c.powtorka ? " with" : " without") << " Powtórka"
        << (c.podobne ? ", with" : ", without") << " Podobne flagi";
}

TEST(Keys, GalleryMovesFollowReadingOrderAndRows) {
  // Europe: rows of 6 cells (1..30, x 40..570) over rows of 9 (31..48, x 40..888).
  ustaw_geometrie(1);
  const int n = 48;
  struct {
    int sel;
    Akcja a;
    int want;
  } cases[] = {
      {0, AKCJA_DALEJ, 1},  {0, AKCJA_WSTECZ, 1}, {0, AKCJA_DOL, 1}, {0, AKCJA_GORA, 1},  // from no cell
      {1, AKCJA_DALEJ, 2},  {6, AKCJA_DALEJ, 7},  {7, AKCJA_WSTECZ, 6},  // reading order over row ends
      {48, AKCJA_DALEJ, 1}, {1, AKCJA_WSTECZ, 48},                         // wrapping at both ends
      {2, AKCJA_DOL, 8},    {8, AKCJA_GORA, 2},                            // same column
      {2, AKCJA_GORA, 2},   {45, AKCJA_DOL, 45},                           // stop at top and bottom rows
      {30, AKCJA_DOL, 36},  {36, AKCJA_GORA, 30},                          // short row to long row and back
      {39, AKCJA_GORA, 30}, {31, AKCJA_GORA, 25},                          // past the short rows' end: nearest in x
      {5, AKCJA_DUZA, 5},   {5, AKCJA_WYBIERZ, 5},                         // not a move
  };
  for (auto c : cases) EXPECT_EQ(krok_galerii(c.sel, c.a, fx, fy, n), c.want) << c.sel << " action " << c.a;

  // Only the first n cells count: a gallery of four in one row has nothing below.
  EXPECT_EQ(krok_galerii(2, AKCJA_DOL, fx, fy, 4), 2);
  EXPECT_EQ(krok_galerii(4, AKCJA_DALEJ, fx, fy, 4), 1);
  EXPECT_EQ(krok_galerii(3, AKCJA_DOL, fx, fy, 0), 0);

  // Equally near cells in the row below: the left one.
  int tx[4] = {0, 100, 50, 150}, ty[4] = {0, 0, 80, 80};
  EXPECT_EQ(krok_galerii(1, AKCJA_DOL, tx, ty, 3), 2);
  int ux[4] = {0, 100, 150, 50};
  EXPECT_EQ(krok_galerii(1, AKCJA_DOL, ux, ty, 3), 3);
}

// The learning mode's Powtórka box is item n + 1 after the cells: Down from
// the bottom row and the reading order reach it, Up leaves it.
TEST(Keys, LearningModeReachesThePracticeBox) {
  ustaw_geometrie(1);  // Europe's 45: rows of 6 (1..30) over rows of 9 (31..45, the last row 40..45)
  const int n = 45, pole = 46;
  struct {
    int sel;
    Akcja a;
    int want;
  } cases[] = {
      {41, AKCJA_DOL, pole},    {36, AKCJA_DOL, 45},       // the bottom row to the box; the row above it down a row
      {pole, AKCJA_GORA, 40},   {pole, AKCJA_DOL, pole},   // from the box up to the bottom row's first cell; down stays
      {45, AKCJA_DALEJ, pole},  {pole, AKCJA_DALEJ, 1},    // after the last cell in the reading order
      {1, AKCJA_WSTECZ, pole},  {pole, AKCJA_WSTECZ, 45},
      {2, AKCJA_DOL, 8},        {8, AKCJA_GORA, 2},        // among the cells as before
      {0, AKCJA_DALEJ, 1},      {pole, AKCJA_DUZA, pole},
  };
  for (auto c : cases) EXPECT_EQ(krok_nauki(c.sel, c.a, fx, fy, n), c.want) << c.sel << " action " << c.a;
  EXPECT_EQ(krok_nauki(0, AKCJA_DOL, fx, fy, 0), 1) << "an empty gallery: the box alone";
}

TEST(Keys, ContinentStepsGoRoundLikeTheGlobe) {
  struct {
    int wyb, krok, want;
  } cases[] = {
      {1, 1, 2}, {5, 1, 6}, {0, 1, 1},   // wyb 0 is continent 6 as the globe leaves it
      {1, -1, 6}, {0, -1, 5}, {6, -1, 5}, {6, 1, 1}, {3, -1, 2},
  };
  for (auto c : cases) EXPECT_EQ(kontynent_obok(c.wyb, c.krok), c.want) << c.wyb << " by " << c.krok;
}

namespace {
void nacisnij(int k) {
  ALLEGRO_EVENT ev{};
  ev.type = ALLEGRO_EVENT_KEY_DOWN;
  ev.any.timestamp = al_get_time();
  ev.keyboard.keycode = k;
  zapisz_zdarzenie(ev);
}
// The pointer resting at (px, py) over the last two polls, no button.
void wskaznik(int px, int py) {
  mx = myszka.x = px;
  my = myszka.y = py;
  mb = myszka.buttons = 0;
}
}  // namespace

TEST(Keys, PassTakesPressesAndGivesTheLeadBack) {
  ASSERT_TRUE(przygotuj_allegro());
  zapomnij_klawisze();
  klawiatura = false;
  wskaznik(5, 760);

  // The pointer on item 3: Down moves on from there, and the keys lead.
  int wybor = 0;
  mz = 3;
  nacisnij(ALLEGRO_KEY_DOWN);
  EXPECT_EQ(klawisze_ekranu(EKRAN_MENU, wybor, 5), AKCJA_NIC);
  EXPECT_TRUE(klawiatura);
  EXPECT_EQ(mz, 4);
  EXPECT_EQ(mb, 0);

  // The pointer standing still keeps the keys' item; Enter is a left click on it.
  mz = 0;
  nacisnij(ALLEGRO_KEY_ENTER);
  EXPECT_EQ(klawisze_ekranu(EKRAN_MENU, wybor, 5), AKCJA_WYBIERZ);
  EXPECT_EQ(mz, 4);
  EXPECT_EQ(mb, 1);

  // Two presses in one pass: the move acts, the choice waits for the next pass.
  mb = 0;
  nacisnij(ALLEGRO_KEY_UP);
  nacisnij(ALLEGRO_KEY_SPACE);
  nacisnij(ALLEGRO_KEY_UP);
  EXPECT_EQ(klawisze_ekranu(EKRAN_MENU, wybor, 5), AKCJA_WYBIERZ);
  EXPECT_EQ(mz, 3);
  EXPECT_EQ(klawisze_ekranu(EKRAN_MENU, wybor, 5), AKCJA_NIC);
  EXPECT_EQ(mz, 2);

  // A pointer move gives the lead back: mz stays the pointer's.
  myszka.x = 300;
  mz = 0;
  EXPECT_EQ(klawisze_ekranu(EKRAN_MENU, wybor, 5), AKCJA_NIC);
  EXPECT_FALSE(klawiatura);
  EXPECT_EQ(mz, 0);

  // A button down does too, even without a move.
  wskaznik(300, 300);
  klawiatura = true;
  myszka.buttons = 1;
  mz = 2;
  klawisze_ekranu(EKRAN_MENU, wybor, 5);
  EXPECT_FALSE(klawiatura);
  EXPECT_EQ(mz, 2);

  // Enter with nothing selected does nothing; Backspace is a click on "menu".
  wskaznik(5, 760);
  mz = 0;
  nacisnij(ALLEGRO_KEY_ENTER);
  EXPECT_EQ(klawisze_ekranu(EKRAN_TEST, wybor, 4), AKCJA_NIC);
  EXPECT_EQ(mb, 0);
  nacisnij(ALLEGRO_KEY_BACKSPACE);
  EXPECT_EQ(klawisze_ekranu(EKRAN_TEST, wybor, 4), AKCJA_MENU);
  EXPECT_EQ(mz, POLE_MENU);
  EXPECT_EQ(mb, 1);

  // Quiz: a digit answers its box at once; 4 with no answers shown does nothing.
  mb = 0;
  nacisnij(ALLEGRO_KEY_3);
  EXPECT_EQ(klawisze_ekranu(EKRAN_QUIZ, wybor, 4), AKCJA_ODPOWIEDZ_3);
  EXPECT_EQ(mz, 3);
  EXPECT_EQ(mb, 1);
  mb = 0;
  nacisnij(ALLEGRO_KEY_4);
  EXPECT_EQ(klawisze_ekranu(EKRAN_QUIZ, wybor, 0), AKCJA_NIC);
  EXPECT_EQ(mb, 0);

  // The learning mode: while its Powtórka box acts, it is the item after the
  // cells, and Enter there is a click on it (in a gallery Enter shows the
  // large flag); the review of the misses has no box.
  ustaw_geometrie(1);
  ile = 45;
  pole_powtorki = true;
  wybor = 41;
  klawiatura = true;
  mb = 0;
  nacisnij(ALLEGRO_KEY_DOWN);
  nacisnij(ALLEGRO_KEY_ENTER);
  EXPECT_EQ(klawisze_ekranu(EKRAN_NAUKA, wybor, ile), AKCJA_WYBIERZ);
  EXPECT_EQ(mz, POLE_POWTORKI);
  EXPECT_EQ(mb, 1);
  mb = 0;
  nacisnij(ALLEGRO_KEY_UP);
  nacisnij(ALLEGRO_KEY_ENTER);
  EXPECT_EQ(klawisze_ekranu(EKRAN_NAUKA, wybor, ile), AKCJA_DUZA);
  EXPECT_EQ(mz, 40);
  EXPECT_EQ(mb, 0);
  pole_powtorki = false;
  nacisnij(ALLEGRO_KEY_DOWN);
  EXPECT_EQ(klawisze_ekranu(EKRAN_NAUKA, wybor, ile), AKCJA_NIC);
  EXPECT_EQ(mz, 40);
  ile = 0;

  // Presses made before zapomnij_klawisze are dropped.
  nacisnij(ALLEGRO_KEY_1);
  zapomnij_klawisze();
  EXPECT_EQ(klawisze_ekranu(EKRAN_QUIZ, wybor, 4), AKCJA_NIC);
  EXPECT_EQ(mb, 0);
  klawiatura = false;
  mz = 0;
  wskaznik(0, 0);
}

// The large view from the keys lasts while Space or Enter is down in a fresh
// snapshot; a state holding none of them shows nothing (a tap already let go).
TEST(Keys, LargeViewKeysHeld) {
  struct {
    std::vector<int> wcisniete;
    bool duza;
  } tab[] = {
      {{}, false},
      {{ALLEGRO_KEY_SPACE}, true},
      {{ALLEGRO_KEY_ENTER}, true},
      {{ALLEGRO_KEY_PAD_ENTER}, true},
      {{ALLEGRO_KEY_A}, false},
      {{ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_RIGHT}, false},
      {{ALLEGRO_KEY_LSHIFT, ALLEGRO_KEY_SPACE}, true},
  };
  for (auto &c : tab) {
    ALLEGRO_KEYBOARD_STATE k;
    std::memset(&k, 0, sizeof k);
    for (int kod : c.wcisniete) k.__key_down__internal__[kod / 32] |= 1u << (kod % 32);
    EXPECT_EQ(klawisz_duzej(k), c.duza) << c.wcisniete.size() << " keys";
  }
}

// From the keys, the large view waits out the first frame after the press:
// let go within it, nothing is shown; held past it, the view shows.
TEST(Keys, LargeViewOnlyForAKeyHeldPastAFrame) {
  struct {
    bool wcisniety;
    double od;
    DuzaZKlawisza d;
  } tab[] = {
      {false, 0.0, DUZA_NIC},     {false, 0.005, DUZA_NIC},   {false, 0.5, DUZA_NIC},
      {true, 0.0, DUZA_CZEKAJ},   {true, 0.010, DUZA_CZEKAJ}, {true, 0.0166, DUZA_CZEKAJ},
      {true, 1.0 / 60, DUZA_POKAZ}, {true, 0.020, DUZA_POKAZ}, {true, 2.0, DUZA_POKAZ},
  };
  for (auto c : tab) EXPECT_EQ(duza_z_klawisza(c.wcisniety, c.od), c.d) << c.wcisniety << " after " << c.od;
}

// The keyboard is read in the input seam alone (src/platform/platforma_wejscie.*):
// no screen takes a snapshot of it itself.
TEST(Klawisze, TheKeyboardIsReadInTheInputSeamAlone) {
  int plikow = 0;
  for (const auto &e : std::filesystem::recursive_directory_iterator("src")) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    plikow++;
    std::ifstream f(e.path());
    std::stringstream s;
    s << f.rdbuf();
    if (e.path().filename().string().rfind("platforma_wejscie", 0) == 0) continue;
    EXPECT_EQ(s.str().find("al_get_keyboard_state"), std::string::npos) << e.path();
  }
  EXPECT_GT(plikow, 20);
}

