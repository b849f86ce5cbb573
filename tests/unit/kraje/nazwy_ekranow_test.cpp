// The countries' names every screen shows, walked in Ukrainian and English
// over the whole catalogue: each in the game's language, no Polish name
// where the language has its own (the Polish one only beside it, small,
// with "nazwy także po polsku" on).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kraje/kraje.h"
#include "jezyk/jezyk.h"
#include "media/zasoby.h"
#include "players/raport.h"
#include "practice/powtorka.h"
#include "shell/ekrany.h"
#include "stan/stan.h"

namespace {

// Every list name of the galleries and the quiz, once.
std::vector<std::string> katalog() {
  std::set<std::string> s;
  std::vector<std::string> l;
  for (int k = 1; k <= 6; k++) czytaj_linie("media/n" + std::to_string(k) + ".txt", 59, l);
  czytaj_linie("media/wn.txt", 200, l);
  for (const std::string &n : l)
    if (!n.empty()) s.insert(n);
  return {s.begin(), s.end()};
}

// A screen: the texts it shows for a list of countries.
struct Ekran {
  const char *nazwa;
  std::function<std::vector<std::string>(const std::vector<std::string> &)> napisy;
};

std::vector<Ekran> ekrany() {
  return {
      // The learning mode, the review of the misses, the emblem picker, the
      // test's name to find and the quiz's answers: nn from zamiana.
      {"the galleries, the test and the quiz",
       [](const std::vector<std::string> &l) {
         std::vector<std::string> v;
         for (size_t i = 0; i < l.size(); i += 201) {
           for (int k = 1; k <= 201; k++) nazwy[k] = i + k - 1 < l.size() ? l[i + k - 1] : "";
           zamiana();
           for (int k = 1; k <= 201 && i + k - 1 < l.size(); k++) v.push_back(nn[k]);
         }
         return v;
       }},
      {"Powtórka's answers",
       [](const std::vector<std::string> &l) {
         std::vector<std::string> v;
         for (size_t i = 0; i < l.size(); i += 4) {
           std::string odp[5], napisy[5];
           for (int k = 1; k <= 4; k++) odp[k] = l[(i + k - 1) % l.size()];
           napisy_odpowiedzi(odp, napisy);
           for (int k = 1; k <= 4 && i + k - 1 < l.size(); k++) v.push_back(napisy[k]);
         }
         return v;
       }},
      {"a player's page",
       [](const std::vector<std::string> &l) {
         std::vector<std::string> v;
         for (size_t i = 0; i < l.size(); i++) {
           v.push_back(linia_pomylki({l[i], "", 3}));
           v.push_back(linia_pomylki({l[i], l[(i + 1) % l.size()], 2}));
         }
         return v;
       }},
      {"the report's page",
       [](const std::vector<std::string> &l) {
         PostepGracza p;
         p.gracz.imie = "Ala";
         for (size_t i = 0; i < l.size(); i++) {
           p.mylone.push_back({l[i], "", 1});
           p.pary.push_back({l[i], l[(i + 1) % l.size()], 1});
         }
         return std::vector<std::string>{raport_html({p}, "2026-12-14")};
       }},
  };
}

}  // namespace

TEST(NazwyEkranow, NoPolishCountryNameOutsidePolish) {
  const std::vector<std::string> l = katalog();
  ASSERT_GT(l.size(), 190u);
  for (Jezyk j : {UK, EN})
    for (bool polskie : {false, true}) {
      jezyk = j;
      nazwy_polskie = polskie;
      // The Polish names the language says otherwise.
      std::vector<std::string> polskie_nazwy, swoje;
      for (const std::string &n : l) {
        const std::string pl = nazwa_w_jezyku(n, PL), w = nazwa_w_jezyku(n, j);
        if (pl != w && !pl.empty()) polskie_nazwy.push_back(pl);
        swoje.push_back(w);
      }
      ASSERT_GT(polskie_nazwy.size(), 100u) << kod_jezyka(j);
      for (const Ekran &e : ekrany()) {
        const std::vector<std::string> v = e.napisy(l);
        std::string wszystko;
        for (const std::string &t : v) wszystko += t + "\n";
        for (const std::string &pl : polskie_nazwy)
          for (const std::string &t : v) {
            if (t.find(pl) == std::string::npos) continue;
            // A name of the language holding a Polish one is no Polish name ("Niger" in "Nigeria").
            const bool swoja = std::any_of(swoje.begin(), swoje.end(), [&](const std::string &s) {
              return s.find(pl) != std::string::npos && t.find(s) != std::string::npos;
            });
            ASSERT_TRUE(swoja)
                << e.nazwa << " in " << kod_jezyka(j) << (polskie ? ", Polish names on" : "") << ": \"" << pl
                << "\" in \"" << t.substr(0, 300) << "\"";
          }
        for (const std::string &w : swoje)
          EXPECT_NE(wszystko.find(w), std::string::npos) << e.nazwa << " in " << kod_jezyka(j) << ": no " << w;
      }
    }
  jezyk = PL;
  nazwy_polskie = false;
}
