// Powtórka's rounds: which flags and in what order, a missed flag asked
// again, the wrong names beside each flag, and the progress in words: the
// buttons', a flag's stage, the round's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "postep/postep.h"
#include "practice/powtorka.h"

static const int D = dzien(2026, 12, 12);

// A small catalogue: Europe E1..E6, Asia A1..A3, North America P1, the rest
// empty. "Niue", a name of the quiz's own list, is in none of them.
struct Katalog {
  std::vector<std::string> listy[7];
  Katalog() {
    listy[1] = {"E1", "E2", "E3", "E4", "E5", "E6"};
    listy[2] = {"A1", "A2", "A3"};
    listy[3] = {"P1"};
  }
};

static Karta karta(int pudelko, int termin) { return {pudelko, termin, 1, 0, D - 10, {}}; }

// A seeded draw, like rand(): the same seed gives the same round.
static std::function<int()> los(unsigned ziarno) {
  auto g = std::make_shared<std::mt19937>(ziarno);
  return [g] { return (int)((*g)() >> 1); };
}

// The round: the due flags first in their fixed order; then the new ones of
// each continent, in the galleries' order of continents, each continent's
// in a drawn order (the groups: which flags, not in which order). The
// buttons' count agrees with the round.
TEST(PowtorkaRunda, DueKeptThenNewDrawnWithinEachContinent) {
  Katalog k;
  using V = std::vector<std::string>;
  struct {
    const char *opis;
    Pamiec pam;
    int kontynent, ile;
    V zalegle;
    std::vector<V> nowe;  // by continent; the last one may be cut by the round's size
  } przypadki[] = {
      {"nothing seen: new ones, continent by continent", {}, 0, 20, {},
       {{"E1", "E2", "E3", "E4", "E5", "E6"}, {"A1", "A2", "A3"}, {"P1"}}},
      {"the round is cut at its size, within the first continent", {}, 0, 4, {}, {{"E1", "E2", "E3", "E4", "E5", "E6"}}},
      {"most overdue first, then the lowest box, then the galleries' order",
       {{"A2", karta(3, D - 1)}, {"E5", karta(1, D)}, {"E2", karta(0, D)}, {"A3", karta(0, D - 5)},
        {"P1", karta(2, D - 1)}},
       0, 20, {"A3", "P1", "A2", "E2", "E5"}, {{"E1", "E3", "E4", "E6"}, {"A1"}}},
      {"flags seen but not due are neither due nor new", {{"E1", karta(2, D + 1)}, {"E2", karta(5, D + 30)}}, 0, 3,
       {}, {{"E3", "E4", "E5", "E6"}}},
      {"due ones fill a round before any new one", {{"E6", karta(0, D)}, {"A3", karta(1, D)}, {"E4", karta(0, D - 2)}},
       0, 2, {"E4", "E6"}, {}},
      {"one continent: its due and new flags only", {{"E1", karta(0, D)}, {"A2", karta(0, D)}, {"A1", karta(4, D + 9)}},
       2, 20, {"A2"}, {{"A3"}}},
      {"a quiz-only name is never asked, due or not", {{"Niue", karta(0, D - 1)}, {"E2", karta(0, D)}}, 0, 3, {"E2"},
       {{"E1", "E3", "E4", "E5", "E6"}}},
      {"nothing due and nothing new: an empty round", {{"P1", karta(3, D + 2)}}, 3, 20, {}, {}},
  };
  for (const auto &p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (unsigned ziarno : {1u, 2u, 3u}) {
      const V v = kolejka_rundy(p.pam, k.listy, p.kontynent, D, los(ziarno), p.ile);
      EXPECT_EQ(v, kolejka_rundy(p.pam, k.listy, p.kontynent, D, los(ziarno), p.ile)) << "the same seed, the same round";
      ASSERT_GE(v.size(), p.zalegle.size());
      EXPECT_EQ(p.zalegle, V(v.begin(), v.begin() + p.zalegle.size()));
      size_t i = p.zalegle.size();
      for (const V &grupa : p.nowe) {
        const size_t n = std::min(grupa.size(), (size_t)p.ile - i);
        ASSERT_LE(i + n, v.size());
        const std::set<std::string> wziete(v.begin() + i, v.begin() + i + n);
        EXPECT_EQ(n, wziete.size()) << "each flag once";
        for (const std::string &f : wziete) EXPECT_TRUE(std::count(grupa.begin(), grupa.end(), f)) << f;
        i += n;
      }
      EXPECT_EQ(i, v.size()) << "nothing else in the round";
    }
    // The buttons' words count what the round holds.
    const CoCzeka c = co_czeka(p.pam, flagi_rundy(k.listy, p.kontynent), D);
    const V v = kolejka_rundy(p.pam, k.listy, p.kontynent, D, los(1));
    EXPECT_EQ((int)v.size(), c.zalegle + c.nowe);
    if (p.ile >= FLAG_W_RUNDZIE) {
      EXPECT_EQ((int)p.zalegle.size(), c.zalegle);
    }
  }
  // Drawn, not the alphabet: over a few seeds Europe's six come in more
  // than one order, and not always in the list's.
  std::set<std::vector<std::string>> kolejnosci;
  for (unsigned ziarno = 1; ziarno <= 20; ziarno++) kolejnosci.insert(kolejka_rundy({}, k.listy, 1, D, los(ziarno)));
  EXPECT_GT(kolejnosci.size(), 10u);
}

// A missed flag comes back three questions later; near the round's end,
// last, after at least one other flag; straight back only when it is the
// only flag left.
TEST(PowtorkaRunda, AMissedFlagComesBackLater) {
  struct {
    const char *opis;
    std::vector<std::string> kolejka;
    size_t poz;
    std::vector<std::string> chcemy;
  } przypadki[] = {
      {"three questions later", {"a", "b", "c", "d", "e", "f"}, 1, {"a", "b", "c", "d", "e", "b", "f"}},
      {"two left: last, after both", {"a", "b", "c", "d"}, 1, {"a", "b", "c", "d", "b"}},
      {"one other left: after it", {"a", "b", "c"}, 1, {"a", "b", "c", "b"}},
      {"the other one already coming back: after it", {"a", "b", "a"}, 1, {"a", "b", "a", "b"}},
      {"the only flag left comes straight back", {"a", "b"}, 1, {"a", "b", "b"}},
  };
  for (auto p : przypadki) {
    jeszcze_raz(p.kolejka, p.poz);
    EXPECT_EQ(p.chcemy, p.kolejka) << p.opis;
  }
  // Rounds played with misses drawn at random: a flag is never asked twice
  // in a row while another one is still to come.
  std::mt19937 g(7);
  for (int runda = 0; runda < 300; runda++) {
    std::vector<std::string> k;
    for (int i = 0; i < 1 + runda % 6; i++) k.push_back(std::string(1, (char)('a' + i)));
    for (size_t poz = 0; poz < k.size() && poz < 60; poz++) {
      if (g() % 3 == 0) jeszcze_raz(k, poz);
      if (poz > 0 && k[poz] == k[poz - 1]) {
        EXPECT_EQ(std::count(k.begin() + poz, k.end(), k[poz]), k.end() - (k.begin() + poz))
            << "asked twice in a row with another flag to come";
      }
    }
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

// The buttons' words for each state of what waits.
TEST(PowtorkaPostep, TheButtonSaysWhatWaits) {
  Katalog k;
  const std::vector<std::string> wszystkie = flagi_rundy(k.listy, 0);  // 10 flags
  struct {
    const char *opis;
    Pamiec pam;
    const char *napis;
    bool czynna;
  } przypadki[] = {
      {"a fresh player: new ones", {}, "Powtórka: 10 nowych", true},
      {"due and new", {{"E2", karta(0, D)}, {"A1", karta(1, D - 3)}, {"P1", karta(3, D + 4)}}, "Powtórka: 2 + 7 nowych",
       true},
      {"one new left", {{"E1", karta(0, D)}, {"E2", karta(1, D + 1)}, {"E3", karta(1, D + 1)}, {"E4", karta(1, D + 1)},
                        {"E5", karta(1, D + 1)}, {"E6", karta(1, D + 1)}, {"A1", karta(1, D + 1)},
                        {"A2", karta(1, D + 1)}, {"A3", karta(1, D + 1)}},
       "Powtórka: 1 + 1 nowa", true},
      {"nothing waits: tomorrow's count",
       {{"E1", karta(1, D + 1)}, {"E2", karta(1, D + 1)}, {"E3", karta(2, D + 2)}, {"E4", karta(3, D + 4)},
        {"E5", karta(1, D + 1)}, {"E6", karta(1, D + 1)}, {"A1", karta(4, D + 8)}, {"A2", karta(4, D + 8)},
        {"A3", karta(4, D + 8)}, {"P1", karta(5, D + 16)}},
       "Powtórka: jutro 4", false},
      {"nothing waits: the first day something does",
       {{"E1", karta(3, D + 5)}, {"E2", karta(3, D + 5)}, {"E3", karta(4, D + 7)}, {"E4", karta(4, D + 8)},
        {"E5", karta(4, D + 8)}, {"E6", karta(4, D + 8)}, {"A1", karta(4, D + 8)}, {"A2", karta(4, D + 8)},
        {"A3", karta(4, D + 8)}, {"P1", karta(5, D + 16)}},
       "Powtórka: za 5 dni 2", false},
  };
  for (const auto &p : przypadki) {
    const CoCzeka c = co_czeka(p.pam, wszystkie, D);
    EXPECT_EQ(p.napis, napis_powtorki(c)) << p.opis;
    EXPECT_EQ(p.czynna, czynna(c)) << p.opis;
  }
  // A round holds 20 flags: the words count what the next one takes.
  struct {
    CoCzeka c;
    const char *napis;
  } slowa[] = {
      {{20, 0, 0, 0}, "Powtórka: 20"},         {{3, 17, 0, 0}, "Powtórka: 3 + 17 nowych"},
      {{18, 2, 0, 0}, "Powtórka: 18 + 2 nowe"}, {{0, 20, 0, 0}, "Powtórka: 20 nowych"},
      {{0, 2, 0, 0}, "Powtórka: 2 nowe"},      {{0, 12, 0, 0}, "Powtórka: 12 nowych"},
      {{0, 0, 1, 1}, "Powtórka: jutro 1"},     {{0, 0, 32, 5}, "Powtórka: za 32 dni 5"},
      {{0, 0, 0, 0}, "Powtórka"},
  };
  for (const auto &s : slowa) EXPECT_EQ(s.napis, napis_powtorki(s.c));
  EXPECT_EQ(20, co_czeka({}, std::vector<std::string>(45, "x"), D).nowe);
}

// A flag's stage and the round's end in numbers.
TEST(PowtorkaPostep, StagesAndTheRoundsEnd) {
  const Pamiec przed = {{"E1", karta(0, D)}, {"E2", karta(2, D)}, {"E3", karta(1, D)}, {"A1", karta(3, D + 5)}};
  Pamiec po = przed;
  // E1 right; E2 missed, then right; E3 right; E4 (new) right; E5 (new)
  // missed, then right.
  for (auto o : std::vector<std::pair<std::string, bool>>{
           {"E1", true}, {"E2", false}, {"E3", true}, {"E4", true}, {"E5", false}, {"E2", true}, {"E5", true}})
    zapisz_odpowiedz(po, {o.first, o.second, D, ""});
  EXPECT_EQ(ETAP_NOWA, etap(przed, "E4"));
  EXPECT_EQ(ETAP_W_DRODZE, etap(po, "E4"));
  EXPECT_EQ(ETAP_OPANOWANA, etap(po, "A1"));
  EXPECT_EQ(ETAP_W_DRODZE, etap(po, "E2"));  // box 0 again, then 1
  EXPECT_STREQ("w drodze", slowo_etapu(etap(po, "E3")));
  EXPECT_EQ(2, gwiazdki(po, "E3"));
  EXPECT_EQ(0, gwiazdki(po, "E6"));

  Katalog k;
  const Podsumowanie s =
      podsumuj(przed, po, {"E1", "E2", "E3", "E4", "E5"}, {"E2", "E5"}, flagi_rundy(k.listy, 1), D);
  EXPECT_EQ(5, s.dzis);
  EXPECT_EQ(3, s.od_razu);
  EXPECT_EQ(2, s.poprawione);
  EXPECT_EQ(4, s.dalej) << "all but E2, which went from box 2 to 1";
  EXPECT_EQ(0, s.opanowane);
  EXPECT_EQ(5, s.w_drodze);
  EXPECT_EQ(6, s.wszystkie) << "Europe's flags";
  EXPECT_EQ(4, s.jutro) << "E3, right in box 1, comes back in two days";
  EXPECT_EQ(0, podsumuj(przed, po, {}, {}, flagi_rundy(k.listy, 2), D).jutro) << "Asia's: A1 in five days";

  struct {
    int od_razu, flag;
    const char *slowo;
  } pochwaly[] = {{20, 20, "Bezbłędnie!"}, {16, 20, "Bardzo dobrze!"},  {15, 20, "Dobra robota!"},
                  {10, 20, "Dobra robota!"}, {9, 20, "Brawo za wytrwałość!"}, {1, 1, "Bezbłędnie!"}};
  for (const auto &p : pochwaly) EXPECT_STREQ(p.slowo, pochwala(p.od_razu, p.flag)) << p.od_razu << "/" << p.flag;
  struct {
    int n;
    const char *slowo;
  } odmiany[] = {{0, "flag"}, {1, "flaga"}, {2, "flagi"}, {4, "flagi"}, {5, "flag"}, {12, "flag"}, {22, "flagi"}};
  for (const auto &o : odmiany) EXPECT_STREQ(o.slowo, odmiana(o.n, "flaga", "flagi", "flag")) << o.n;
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
