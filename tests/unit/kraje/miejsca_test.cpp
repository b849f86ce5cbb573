// The country's mark on its continent's globe: the file read, and Chile lit
// on South America's globe at its place.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <chrono>
#include <cstdio>

#include "kraje/miejsca.h"
#include "lib/srodowisko.h"

TEST(Miejsca, FileLines) {
  int zle = -1;
  const auto m = czytaj_miejsca({"kraj\tA\t10.5\t20\t3", "czesc\t1,1 5,1", "dalej\t5,5", "czesc\t1,1 5,1",
                                 "czesc\t1,x 2,2 3,3", "kraj\tB\t1\t2", "czesc\t0,0 1,0 1,1", "dalej\t2,2",
                                 "kraj\tC\t1\t2\t0", "dalej\t1,1", "inne"},
                                &zle);
  EXPECT_EQ(7, zle);
  ASSERT_EQ(2u, m.size());
  EXPECT_FLOAT_EQ(10.5f, m.at("A").x);
  ASSERT_EQ(1u, m.at("A").czesci.size());
  EXPECT_EQ((std::vector<float>{1, 1, 5, 1, 5, 5}), m.at("A").czesci[0]);
  // B's line was bad: its part is left out, not given to A.
  EXPECT_TRUE(m.at("C").czesci.empty());
}

TEST(Miejsca, ChileLitOnSouthAmericasGlobe) {
  ASSERT_TRUE(przygotuj_allegro());
  al_set_target_bitmap(ekran);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  const auto t0 = std::chrono::steady_clock::now();
  rysuj_miejsce(4, "Chile");  // reads the file once
  const auto t1 = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; i++) rysuj_miejsce(4, "Chile");
  const auto t2 = std::chrono::steady_clock::now();
  std::fprintf(stderr, "mark of Chile: first %.3f ms, then %.4f ms a frame\n",
               std::chrono::duration<double, std::milli>(t1 - t0).count(),
               std::chrono::duration<double, std::milli>(t2 - t1).count() / 100);
  // Chile: a thin strip down the west coast, from y ~150 to ~240 of the
  // globe, x ~125..140; lit along it, and nothing east of it (Argentina).
  int lit = 0;
  for (int y = KULA_Y + 160; y < KULA_Y + 230; y++)
    for (int x = KULA_X + 115; x < KULA_X + 145; x++) lit += piksel(ekran, x, y).r > 200 && piksel(ekran, x, y).g < 80;
  EXPECT_GT(lit, 40);
  for (const auto &[x, y] : {std::pair{160, 190}, {200, 120}, {150, 260}})
    EXPECT_EQ(0, piksel(ekran, KULA_X + x, KULA_Y + y).r) << x << "," << y;
  // Nothing for a name the globe does not hold.
  al_clear_to_color(al_map_rgb(0, 0, 0));
  rysuj_miejsce(4, "Polska");
  int cos = 0;
  for (int y = KULA_Y; y < KULA_Y + 300; y += 3)
    for (int x = KULA_X; x < KULA_X + 300; x += 3) cos += piksel(ekran, x, y).r > 0;
  EXPECT_EQ(0, cos);
}
