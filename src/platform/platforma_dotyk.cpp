#include "platform/platforma_dotyk.h"

#include <algorithm>
#include <cmath>

// How far outside a target's hit box a press still reaches it, on one axis:
// the touch area is a finger across, and reaches a quarter of one beyond
// the hit box at least (a finger on the drawn face's edge).
static double zasieg(int bok, double palec) { return std::max((palec - bok) / 2, palec / 4); }

// Distance on one axis from p to the pixels a..a+n-1 (their centres' span).
static double odstep(double p, int a, int n) {
  const double lo = a + 0.5, hi = a + n - 0.5;
  return p < lo ? lo - p : p > hi ? p - hi : 0;
}

// The point inside the target nearest to p, a pixel or two from its edge
// where it is wide enough, so rounding on the way back keeps it inside.
static int do_srodka(double p, int a, int n) {
  const int m = std::min(2, (n - 1) / 2);
  const int v = (int)std::floor(p);
  return std::clamp(v, a + m, a + n - 1 - m);
}

Dotkniecie dotyk(double px, double py, double sekundy, const std::vector<CelDotyku> &cele, double skala) {
  const double palec = PALEC / (skala > 0 ? skala : 1);
  int najblizszy = -1;
  double najmniej = 0;
  for (int i = 0; i < (int)cele.size(); i++) {
    const CelDotyku &c = cele[i];
    if (c.w <= 0 || c.h <= 0) continue;
    const double dx = odstep(px, c.x, c.w), dy = odstep(py, c.y, c.h);
    if (dx > zasieg(c.w, palec) || dy > zasieg(c.h, palec)) continue;
    const double d = std::hypot(dx, dy);
    if (najblizszy < 0 || d < najmniej) {
      najblizszy = i;
      najmniej = d;
    }
  }
  if (najblizszy < 0) return {-1, (int)std::floor(px), (int)std::floor(py), 1};
  const CelDotyku &c = cele[najblizszy];
  const bool prawy = c.prawy && sekundy >= DLUGI_DOTYK;
  return {najblizszy, do_srodka(px, c.x, c.w), do_srodka(py, c.y, c.h), prawy ? 2 : 1, c.pisanie};
}

static std::vector<CelDotyku> biezace;

void cele_dotyku(const std::vector<CelDotyku> &cele) { biezace = cele; }

const std::vector<CelDotyku> &cele_dotyku() { return biezace; }

#ifndef __EMSCRIPTEN__
// The desktop's touch screens move the pointer and press the left button.
bool palcem() { return false; }
#endif
