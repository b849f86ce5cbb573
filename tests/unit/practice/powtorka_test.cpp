// Powtórka's rounds: which flags and in what order, a missed flag asked
// again, and the wrong names beside each flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "practice/powtorka.h"

static const int D = dzien(2026, 12, 12);

// A small catalogue: Europe E1..E6, Asia A1..A3, North America P1, the rest
// empty; the quiz has one name of its own, "Niue" (Oceania).
struct Katalog {
  std::vector<std::string> listy[7];
  std::vector<std::string> quizowe;
  Katalog() {
    listy[1] = {"E1", "E2", "E3", "E4", "E5", "E6"};
    listy[2] = {"A1", "A2", "A3"};
    listy[3] = {"P1"};
    quizowe = {"E1", "A1", "Niue"};
  }
};

static Karta karta(int pudelko, int termin) { return {pudelko, termin, 1, 0, D - 10}; }

TEST(PowtorkaRunda, DueFirstThenNewInCatalogueOrder) {
  Katalog k;
  struct {
    const char *opis;
    Pamiec pam;
    int kontynent, ile;
    std::vector<std::string> chcemy;
  } przypadki[] = {
      {"nothing seen: new ones, continent by continent", {}, 0, 20,
       {"E1", "E2", "E3", "E4", "E5", "E6", "A1", "A2", "A3", "P1"}},
      {"the round is cut at its size", {}, 0, 4, {"E1", "E2", "E3", "E4"}},
      {"most overdue first, then the lowest box, then catalogue order",
       {{"A2", karta(3, D - 1)}, {"E5", karta(1, D)}, {"E2", karta(0, D)}, {"A3", karta(0, D - 5)},
        {"P1", karta(2, D - 1)}},
       0, 20, {"A3", "P1", "A2", "E2", "E5", "E1", "E3", "E4", "E6", "A1"}},
      {"flags seen but not due are neither due nor new",
       {{"E1", karta(2, D + 1)}, {"E2", karta(5, D + 30)}}, 0, 3, {"E3", "E4", "E5"}},
      {"due ones fill a round before any new one",
       {{"E6", karta(0, D)}, {"A3", karta(1, D)}, {"E4", karta(0, D - 2)}}, 0, 2, {"E4", "E6"}},
      {"one continent: its due and new flags only",
       {{"E1", karta(0, D)}, {"A2", karta(0, D)}, {"A1", karta(4, D + 9)}}, 2, 20, {"A2", "A3"}},
      {"a quiz-only name is asked when due, with its continent, never as new",
       {{"Niue", karta(0, D - 1)}}, 6, 20, {"Niue"}},
      {"... and in the round of all continents", {{"Niue", karta(0, D - 1)}, {"E2", karta(0, D)}}, 0, 3,
       {"Niue", "E2", "E1"}},
      {"nothing due and nothing new: an empty round",
       {{"P1", karta(3, D + 2)}}, 3, 20, {}},
  };
  for (const auto &p : przypadki)
    EXPECT_EQ(p.chcemy, kolejka_rundy(p.pam, k.listy, k.quizowe, p.kontynent, D, p.ile)) << p.opis;
}

TEST(PowtorkaRunda, AMissedFlagComesBackLater) {
  struct {
    const char *opis;
    std::vector<std::string> kolejka;
    size_t poz;
    std::vector<std::string> chcemy;
  } przypadki[] = {
      {"three questions later", {"a", "b", "c", "d", "e", "f"}, 1, {"a", "b", "c", "d", "e", "b", "f"}},
      {"last, when fewer are left", {"a", "b", "c", "d"}, 2, {"a", "b", "c", "d", "c"}},
      {"the last flag comes straight back", {"a", "b"}, 1, {"a", "b", "b"}},
  };
  for (auto p : przypadki) {
    jeszcze_raz(p.kolejka, p.poz);
    EXPECT_EQ(p.chcemy, p.kolejka) << p.opis;
  }
}

// A round played through: the misses given as the answers to the questions
// in turn; every flag ends answered right once, each missed one asked again.
TEST(PowtorkaRunda, ARoundEndsWhenEveryFlagWasRightOnce) {
  std::vector<std::string> kolejka = {"a", "b", "c"};
  // "a" missed twice, "c" once.
  std::vector<std::pair<std::string, bool>> odpowiedzi;
  std::map<std::string, int> zle = {{"a", 2}, {"c", 1}};
  for (size_t poz = 0; poz < kolejka.size(); poz++) {
    const std::string n = kolejka[poz];
    const bool dobrze = zle[n] == 0;
    if (!dobrze) {
      zle[n]--;
      jeszcze_raz(kolejka, poz);
    }
    odpowiedzi.push_back({n, dobrze});
  }
  const std::vector<std::pair<std::string, bool>> chcemy = {
      {"a", false}, {"b", true}, {"c", false}, {"a", false}, {"c", true}, {"a", true}};
  EXPECT_EQ(chcemy, odpowiedzi);
}


TEST(PowtorkaOdpowiedzi, WrongNamesFromTheFlagsOwnContinent) {
  std::vector<std::string> europa = {"Polska", "Monako", "Czechy", "Niemcy", "Francja", "Austria"};
  std::vector<std::string> afryka = {"Czad", "Mali", "Kenia", "Egipt"};
  std::vector<std::string> malo = {"Fidzi", "Tonga"};
  std::vector<std::string> wszystkie = europa;
  wszystkie.insert(wszystkie.end(), afryka.begin(), afryka.end());
  wszystkie.insert(wszystkie.end(), malo.begin(), malo.end());
  wszystkie.push_back("Rumunia");
  wszystkie.push_back("Indonezja1");
  struct {
    const char *nazwa;
    const std::vector<std::string> *kontynentu;
    const char *podobna;  // always among the wrong names, or ""
    size_t z_kontynentu;  // wrong names at least from the continent
  } przypadki[] = {
      {"Czechy", &europa, "", 3},
      {"Czad", &afryka, "Rumunia", 2},   // its look-alike from Europe, two from Africa
      {"Polska", &europa, "", 2},        // Monako or Indonezja (Asia): one of its look-alikes
      {"Fidzi", &malo, "", 1},           // one left on its continent, two from anywhere
  };
  for (const auto &p : przypadki) {
    std::set<int> sloty;
    for (int proba = 0; proba < 200; proba++) {
      std::mt19937 g(proba);
      std::string odp[5];
      int dobra = odpowiedzi_powtorki(p.nazwa, *p.kontynentu, wszystkie, odp, [&] { return (int)(g() >> 1); });
      ASSERT_GE(dobra, 1);
      ASSERT_LE(dobra, 4);
      sloty.insert(dobra);
      EXPECT_EQ(p.nazwa, odp[dobra]);
      std::set<std::string> rozne(odp + 1, odp + 5);
      EXPECT_EQ(4u, rozne.size()) << p.nazwa << ": four different names";
      size_t z_kont = 0;
      bool podobna = false, znana_podobna = false;
      for (int k = 1; k <= 4; k++) {
        if (k == dobra) continue;
        EXPECT_TRUE(std::count(wszystkie.begin(), wszystkie.end(), odp[k])) << odp[k];
        z_kont += std::count(p.kontynentu->begin(), p.kontynentu->end(), odp[k]);
        podobna |= odp[k] == p.podobna;
        for (const std::string &n : podobne(p.nazwa)) znana_podobna |= odp[k] == n;
      }
      EXPECT_GE(z_kont, p.z_kontynentu) << p.nazwa;
      if (p.podobna[0]) {
        EXPECT_TRUE(podobna) << p.nazwa << " without " << p.podobna;
      }
      if (!podobne(p.nazwa).empty()) {
        EXPECT_TRUE(znana_podobna) << p.nazwa << " without a look-alike";
      }
    }
    EXPECT_EQ(4u, sloty.size()) << p.nazwa << ": the right name stands in every slot";
  }
}

TEST(PowtorkaOdpowiedzi, LookAlikesKnownByTheListsNames) {
  for (const auto &para : std::vector<std::pair<const char *, const char *>>{
           {"Czad", "Rumunia"}, {"Rumunia", "Czad"}, {"Indonezja1", "Monako"}, {"Monako", "Polska"},
           {"Irlandia", "Wybrzeze Kosci Sloniowej"}, {"Wybrzeze Kosci Sloniowej", "Irlandia"}}) {
    auto v = podobne(para.first);
    EXPECT_TRUE(std::count(v.begin(), v.end(), para.second)) << para.first << " / " << para.second;
    EXPECT_FALSE(std::count(v.begin(), v.end(), para.first));
  }
  EXPECT_TRUE(podobne("Niemcy").empty());
}
