// Powtórka: spaced repetition of the flags the player does not know yet, on
// the quiz's screen.
#include "powtorka.h"

#include <algorithm>
#include <tuple>

#include "../gallery/galeria.h"

std::vector<std::string> kolejka_rundy(const Pamiec &p, const std::vector<std::string> listy[7],
                                       const std::vector<std::string> &quizowe, int kontynent, int dzis,
                                       int ile) {
  // The catalogue in its order: the continents' lists, then the quiz's own names.
  std::vector<std::string> katalog;
  for (int k = 1; k <= 6; k++)
    for (const std::string &n : listy[k])
      if (!n.empty()) katalog.push_back(n);
  const size_t w_listach = katalog.size();
  for (const std::string &n : quizowe)
    if (!n.empty() && std::find(katalog.begin(), katalog.end(), n) == katalog.end()) katalog.push_back(n);

  std::vector<std::tuple<int, int, size_t>> zalegle;  // due day, box, place in the catalogue
  std::vector<std::string> v;
  for (size_t i = 0; i < katalog.size(); i++) {
    if (kontynent != 0 && kontynent_nazwy(katalog[i], listy) != kontynent) continue;
    auto it = p.find(katalog[i]);
    if (it != p.end() && it->second.termin <= dzis) zalegle.emplace_back(it->second.termin, it->second.pudelko, i);
  }
  std::sort(zalegle.begin(), zalegle.end());
  for (const auto &z : zalegle) {
    if ((int)v.size() >= ile) return v;
    v.push_back(katalog[std::get<2>(z)]);
  }
  for (size_t i = 0; i < w_listach && (int)v.size() < ile; i++) {
    if (kontynent != 0 && kontynent_nazwy(katalog[i], listy) != kontynent) continue;
    if (nowa(p, katalog[i])) v.push_back(katalog[i]);
  }
  return v;
}

void jeszcze_raz(std::vector<std::string> &kolejka, size_t poz) {
  if (poz >= kolejka.size()) return;
  const size_t gdzie = std::min(poz + 1 + ODSTEP_POWROTU, kolejka.size());
  kolejka.insert(kolejka.begin() + gdzie, kolejka[poz]);
}

std::vector<std::string> podobne(const std::string &nazwa) {
  static const std::vector<std::vector<std::string>> grupy = {
      {"Czad", "Rumunia", "Andora", "Moldawia"},
      {"Indonezja1", "Monako", "Polska"},
      {"Irlandia", "Wybrzeze Kosci Sloniowej", "Wlochy"},
      {"Holandia", "Luksemburg"},
      {"Senegal", "Mali", "Gwinea"},
      {"Australia", "Nowa Zelandia"},
      {"Kolumbia", "Ekwador", "Wenezuela"},
      {"Slowenia", "Slowacja.", "Rosja"},
      {"Norwegia", "Islandia"},
      {"Egipt", "Syria", "Irak", "Jemen"},
      {"Bahrajn", "Katar"},
  };
  for (const auto &g : grupy)
    if (std::find(g.begin(), g.end(), nazwa) != g.end()) {
      std::vector<std::string> v;
      for (const std::string &n : g)
        if (n != nazwa) v.push_back(n);
      return v;
    }
  return {};
}

// One name drawn from a pool, taken out of it.
static std::string wez(std::vector<std::string> &pula, const std::function<int()> &rnd) {
  size_t i = (size_t)rnd() % pula.size();
  std::string n = pula[i];
  pula.erase(pula.begin() + i);
  return n;
}

int odpowiedzi_powtorki(const std::string &nazwa, const std::vector<std::string> &kontynentu,
                        const std::vector<std::string> &wszystkie, std::string odp[5],
                        const std::function<int()> &rnd) {
  std::vector<std::string> zle;
  auto wolna = [&](const std::string &n) {
    return !n.empty() && n != nazwa && std::find(zle.begin(), zle.end(), n) == zle.end();
  };
  auto pula_z = [&](const std::vector<std::string> &skad) {
    std::vector<std::string> p;
    for (const std::string &n : skad)
      if (wolna(n) && std::find(p.begin(), p.end(), n) == p.end()) p.push_back(n);
    return p;
  };
  std::vector<std::string> podobna;
  for (const std::string &n : podobne(nazwa))
    if (std::find(wszystkie.begin(), wszystkie.end(), n) != wszystkie.end()) podobna.push_back(n);
  if (!podobna.empty()) zle.push_back(wez(podobna, rnd));
  std::vector<std::string> pula = pula_z(kontynentu);
  while (zle.size() < 3 && !pula.empty()) zle.push_back(wez(pula, rnd));
  pula = pula_z(wszystkie);
  while (zle.size() < 3 && !pula.empty()) zle.push_back(wez(pula, rnd));
  while (zle.size() < 3) zle.push_back("");  // a catalogue of fewer than four flags
  // The look-alike in any of the wrong slots.
  for (size_t i = zle.size() - 1; i > 0; i--) std::swap(zle[i], zle[(size_t)rnd() % (i + 1)]);
  const int dobra = rnd() % 4 + 1;
  for (int k = 1, z = 0; k <= 4; k++) odp[k] = k == dobra ? nazwa : zle[z++];
  return dobra;
}
