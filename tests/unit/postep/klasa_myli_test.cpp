// What a class confuses: pairs counted over the children's memories.
#include <gtest/gtest.h>

#include "postep/postep.h"

static Karta mylona(std::map<std::string, int> m) {
  Karta k;
  k.mylone = std::move(m);
  return k;
}

TEST(KlasaMyli, PairsByChildrenThenTimes) {
  // Ola took Czad for Rumunia twice and Rumunia for Czad once: one child.
  // Ela took Rumunia for Czad; Jan took Monako for Indonezja three times.
  const std::vector<Pamiec> dzieci = {
      {{"Czad", mylona({{"Rumunia", 2}})}, {"Rumunia", mylona({{"Czad", 1}})}},
      {{"Rumunia", mylona({{"Czad", 1}})}, {"Peru", Karta()}},
      {{"Monako", mylona({{"Indonezja", 3}, {"Monako", 4}, {"Polska", 0}})}},
      {},
  };
  const std::vector<MylonaPara> r = klasa_myli(dzieci);
  ASSERT_EQ(2u, r.size());
  EXPECT_EQ("Czad", r[0].a);
  EXPECT_EQ("Rumunia", r[0].b);
  EXPECT_EQ(2, r[0].dzieci);
  EXPECT_EQ(4, r[0].razy);
  EXPECT_EQ("Indonezja", r[1].a);
  EXPECT_EQ("Monako", r[1].b);
  EXPECT_EQ(1, r[1].dzieci);
  EXPECT_EQ(3, r[1].razy);
  EXPECT_TRUE(klasa_myli({}).empty());
}
