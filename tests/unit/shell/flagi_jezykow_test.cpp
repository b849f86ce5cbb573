// The languages' flags: each hit box is its touch target, the gaps between
// them and the frame around them choose nothing.
#include <gtest/gtest.h>

#include "jezyk/jezyk.h"
#include "shell/flagi_jezykow.h"

TEST(FlagiJezykow, EachFlagsBoxChoosesItsLanguageAndNothingBetween) {
  // The flags at x 450, 494, 538, y 10, 36 x 24; "menu" far to the right.
  const struct {
    int x, y, flaga;
  } przypadki[] = {
      {450, 10, 1 + PL}, {485, 33, 1 + PL}, {486, 22, 0},      {493, 22, 0},  {494, 22, 1 + UK},
      {529, 33, 1 + UK}, {538, 10, 1 + EN}, {573, 33, 1 + EN}, {574, 22, 0},  {468, 9, 0},
      {468, 34, 0},      {449, 22, 0},      {960, 35, 0},      {60, 36, 0},
  };
  for (const auto &p : przypadki) EXPECT_EQ(flaga_jezyka_pod(p.x, p.y), p.flaga) << p.x << "," << p.y;
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku c = cel_flagi_jezyka(j);
    EXPECT_EQ(flaga_jezyka_pod(c.x + c.w / 2, c.y + c.h / 2), j + 1);
    EXPECT_FALSE(c.prawy);
    EXPECT_TRUE(c.ustawienie);
  }
}
