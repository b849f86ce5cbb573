/*
 * Turns list names into shown names: Polish through the display table, other languages through
 * media/nazwy_<code>.txt, each read once. Also loads the continents' lists from media/n1..n6.txt,
 * finds a name's continent, and notes missed flags in pomylone per continent, each name once. A
 * language file that cannot be opened leaves its table empty, so the Polish display names show.
 */
#include "kraje/kraje.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "kraje/nazwy_wyswietlane.h"
#include "media/zasoby.h"
#include "platform/platforma_pliki.h"
#include "stan/stan.h"

static std::string nazwa_wyswietlana(const std::string &nazwa) {
  // Built once from NAZWY_WYSWIETLANE. A list name given twice keeps its last form.
  static const std::unordered_map<std::string, std::string> tab = [] {
    std::unordered_map<std::string, std::string> t;
    for (const NazwaWyswietlana &n : NAZWY_WYSWIETLANE) t[n.lista] = n.widok;
    return t;
  }();
  auto it = tab.find(nazwa);
  return it == tab.end() ? nazwa : it->second;
}

// The names of one language's list, media/nazwy_<code>.txt ("list name",
// a tab, the name), read when first asked for.
static const std::unordered_map<std::string, std::string> &nazwy_jezyka(Jezyk j) {
  static std::unordered_map<std::string, std::string> tab[ILE_JEZYKOW];
  static bool wczytana[ILE_JEZYKOW] = {};
  if (!wczytana[j]) {
    // Set before reading, so a missing file is not tried again on later calls.
    wczytana[j] = true;
    if (std::FILE *f = plik_strumien(std::string("media/nazwy_") + kod_jezyka(j) + ".txt", "rb")) {
      char linia[4097];
      while (std::fgets(linia, sizeof linia, f)) {
        std::string s = linia;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        const size_t t = s.find('\t');
        // A line with no tab, or with nothing after it, is skipped. A later line for the same list
        // name replaces the earlier one.
        if (t != std::string::npos && t + 1 < s.size()) tab[j][s.substr(0, t)] = s.substr(t + 1);
      }
      std::fclose(f);
    }
  }
  return tab[j];
}

std::string nazwa_w_jezyku(const std::string &nazwa, Jezyk j) {
  if (j != PL) {
    const auto &tab = nazwy_jezyka(j);
    auto it = tab.find(nazwa);
    if (it != tab.end()) return it->second;
  }
  return nazwa_wyswietlana(nazwa);
}

std::string podpis_polski(const std::string &nazwa) {
  // Empty in Polish, or while the switch is off.
  return nazwy_polskie && jezyk != PL ? nazwa_w_jezyku(nazwa, PL) : "";
}

void wczytaj_katalog(std::vector<std::string> listy[7]) {
  for (int k = 1; k <= 6; k++) {
    listy[k].clear();
    // At most 59 lines a list. Empty lines are kept, so an index still matches its gallery cell.
    czytaj_linie("media/n" + std::to_string(k) + ".txt", 59, listy[k]);
  }
}

void listy_galerii(std::vector<std::string> listy[7]) {
  wczytaj_katalog(listy);
  for (int k = 1; k <= 6; k++) listy[k].erase(std::remove(listy[k].begin(), listy[k].end(), ""), listy[k].end());
}

// A name found in two lists belongs to the lower-numbered continent.
int kontynent_nazwy(const std::string &nazwa, const std::vector<std::string> listy[7]) {
  for (int k = 1; k <= 6; k++)
    if (std::find(listy[k].begin(), listy[k].end(), nazwa) != listy[k].end()) return k;
  // The quiz's list holds two countries that no gallery shows.
  if (nazwa == "Niue") return 6;
  if (nazwa == "Sahara Zachodnia") return 5;
  return 0;
}

void bez_pomylek() {
  for (auto &p : pomylone) p.clear();
}

void pomylka(int k, const std::string &nazwa) {
  // k 0 is let through: a name of no continent goes into pomylone[0].
  if (k < 0 || k > 6 || nazwa.empty()) return;
  if (std::find(pomylone[k].begin(), pomylone[k].end(), nazwa) == pomylone[k].end()) pomylone[k].push_back(nazwa);
}

void pomylka_quizu(const std::string &nazwa) {
  std::vector<std::string> listy[7];
  // Reads all six lists from the media on every call.
  wczytaj_katalog(listy);
  pomylka(kontynent_nazwy(nazwa, listy), nazwa);
}
