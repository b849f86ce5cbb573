// The languages' flags: each hit box is its touch target, the gaps between
// them and the frame around them choose nothing.
#include <gtest/gtest.h>

#include "jezyk/jezyk.h"
#include "shell/flagi_jezykow.h"

TEST(FlagiJezykow, EachFlagsBoxChoosesItsLanguageAndNothingBetween) {
  const struct {
    int x, y, flaga;
  } przypadki[] = {
      {872, 72, 1 + PL},  {907, 95, 1 + PL},  {908, 84, 0},      {915, 84, 0},  {916, 84, 1 + UK},
      {951, 95, 1 + UK},  {960, 72, 1 + EN},  {995, 95, 1 + EN}, {996, 84, 0},  {890, 71, 0},
      {890, 96, 0},       {871, 84, 0},       {978, 50, 0},
  };
  for (const auto &p : przypadki) EXPECT_EQ(flaga_jezyka_pod(p.x, p.y), p.flaga) << p.x << "," << p.y;
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku c = cel_flagi_jezyka(j);
    EXPECT_EQ(flaga_jezyka_pod(c.x + c.w / 2, c.y + c.h / 2), j + 1);
    EXPECT_FALSE(c.prawy);
  }
}
