// The review of the missed flags: which continent a name belongs to, the
// order and number of the flags shown, and the continents visited.
#include <gtest/gtest.h>

#include "gallery/galeria.h"
#include "stan/stan.h"
#include "media/zasoby.h"

using V = std::vector<std::string>;

TEST(Pomylki, ContinentOfAName) {
  V listy[7] = {{}, {"Polska", "Wlochy"}, {"Chiny"}, {}, {}, {"Senegal"}, {"Tonga"}};
  EXPECT_EQ(kontynent_nazwy("Polska", listy), 1);
  EXPECT_EQ(kontynent_nazwy("Chiny", listy), 2);
  EXPECT_EQ(kontynent_nazwy("Tonga", listy), 6);
  EXPECT_EQ(kontynent_nazwy("Niue", listy), 6);              // quiz only
  EXPECT_EQ(kontynent_nazwy("Sahara Zachodnia", listy), 5);  // quiz only
  EXPECT_EQ(kontynent_nazwy("niue", listy), 0);
  EXPECT_EQ(kontynent_nazwy("Atlantyda", listy), 0);
  listy[6].push_back("Niue");  // a list that holds it wins
  listy[3].push_back("Niue");
  EXPECT_EQ(kontynent_nazwy("Niue", listy), 3);
}

TEST(Pomylki, ShippedListsPlaceEveryQuizName) {
  V listy[7], quiz;
  for (int k = 1; k <= 6; k++) ASSERT_TRUE(czytaj_linie("media/n" + std::to_string(k) + ".txt", 59, listy[k]));
  ASSERT_TRUE(czytaj_linie("media/wn.txt", 200, quiz));
  for (const auto &n : quiz) EXPECT_NE(kontynent_nazwy(n, listy), 0) << n;
}

TEST(Pomylki, OrderOfTheContinentAndCellLimit) {
  const V lista = {"Algieria", "Angola", "Rwanda", "Senegal", "Zambia", ""};
  struct {
    V pomylone;
    int komorek;
    V wynik;
  } przypadki[] = {
      {{}, 54, {}},
      {{"Zambia", "Algieria", "Rwanda"}, 54, {"Algieria", "Rwanda", "Zambia"}},
      {{"Zambia", "Sahara Zachodnia"}, 54, {"Sahara Zachodnia", "Zambia"}},          // between Rwanda and Senegal
      {{"Sahara Zachodnia", "Algieria", "Senegal"}, 54, {"Algieria", "Sahara Zachodnia", "Senegal"}},
      {{"Zzz", "Aaa", "Angola"}, 54, {"Aaa", "Angola", "Zzz"}},                      // before the first, after the last
      {{"Angola", "Angola", "Zambia"}, 54, {"Angola", "Zambia"}},                   // each once
      {{"Zambia", "Angola", "Rwanda"}, 2, {"Angola", "Rwanda"}},                    // no more than the cells
  };
  for (auto &p : przypadki) EXPECT_EQ(uloz_pomylki(lista, p.pomylone, p.komorek), p.wynik);
}

TEST(Pomylki, NotedOnceAndContinentsVisited) {
  bez_pomylek();
  EXPECT_EQ(nastepny_z_pomylkami(0), 0);
  pomylka(4, "Peru");
  pomylka(4, "Peru");
  pomylka(2, "Chiny");
  pomylka(7, "Poza");
  pomylka(3, "");
  EXPECT_EQ(pomylone[4], V{"Peru"});
  EXPECT_EQ(nastepny_z_pomylkami(0), 2);
  EXPECT_EQ(nastepny_z_pomylkami(2), 4);
  EXPECT_EQ(nastepny_z_pomylkami(4), 2);  // round past 6 to the first
  bez_pomylek();
  pomylka(5, "Senegal");
  EXPECT_EQ(nastepny_z_pomylkami(5), 5);  // the only one: itself
  bez_pomylek();
}

TEST(Pomylki, GalleryKeepsOnlyTheMissed) {
  bez_pomylek();
  pomylka(6, "Tonga");
  pomylka(6, "Niue");
  pomylka(6, "Fidzi");
  const V lista = {"Australia", "Fidzi", "Nauru", "Tonga"};
  for (int i = 1; i <= 59; i++) nazwy[i] = (size_t)(i - 1) < lista.size() ? lista[i - 1] : "";
  wyb = 6;
  zostaw_pomylone();
  EXPECT_EQ(ile, 3);
  EXPECT_EQ(nazwy[1], "Fidzi");
  EXPECT_EQ(nazwy[2], "Niue");
  EXPECT_EQ(nazwy[3], "Tonga");
  EXPECT_EQ(nazwy[4], "");
  bez_pomylek();
  wyb = 0;
  ile = 0;
  for (auto &n : nazwy) n.clear();
}
