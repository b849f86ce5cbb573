// Look-alike flags: the well-known pairs found by the measure, where they
// differ, the file's lines, and the order of the "Podobne flagi" round.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "practice/podobne.h"

static bool para(const Podobienstwa &d, const std::string &a, const std::string &b) {
  const auto v = partnerzy(d, a);
  return std::count(v.begin(), v.end(), b) > 0;
}

static bool w_jednej_grupie(const Podobienstwa &d, const std::string &a, const std::string &b) {
  for (const auto &g : d.grupy)
    if (std::count(g.begin(), g.end(), a) && std::count(g.begin(), g.end(), b)) return true;
  return false;
}

TEST(Podobne, TheWellKnownPairsAreFoundByTheMeasure) {
  const Podobienstwa &d = podobienstwa();
  const std::pair<const char *, const char *> znane[] = {
      {"Czad", "Rumunia"},      {"Indonezja1", "Monako"}, {"Irlandia", "Wybrzeze Kosci Sloniowej"},
      {"Holandia", "Luksemburg"}, {"Senegal", "Mali"},      {"Australia", "Nowa Zelandia"},
      {"Slowenia", "Slowacja."}, {"Slowenia", "Rosja"},     {"Slowacja.", "Rosja"},
      {"Norwegia", "Islandia"}, {"Katar", "Bahrajn"},       {"Kolumbia", "Ekwador"}};
  for (const auto &[a, b] : znane) {
    EXPECT_TRUE(para(d, a, b)) << a << " / " << b;
    EXPECT_TRUE(para(d, b, a)) << b << " / " << a;
  }
  // The closest of them share a group of the round.
  for (const auto &[a, b] : {znane[0], znane[1], znane[5], znane[6]}) EXPECT_TRUE(w_jednej_grupie(d, a, b)) << a;
  for (const auto &g : d.grupy) {
    EXPECT_GE(g.size(), 2u);
    EXPECT_LE(g.size(), 4u);
  }
  EXPECT_TRUE(partnerzy(d, "Niemcy").empty());
}

TEST(Podobne, WhereTheFlagsDiffer) {
  const Podobienstwa &d = podobienstwa();
  // Chad and Romania differ in shades only: the whole field.
  for (const char *na : {"Czad", "Rumunia"}) {
    const Miejsce m = miejsce_roznicy(d, "Czad", "Rumunia", na);
    EXPECT_EQ(0, m.x0);
    EXPECT_EQ(0, m.y0);
    EXPECT_EQ(1000, m.x1);
    EXPECT_EQ(1000, m.y1);
  }
  // Australia and New Zealand: the stars, the fly and the star under the
  // canton, not the Union Jack's top.
  for (const char *na : {"Australia", "Nowa Zelandia"}) {
    const Miejsce m = miejsce_roznicy(d, "Nowa Zelandia", "Australia", na);
    EXPECT_GT(m.y0, 80) << na;  // the canton's top row is alike
    EXPECT_LT(m.x0, 300) << na;  // the Commonwealth star
    EXPECT_GT(m.x1, 800) << na;  // the Southern Cross in the fly
    EXPECT_GT(m.y1, 800) << na;
  }
}

TEST(Podobne, FileLinesAndMirroredPlaces) {
  int zle = -1;
  const Podobienstwa d = czytaj_podobienstwa(
      {"# comment", "", "para\tA\tB\t5.5\t1\t100\t0\t300\t1000", "para\tC\tD\t1.25\t2\t0\t100\t1000\t400",
       "para\tA\tA\t1\t0\t0\t0\t1000\t1000", "para\tE\tF\tx\t0\t0\t0\t1000\t1000", "para\tE\tF\t1\t3\t0\t0\t1000\t1000",
       "para\tE\tF\t1\t0\t500\t0\t400\t1000", "para\tE\tF\t1\t0\t0\t0\t1001\t1000", "para\tE\tF\t1",
       "grupa\tA\tB", "grupa\tA", "grupa\tA\tA", "grupa\tA\tB\tC\tD\tE", "inne\tA\tB"},
      &zle);
  EXPECT_EQ(10, zle);
  ASSERT_EQ(2u, d.pary.size());
  EXPECT_EQ("C", d.pary[0].a);  // the most alike first
  ASSERT_EQ(1u, d.grupy.size());
  struct {
    const char *a, *b, *na;
    int x0, y0, x1, y1;
  } przypadki[] = {
      {"A", "B", "A", 100, 0, 300, 1000},   {"B", "A", "A", 100, 0, 300, 1000},  // as on A
      {"A", "B", "B", 700, 0, 900, 1000},                                       // B was mirrored
      {"C", "D", "D", 0, 600, 1000, 900},                                       // D upside down
      {"A", "C", "A", 0, 0, 1000, 1000},                                        // no pair: all of it
  };
  for (const auto &p : przypadki) {
    const Miejsce m = miejsce_roznicy(d, p.a, p.b, p.na);
    EXPECT_EQ(p.x0, m.x0) << p.a << p.b << p.na;
    EXPECT_EQ(p.y0, m.y0) << p.a << p.b << p.na;
    EXPECT_EQ(p.x1, m.x1) << p.a << p.b << p.na;
    EXPECT_EQ(p.y1, m.y1) << p.a << p.b << p.na;
  }
}

TEST(Podobne, RoundPutsThePlayersOwnConfusionsFirst) {
  Podobienstwa d;
  d.pary = {{"Czad", "Rumunia", 3, 0, {}}, {"Czad", "Andora", 7, 0, {}}, {"Mali", "Senegal", 8, 0, {}},
            {"Polska", "Monako", 2, 2, {}}, {"Norwegia", "Islandia", 9, 0, {}}};
  d.grupy = {{"Andora", "Czad", "Rumunia"}, {"Mali", "Senegal"}, {"Monako", "Polska"}, {"Islandia", "Norwegia"}};
  const std::vector<std::string> katalog = {"Andora", "Czad",   "Rumunia", "Mali",     "Senegal",
                                            "Monako", "Polska", "Kenia",   "Norwegia", "Islandia"};
  const int D = dzien(2026, 12, 12);
  Pamiec p;
  p["Mali"] = {0, D, 0, 1, D, {{"Senegal", 1}}};
  p["Czad"] = {0, D, 1, 3, D, {{"Rumunia", 3}, {"Kenia", 1}}};
  p["Polska"] = {2, D + 3, 2, 0, D, {}};  // met, never confused
  std::mt19937 g(7);
  const auto v = runda_podobnych(p, d, katalog, [&] { return (int)(g() >> 1); });
  struct {
    std::string szukana;
    std::set<std::string> flagi;
  } chce[] = {
      {"Czad", {"Czad", "Rumunia", "Andora"}},  // confused most often, with its other look-alike
      {"Czad", {"Czad", "Kenia", "Rumunia", "Andora"}},
      {"Mali", {"Mali", "Senegal"}},
      {"", {"Islandia", "Norwegia"}},  // a group not met yet
      {"", {"Monako", "Polska"}},      // then one met
  };
  ASSERT_EQ(std::size(chce), v.size());
  for (size_t i = 0; i < v.size(); i++) {
    EXPECT_EQ(chce[i].flagi, std::set<std::string>(v[i].flagi.begin(), v[i].flagi.end())) << i;
    if (!chce[i].szukana.empty()) {
      EXPECT_EQ(chce[i].szukana, v[i].szukana) << i;
    }
    EXPECT_TRUE(std::count(v[i].flagi.begin(), v[i].flagi.end(), v[i].szukana)) << i;
  }
  // The Czad-Andora-Rumunia group and Mali-Senegal came already.
  EXPECT_EQ(2u, runda_podobnych(p, d, katalog, [&] { return (int)(g() >> 1); }, 2).size());
  // A flag outside the catalogue is never shown.
  const auto bez = runda_podobnych(p, d, {"Czad", "Andora", "Mali", "Senegal"}, [&] { return 0; });
  for (const auto &q : bez) EXPECT_FALSE(std::count(q.flagi.begin(), q.flagi.end(), "Rumunia"));
}
