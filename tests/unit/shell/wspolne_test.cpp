// The start state, the hover rules and the menu's hit boxes.
#include <gtest/gtest.h>

#include "stan/stan.h"
#include "shell/przycisk_pomylek.h"
#include "shell/wspolne.h"

TEST(StartState, DefaultsBeforeInit) {
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(dy, 150);
  EXPECT_EQ(EK, 0);
  EXPECT_EQ(okno, nullptr);
  EXPECT_EQ(bufor, nullptr);
  EXPECT_EQ(kontynent[0], "Trezalia");
  EXPECT_EQ(kontynent[4], "Ameryka Południowa");
  EXPECT_EQ(kontynent[6], "Australia i Oceania");
  EXPECT_EQ(myszka.x, 0);
  EXPECT_EQ(myszka.buttons, 0);
  EXPECT_TRUE(nazwy[201].empty());
}

// One Europe-sized cell at (40, 160): its box is 96 x 64.
static void jedna_komorka() {
  ile = 1;
  fx[1] = 40;
  fy[1] = 160;
  x = 106;
  ds = 10;
  y = 74;
  dw = 10;
}

TEST(Hover, CellEdgesAreExclusive) {
  jedna_komorka();
  struct { int px, py, want; } cases[] = {
      {40, 200, 0}, {41, 200, 1}, {135, 200, 1}, {136, 200, 0},
      {80, 160, 0}, {80, 161, 1}, {80, 223, 1}, {80, 224, 0},
  };
  for (auto c : cases) EXPECT_EQ(pole_pod(c.px, c.py), c.want) << c.px << "," << c.py;
  ile = 0;
}

TEST(Hover, MenuHotArea) {
  ile = 0;
  struct { int px, py, want; } cases[] = {
      {925, 30, 0}, {926, 30, 99}, {995, 30, 99}, {996, 30, 0},
      {950, 25, 0}, {950, 26, 99}, {950, 45, 99}, {950, 46, 0},
  };
  for (auto c : cases) EXPECT_EQ(pole_pod(c.px, c.py), c.want) << c.px << "," << c.py;
}

TEST(Hover, HotAreaWinsOverCellAndLaterCellWins) {
  jedna_komorka();
  fx[1] = 900;
  fy[1] = 10;
  EXPECT_EQ(pole_pod(950, 30), 99);
  // Two overlapping cells: the later one is reported.
  ile = 2;
  fx[1] = fx[2] = 40;
  fy[1] = fy[2] = 160;
  EXPECT_EQ(pole_pod(50, 170), 2);
  ile = 0;
  EXPECT_EQ(pole_pod(50, 170), 0);
}

TEST(Menu, HitBoxes) {
  struct { int px, py, want; } cases[] = {
      {419, 320, 0}, {420, 320, 1}, {602, 320, 1}, {603, 320, 0},
      {500, 309, 0}, {500, 310, 1}, {500, 332, 1}, {500, 333, 0},
      {500, 345, 0}, {500, 359, 0}, {500, 360, 2}, {500, 410, 3},
      {500, 460, 4}, {500, 532, 5}, {500, 533, 0},
  };
  for (auto c : cases) EXPECT_EQ(pozycja_menu(c.px, c.py), c.want) << c.px << "," << c.py;
}

// The "Powtórka" button below the items answers only when the menu counts
// six items, on its wider face; the five keep their boxes.
TEST(Menu, PracticeButtonBelowTheItems) {
  struct { int px, py, n, want; } cases[] = {
      {500, 570, 5, 0}, {500, 570, 6, 6}, {500, 559, 6, 0}, {500, 560, 6, 6}, {500, 582, 6, 6},
      {500, 583, 6, 0}, {379, 570, 6, 0}, {380, 570, 6, 6}, {641, 570, 6, 6}, {642, 570, 6, 0},
      {500, 320, 6, 1}, {500, 532, 6, 5}, {500, 545, 6, 0}, {415, 520, 6, 0}, {610, 520, 6, 0},
  };
  for (auto c : cases) EXPECT_EQ(pozycja_menu(c.px, c.py, c.n), c.want) << c.px << "," << c.py << " n " << c.n;
}

TEST(Menu, F11HintNamesTheOtherMode) {
  EXPECT_STREQ(podpowiedz_f11(0), "[F11] - Pełny ekran");
  EXPECT_STREQ(podpowiedz_f11(1), "[F11] - Okno");
}

// The learning mode's Powtórka box (27, 697, 236 x 41) and the "Pomyłki"
// button at (790, 452): their lit bands, edges as the boxes draw them.
TEST(Hover, PracticeBoxAndReviewButtonEdges) {
  struct { int px, py; bool want; } box[] = {
      {36, 720, false}, {37, 720, true}, {253, 720, true}, {254, 720, false},
      {100, 705, false}, {100, 706, true}, {100, 729, true}, {100, 730, false},
  };
  for (auto c : box) EXPECT_EQ(na_polu_powtorki(c.px, c.py), c.want) << c.px << "," << c.py;
  struct { int px, py; bool want; } button[] = {
      {799, 470, false}, {800, 470, true}, {983, 470, true}, {984, 470, false},
      {850, 461, false}, {850, 462, true}, {850, 485, true}, {850, 486, false},
  };
  for (auto c : button) EXPECT_EQ(na_przycisku_pomylek(790, 452, c.px, c.py), c.want) << c.px << "," << c.py;
}
