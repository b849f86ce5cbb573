// Every screen's touch targets under a finger, at the scales the game is
// played at on phones and tablets: a finger meant for one target never
// changes a setting (a language, the Polish names) through another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "info/info.h"
#include "jezyk/jezyk.h"
#include "lib/srodowisko.h"
#include "platform/platforma_dotyk.h"
#include "players/kto_gra.h"
#include "quiz/quiz.h"
#include "shell/flagi_jezykow.h"
#include "shell/wspolne.h"
#include "storage/gracze.h"

namespace {

struct Ekran {
  std::string nazwa;
  std::vector<CelDotyku> cele;
};

// The screens with their targets as each sets them.
std::vector<Ekran> ekrany() {
  std::vector<Ekran> e;
  std::vector<CelDotyku> menu;
  for (int k = 1; k <= 6; k++) menu.push_back(cel_menu(k));
  e.push_back({"the menu", menu});
  e.push_back({"the quiz",
               {cel_odpowiedzi(1), cel_odpowiedzi(2), cel_odpowiedzi(3), cel_odpowiedzi(4), cel_przycisku_menu()}});
  for (Jezyk j : {PL, UK, EN}) {
    jezyk = j;
    e.push_back({std::string("INFO in ") + kod_jezyka(j), cele_info()});
  }
  jezyk = PL;
  for (int n : {0, 1, 2, 3, 4, 12, 13, 16, NAJWIECEJ_GRACZY})
    e.push_back({"Kto gra? with " + std::to_string(n) + " players", cele_kto_gra(n, true, false)});
  return e;
}

// Picture pixels a finger's CSS pixels make at a scale.
double px(double css, double skala) { return css / skala; }

bool flaga(const CelDotyku &c) {
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku f = cel_flagi_jezyka(j);
    if (f.x == c.x && f.y == c.y && f.w == c.w && f.h == c.h) return true;
  }
  return false;
}

// The distance from a point to a target's pixel centres.
double odleglosc(const CelDotyku &c, double px, double py) {
  const double lx = c.x + 0.5, hx = c.x + c.w - 0.5, ly = c.y + 0.5, hy = c.y + c.h - 0.5;
  const double dx = px < lx ? lx - px : px > hx ? px - hx : 0;
  const double dy = py < ly ? ly - py : py > hy ? py - hy : 0;
  return std::hypot(dx, dy);
}

bool menu(const CelDotyku &c) {
  const CelDotyku m = cel_przycisku_menu();
  return c.x == m.x && c.y == m.y && c.w == m.w && c.h == m.h;
}

// Scales: an upright phone (390 CSS px wide), small and usual phones on
// their side (320 and 375 CSS px high), an upright tablet (820 wide), a
// tablet on its side (768 high), a large one (1366 wide).
const double SKALE[] = {390.0 / 1024, 320.0 / 768, 375.0 / 768, 820.0 / 1024, 1.0, 1366.0 / 1024};

}  // namespace

// "menu" is drawn at (920, 20), 80 x 30: a finger anywhere within a finger's
// width of it reaches "menu", another target that changes nothing, or
// nothing; never a setting.
TEST(CeleEkranow, AFingerNearMenuNeverChangesASetting) {
  ASSERT_TRUE(przygotuj_allegro());
  for (const Ekran &e : ekrany()) {
    if (std::none_of(e.cele.begin(), e.cele.end(), menu)) continue;
    for (double s : SKALE) {
      const double r = px(PALEC, s);
      for (double y = std::max(0.0, 20 - r); y <= std::min(767.0, 50 + r); y += 1)
        for (double x = std::max(0.0, 920 - r); x <= std::min(1023.0, 1000 + r); x += 1) {
          const Dotkniecie d = dotyk(x + 0.5, y + 0.5, 0.1, e.cele, s);
          ASSERT_FALSE(d.cel >= 0 && e.cele[d.cel].ustawienie)
              << e.nazwa << " at scale " << s << ": a finger at " << x << "," << y << " near \"menu\" reaches setting "
              << d.cel;
        }
    }
  }
}

// A finger meant for a target lands on it or within a quarter of a finger
// of its hit box; there it never reaches a setting of another kind (the
// languages' flags share their row: a finger between two goes to the
// nearer).
TEST(CeleEkranow, NoSettingTakesAFingerMeantForANeighbour) {
  ASSERT_TRUE(przygotuj_allegro());
  int ustawien = 0;
  for (const Ekran &e : ekrany()) {
    for (double s : SKALE) {
      const double r = px(PALEC, s) / 4, zasieg = px(PALEC, s);
      for (size_t u = 0; u < e.cele.size(); u++) {
        const CelDotyku &su = e.cele[u];
        if (!su.ustawienie) continue;
        ustawien++;
        for (size_t n = 0; n < e.cele.size(); n++) {
          const CelDotyku &c = e.cele[n];
          if (n == u || (flaga(c) && flaga(su))) continue;
          // Where the finger meant for c may land, as far as the setting could reach.
          const double x0 = std::max({0.0, c.x - r, su.x - zasieg}), x1 = std::min({1024.0, c.x + c.w + r, su.x + su.w + zasieg});
          const double y0 = std::max({0.0, c.y - r, su.y - zasieg}), y1 = std::min({768.0, c.y + c.h + r, su.y + su.h + zasieg});
          for (double y = y0; y < y1; y += 1)
            for (double x = x0; x < x1; x += 1) {
              if (odleglosc(c, x + 0.5, y + 0.5) > r) continue;
              const Dotkniecie d = dotyk(x + 0.5, y + 0.5, 0.1, e.cele, s);
              ASSERT_NE(d.cel, (int)u) << e.nazwa << " at scale " << s << ": a finger at " << x << "," << y
                                       << " meant for target " << n << " changes setting " << u;
            }
        }
      }
    }
  }
  EXPECT_GT(ustawien, 0);  // the flags and the switch are marked as settings
}
