// A finger's press: the target it reaches and the button it is.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/platforma_dotyk.h"
#include "quiz/quiz.h"
#include "shell/wspolne.h"

namespace {

bool wewnatrz(const CelDotyku &c, int px, int py) { return c.x <= px && px < c.x + c.w && c.y <= py && py < c.y + c.h; }

// The distance from a point to a target's pixel centres.
double odleglosc(const CelDotyku &c, double px, double py) {
  const double lx = c.x + 0.5, hx = c.x + c.w - 0.5, ly = c.y + 0.5, hy = c.y + c.h - 0.5;
  const double dx = px < lx ? lx - px : px > hx ? px - hx : 0;
  const double dy = py < ly ? ly - py : py > hy ? py - hy : 0;
  return std::hypot(dx, dy);
}

}  // namespace

TEST(Dotyk, LongPressIsTheRightButtonOnlyWhereItActs) {
  const std::vector<CelDotyku> cele = {{100, 100, 60, 40, false}, {300, 100, 60, 40, true}};
  struct {
    double sekundy;
    int cel, przycisk;
  } przypadki[] = {
      {0.0, 0, 1}, {0.2, 0, 1}, {0.7, 0, 1}, {1.2, 0, 1},
      {0.0, 1, 1}, {0.2, 1, 1}, {0.49, 1, 1}, {0.5, 1, 2}, {0.7, 1, 2}, {1.2, 1, 2},
  };
  for (auto p : przypadki) {
    const CelDotyku &c = cele[p.cel];
    const Dotkniecie d = dotyk(c.x + 30.5, c.y + 20.5, p.sekundy, cele, 1.0);
    EXPECT_EQ(d.cel, p.cel) << p.sekundy;
    EXPECT_EQ(d.przycisk, p.przycisk) << "target " << p.cel << ", " << p.sekundy << " s";
    EXPECT_EQ(d.x, c.x + 30);
    EXPECT_EQ(d.y, c.y + 20);
  }
  // Outside every target's reach a long press is a tap where the finger is.
  const Dotkniecie d = dotyk(700.7, 600.2, 1.2, cele, 1.0);
  EXPECT_EQ(d.cel, -1);
  EXPECT_EQ(d.przycisk, 1);
  EXPECT_EQ(d.x, 700);
  EXPECT_EQ(d.y, 600);
}

// The small "menu" button, 70 x 20, alone: its touch area is a finger
// (44 CSS px) high, and a quarter of one beyond its sides where it is wider.
TEST(Dotyk, ReachGrowsToAFingerOnTheScreen) {
  const CelDotyku m = {926, 26, 70, 20, false};
  const std::vector<CelDotyku> cele = {m};
  struct {
    double skala;
    double px, py;
    bool trafia;
  } przypadki[] = {
      // 1 CSS px a pixel: 12 above and below, 11 to the sides.
      {1.0, 960, 26.5 - 12, true}, {1.0, 960, 26.5 - 12.2, false},
      {1.0, 960, 45.5 + 12, true}, {1.0, 960, 45.5 + 12.2, false},
      {1.0, 926.5 - 11, 35, true}, {1.0, 926.5 - 11.2, 35, false},
      // A picture shown at 0.4 (an upright phone): 45 above, 27.5 to the sides.
      {0.4, 960, 26.5 - 45, true}, {0.4, 960, 26.5 - 45.5, false},
      {0.4, 926.5 - 27.5, 35, true}, {0.4, 926.5 - 27.7, 35, false},
      // Twice as large (a 4K screen): the button itself is over 44 px high.
      {2.0, 960, 26.5 - 5.5, true}, {2.0, 960, 26.5 - 5.7, false},
  };
  for (auto p : przypadki) {
    const Dotkniecie d = dotyk(p.px, p.py, 0.1, cele, p.skala);
    EXPECT_EQ(d.cel, p.trafia ? 0 : -1) << p.skala << ": " << p.px << "," << p.py;
    if (p.trafia) {
      EXPECT_TRUE(wewnatrz(m, d.x, d.y)) << d.x << "," << d.y;
    }
  }
}

// Neighbours closer than a finger share the room between them: every press
// goes to one target, the nearest whose area holds it, and the pointer lands
// inside it.
TEST(Dotyk, NearestTargetTakesThePressInsideIt) {
  struct Uklad {
    const char *nazwa;
    std::vector<CelDotyku> cele;
    double skala;
  } uklady[] = {
      {"the answers, upright tablet", {cel_odpowiedzi(1), cel_odpowiedzi(2), cel_odpowiedzi(3), cel_odpowiedzi(4)}, 0.8},
      {"touching cells, upright phone", {{40, 160, 20, 20, true}, {60, 160, 20, 20, true}, {40, 180, 20, 20, true}}, 0.38},
      {"menu items, upright phone", {cel_menu(1), cel_menu(2), cel_menu(3), cel_menu(4), cel_menu(5), cel_menu(6)}, 0.38},
  };
  for (const Uklad &u : uklady) {
    for (double py = 0; py < 768; py += 0.7)
      for (double px = 0; px < 1024; px += 3.3) {
        const Dotkniecie d = dotyk(px, py, 0.2, u.cele, u.skala);
        if (d.cel < 0) continue;
        const CelDotyku &c = u.cele[d.cel];
        ASSERT_TRUE(wewnatrz(c, d.x, d.y)) << u.nazwa << ": " << px << "," << py;
        // No other target whose area alone holds the press is nearer.
        for (const CelDotyku &inny : u.cele)
          if (dotyk(px, py, 0.2, {inny}, u.skala).cel == 0) {
            ASSERT_LE(odleglosc(c, px, py), odleglosc(inny, px, py)) << u.nazwa << ": " << px << "," << py;
          }
        // A press inside a target stays where it is, a pixel or two from its edge.
        if (wewnatrz(c, (int)px, (int)py)) {
          EXPECT_LE(std::abs(d.x - (int)px), 2);
          EXPECT_LE(std::abs(d.y - (int)py), 2);
        }
      }
  }
}

// On an upright tablet (the picture 820 CSS px wide) the answer boxes take
// a finger on every edge of their faces (drawn at x 200..652, y 38 k + 81
// .. 38 k + 114), also in the 4 px between two, and the "menu" button
// (16 CSS px high) a finger 13 CSS px below it.
TEST(Dotyk, UprightTabletAnswerEdges) {
  const double skala = 820.0 / 1024;
  const std::vector<CelDotyku> cele = {cel_odpowiedzi(1), cel_odpowiedzi(2), cel_odpowiedzi(3), cel_odpowiedzi(4),
                                       cel_przycisku_menu()};
  for (int k = 1; k <= 4; k++) {
    const double gora = 38 * k + 81, dol = 38 * k + 115;
    struct {
      double px, py;
    } krawedzie[] = {{200, gora + 17}, {652.9, gora + 17}, {425, gora}, {425, dol - 0.1}, {200, gora}, {652.9, dol - 0.1}};
    for (auto e : krawedzie) {
      const Dotkniecie d = dotyk(e.px, e.py, 0.7, cele, skala);
      EXPECT_EQ(d.cel, k - 1) << "answer " << k << " at " << e.px << "," << e.py;
      EXPECT_EQ(d.przycisk, 1);
      EXPECT_EQ(odpowiedz_pod(d.x, d.y), k) << "answer " << k << " at " << e.px << "," << e.py;
    }
  }
  EXPECT_EQ(dotyk(960, 45.5 + 13 / skala, 0.2, cele, skala).cel, 4);
}
