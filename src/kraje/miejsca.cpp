// The country's mark on its continent's globe.
#include "kraje/miejsca.h"

#include <allegro5/allegro_primitives.h>
#include <cstdio>
#include <cstdlib>

#include "kraje/kraje.h"
#include "media/zasoby.h"
#include "storage/linie.h"

// A number of a field, all of it.
static bool liczba(const std::string &s, float &v) {
  // Only a whole field counts, strictly between -1000 and 1000. So "12.5" passes, while "12px", ""
  // and "1000" fail.
  if (s.empty()) return false;
  char *koniec = nullptr;
  v = std::strtof(s.c_str(), &koniec);
  return *koniec == '\0' && -1000 < v && v < 1000;
}

// teraz points into the std::map; its elements keep their place when others are inserted. A second
// "kraj" line for a name replaces the first, parts and all.
std::map<std::string, MiejsceNaKuli> czytaj_miejsca(const std::vector<std::string> &linie, int *zle) {
  std::map<std::string, MiejsceNaKuli> m;
  MiejsceNaKuli *teraz = nullptr;
  int bledne = 0;
  for (const std::string &l : linie) {
    if (l.empty()) continue;
    const std::vector<std::string> p = pola(l);
    MiejsceNaKuli k;
    if (p[0] == "kraj" && p.size() == 5 && !p[1].empty() && liczba(p[2], k.x) && liczba(p[3], k.y) &&
        liczba(p[4], k.r)) {
      teraz = &(m[p[1]] = k);
      continue;
    }
    // With teraz null, the following "czesc" and "dalej" lines fail the test below and are counted
    // as bad.
    if (p[0] == "kraj") teraz = nullptr;  // its parts are left out too
    // "dalej" needs a part already begun to add to; otherwise it is a bad line.
    const bool dalej = p[0] == "dalej" && teraz && !teraz->czesci.empty();
    if ((p[0] == "czesc" || dalej) && p.size() == 2 && teraz) {
      std::vector<float> v;
      bool dobra = true;
      size_t od = 0;
      // Points are split on single spaces: "10,20 30,40" gives v = {10, 20, 30, 40}. A double
      // space makes an empty point with no comma, so the line is bad. A trailing space ends the
      // loop cleanly.
      while (dobra && od < p[1].size()) {
        size_t sp = p[1].find(' ', od);
        if (sp == std::string::npos) sp = p[1].size();
        const std::string punkt = p[1].substr(od, sp - od);
        const size_t przecinek = punkt.find(',');
        float x = 0, y = 0;
        dobra = przecinek != std::string::npos && liczba(punkt.substr(0, przecinek), x) &&
                liczba(punkt.substr(przecinek + 1), y);
        v.push_back(x);
        v.push_back(y);
        od = sp + 1;
      }
      // A "dalej" line's points go onto the end of the last part.
      if (dobra && dalej) {
        teraz->czesci.back().insert(teraz->czesci.back().end(), v.begin(), v.end());
        continue;
      }
      if (dobra) {
        teraz->czesci.push_back(v);
        continue;
      }
    }
    // Reached by an unknown word, a wrong count of fields, a bad point, or a part with no valid
    // "kraj" before it.
    bledne++;
  }
  // A part needs three points.
  for (auto &[_, k] : m)
    for (size_t i = k.czesci.size(); i-- > 0;)
      if (k.czesci[i].size() < 6) {
        k.czesci.erase(k.czesci.begin() + i);
        bledne++;
      }
  if (zle) *zle = bledne;
  return m;
}

// The marks of continent k, its file read once.
static const std::map<std::string, MiejsceNaKuli> &miejsca_kontynentu(int k) {
  // One map per index. A file that cannot be read leaves its map empty and is not read again.
  static std::map<std::string, MiejsceNaKuli> miejsca[7];
  static bool wczytane[7] = {};
  if (!wczytane[k]) {
    wczytane[k] = true;
    std::vector<std::string> linie;
    const std::string plik = "media/m" + std::to_string(k) + ".txt";
    if (czytaj_linie(plik, 100000, linie)) {
      int zle = 0;
      miejsca[k] = czytaj_miejsca(linie, &zle);
      if (zle) std::fprintf(stderr, "%s: %d lines not understood, left out\n", plik.c_str(), zle);
    }
  }
  return miejsca[k];
}

// The mark on a globe drawn at (gx, gy), `skala` times its picture's size.
static void rysuj_miejsce_na(int k, const std::string &nazwa, float gx, float gy, float skala) {
  if (k < 1 || k > 6) return;
  const auto &miejsca = miejsca_kontynentu(k);
  const auto it = miejsca.find(nazwa);
  if (it == miejsca.end()) return;
  const MiejsceNaKuli &m = it->second;
  ALLEGRO_TRANSFORM t, przed;
  // The old transform is kept and composed after the new one, then restored at the end. So the
  // mark follows whatever transform the caller has set.
  al_copy_transform(&przed, al_get_current_transform());
  al_identity_transform(&t);
  al_scale_transform(&t, skala, skala);
  // Scale first, then shift: a picture point (px, py) lands at (px*skala + gx, py*skala + gy).
  al_translate_transform(&t, gx, gy);
  al_compose_transform(&t, &przed);
  al_use_transform(&t);
  const ALLEGRO_COLOR lit = al_map_rgb(230, 30, 30), brzeg = al_map_rgb(255, 255, 255);
  // A white edge round the shape, then the shape over it: a thin country
  // stays red inside its edge.
  for (const std::vector<float> &c : m.czesci)
    al_draw_polygon(c.data(), (int)c.size() / 2, ALLEGRO_LINE_JOIN_ROUND, brzeg, 2 / skala, 1);
  for (const std::vector<float> &c : m.czesci) al_draw_filled_polygon(c.data(), (int)c.size() / 2, lit);
  // A small state: a ring round it too, as wide on any globe.
  if (m.r * skala < 6) {
    const float r = m.r + 8 / skala;
    al_draw_circle(m.x, m.y, r, brzeg, 4 / skala);
    al_draw_circle(m.x, m.y, r, lit, 2 / skala);
  }
  al_use_transform(&przed);
}

void rysuj_miejsce(int k, const std::string &nazwa) { rysuj_miejsce_na(k, nazwa, KULA_X, KULA_Y, 1); }

void mala_kula(const std::string &nazwa, int x, int y, int bok) {
  // The galleries' lists are read once, on the first call.
  static std::vector<std::string> listy[7];
  static bool wczytane = false;
  if (!wczytane) {
    listy_galerii(listy);
    wczytane = true;
  }
  const int k = kontynent_nazwy(nazwa, listy);
  if (k < 1 || k > 6) return;
  // The globe picture is loaded and destroyed again on every call.
  ALLEGRO_BITMAP *kula = al_load_bitmap(("media/k" + std::to_string(k) + ".png").c_str());
  if (!kula) return;
  const int w = al_get_bitmap_width(kula), h = al_get_bitmap_height(kula);
  // For example, bok half of KULA_BOK gives skala 0.5, and the same skala goes to the mark below.
  const float skala = (float)bok / KULA_BOK;
  al_draw_scaled_bitmap(kula, 0, 0, w, h, x, y, w * skala, h * skala, 0);
  al_destroy_bitmap(kula);
  // Drawn after the globe, so the mark lies over it.
  rysuj_miejsce_na(k, nazwa, x, y, skala);
}
