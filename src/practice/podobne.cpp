// Look-alike flags from media/podobne.txt, and the order of their round.
#include "practice/podobne.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "media/zasoby.h"
#include "storage/linie.h"

// A whole number 0..1000 in a field.
static bool tysieczne(const std::string &s, int &v) {
  // Only one to four digits pass, so "1000" is accepted while "01000", "-5" or "1e3" are not, and
  // atoi cannot overflow.
  if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  v = std::atoi(s.c_str());
  return v <= 1000;
}

// A "para" line needs nine fields: two distinct names, a score that strtod reads whole, a laying
// of 0, 1 or 2, and a box of four values 0..1000 with x0 < x1 and y0 < y1. A "grupa" line takes
// two to four distinct, non-empty names.
Podobienstwa czytaj_podobienstwa(const std::vector<std::string> &linie, int *zle) {
  Podobienstwa d;
  int bledne = 0;
  for (const std::string &l : linie) {
    if (l.empty() || l[0] == '#') continue;
    const std::vector<std::string> p = pola(l);
    if (p[0] == "para" && p.size() == 9 && !p[1].empty() && !p[2].empty() && p[1] != p[2]) {
      ParaPodobnych para;
      para.a = p[1];
      para.b = p[2];
      char *koniec = nullptr;
      para.wynik = std::strtod(p[3].c_str(), &koniec);
      Miejsce &m = para.gdzie;
      // The emptiness check matters because strtod on "" leaves koniec at the string's '\0', so an
      // empty score would otherwise pass.
      if (!p[3].empty() && *koniec == '\0' && (p[4] == "0" || p[4] == "1" || p[4] == "2") && tysieczne(p[5], m.x0) &&
          tysieczne(p[6], m.y0) && tysieczne(p[7], m.x1) && tysieczne(p[8], m.y1) && m.x0 < m.x1 && m.y0 < m.y1) {
        para.jak = p[4][0] - '0';
        d.pary.push_back(para);
        continue;
      }
    } else if (p[0] == "grupa" && p.size() >= 3 && p.size() <= 5) {
      std::vector<std::string> g(p.begin() + 1, p.end());
      if (std::find(g.begin(), g.end(), "") == g.end() && std::set<std::string>(g.begin(), g.end()).size() == g.size()) {
        d.grupy.push_back(g);
        continue;
      }
    }
    // This counts both an unknown keyword and a known keyword whose fields fail the checks.
    bledne++;
  }
  // The sort is stable, so pairs with equal scores keep the file's order, and partnerzy lists them
  // in that order.
  std::stable_sort(d.pary.begin(), d.pary.end(),
                   [](const ParaPodobnych &x, const ParaPodobnych &y) { return x.wynik < y.wynik; });
  if (zle) *zle = bledne;
  return d;
}

const Podobienstwa &podobienstwa() {
  // The static is built on the first call only, so the file is read and its bad lines are reported
  // to stderr once.
  static const Podobienstwa d = [] {
    std::vector<std::string> linie;
    czytaj_linie("media/podobne.txt", 100000, linie);
    int zle = 0;
    Podobienstwa w = czytaj_podobienstwa(linie, &zle);
    if (zle) std::fprintf(stderr, "media/podobne.txt: %d lines not understood, left out\n", zle);
    return w;
  }();
  return d;
}

std::vector<std::string> partnerzy(const Podobienstwa &d, const std::string &nazwa) {
  std::vector<std::string> v;
  for (const ParaPodobnych &p : d.pary) {
    if (p.a == nazwa) v.push_back(p.b);
    if (p.b == nazwa) v.push_back(p.a);
  }
  return v;
}

Miejsce miejsce_roznicy(const Podobienstwa &d, const std::string &a, const std::string &b, const std::string &na) {
  for (const ParaPodobnych &p : d.pary) {
    if (!((p.a == a && p.b == b) || (p.a == b && p.b == a))) continue;
    Miejsce m = p.gdzie;
    // The box is stored on a's picture; for b, mirrored left to right, x is flipped. For example,
    // x0=100 and x1=300 become 700..900. jak 2 flips y the same way.
    if (na == p.b && p.jak == 1) m = {1000 - m.x1, m.y0, 1000 - m.x0, m.y1};
    if (na == p.b && p.jak == 2) m = {m.x0, 1000 - m.y1, m.x1, 1000 - m.y0};
    return m;
  }
  // A default Miejsce, 0,0 to 1000,1000, is the whole flag.
  return {};
}

std::vector<PytaniePodobnych> runda_podobnych(const Pamiec &p, const Podobienstwa &d,
                                              const std::vector<std::string> &katalog,
                                              const std::function<int()> &rnd, int ile) {
  auto w_katalogu = [&](const std::string &n) { return std::find(katalog.begin(), katalog.end(), n) != katalog.end(); };
  std::vector<PytaniePodobnych> v;
  // Each question is keyed by its set of flags, so the same flags in another order or with another
  // flag asked are skipped.
  std::set<std::set<std::string>> byly;
  auto dodaj = [&](std::vector<std::string> flagi, const std::string &szukana) {
    if ((int)v.size() >= ile || flagi.size() < 2) return;
    if (!byly.insert(std::set<std::string>(flagi.begin(), flagi.end())).second) return;
    // This is a Fisher–Yates shuffle driven by rnd() modulo i, so the asked flag lands in a drawn
    // slot.
    for (size_t i = flagi.size(); i > 1; i--) std::swap(flagi[i - 1], flagi[(size_t)rnd() % i]);
    v.push_back({flagi, szukana});
  };
  // The player's own confusions, the most often first.
  std::vector<std::tuple<int, std::string, std::string>> mylone;
  for (const auto &[nazwa, karta] : p)
    for (const auto &[inna, ile_razy] : karta.mylone)
      if (w_katalogu(nazwa) && w_katalogu(inna) && inna != nazwa) mylone.emplace_back(-ile_razy, nazwa, inna);
  std::sort(mylone.begin(), mylone.end());
  // A pair confused both ways gives the same set of flags, so only the more frequent direction
  // becomes a question.
  for (const auto &[_, nazwa, inna] : mylone) {
    std::vector<std::string> flagi = {nazwa, inna};
    for (const std::string &n : partnerzy(d, nazwa))
      if (flagi.size() < 4 && w_katalogu(n) && std::find(flagi.begin(), flagi.end(), n) == flagi.end())
        flagi.push_back(n);
    dodaj(flagi, nazwa);
  }
  // The groups: those not met yet, then the others.
  for (int met = 0; met <= 1; met++)
    for (const std::vector<std::string> &g : d.grupy) {
      std::vector<std::string> flagi;
      bool spotkana = false;
      for (const std::string &n : g)
        if (w_katalogu(n)) {
          flagi.push_back(n);
          spotkana |= p.count(n) > 0;
        }
      // A group with fewer than two catalogue flags is skipped in both passes.
      if (spotkana != (met == 1) || flagi.size() < 2) continue;
      const std::string szukana = flagi[(size_t)rnd() % flagi.size()];
      dodaj(flagi, szukana);
    }
  return v;
}
