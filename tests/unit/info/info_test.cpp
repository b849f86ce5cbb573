// The information page's text block: true to the catalogue, inside the panel.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "info/info.h"
#include "jezyk/jezyk.h"
#include "media/zasoby.h"
#include "lib/srodowisko.h"

// Inside the panel's 2-pixel frame drawn from (260, 180) to (760, 580).
constexpr int LEWO = 262, PRAWO = 758, GORA = 182, DOL = 578;

static std::string plik(const std::string &p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

static const LiniaInfo *linia_z(const std::vector<LiniaInfo> &linie, const std::string &kawalek) {
  for (const LiniaInfo &l : linie)
    if (l.tekst.find(kawalek) != std::string::npos) return &l;
  return nullptr;
}

TEST(InfoTeksty, YearAndFlagCountComeFromTheCatalogue) {
  ASSERT_TRUE(przygotuj_allegro());
  auto linie = linie_info();

  std::smatch m;
  std::string zrodlo = plik("tools/catalogue/countries.mjs");
  ASSERT_TRUE(std::regex_search(zrodlo, m, std::regex("export const YEAR = (\\d{4});")));
  const LiniaInfo *rok = linia_z(linie, "aktualny na");
  ASSERT_NE(rok, nullptr);
  EXPECT_EQ(rok->tekst, "aktualny na " + m[1].str() + " rok");
  EXPECT_EQ(rok->y, 220);

  // Different flags of the galleries: the distinct names of the six lists.
  std::set<std::string> nazwy_galerii;
  for (int k = 1; k <= 6; k++) {
    std::vector<std::string> l;
    ASSERT_TRUE(czytaj_linie("media/n" + std::to_string(k) + ".txt", 59, l));
    for (auto &n : l)
      if (!n.empty()) nazwy_galerii.insert(n);
  }
  const LiniaInfo *ile_flag = linia_z(linie, "różnych flag");
  ASSERT_NE(ile_flag, nullptr);
  EXPECT_EQ(ile_flag->tekst, "W bazie znajduje się " + std::to_string(nazwy_galerii.size()) + " różnych flag.");

  // Powtórka and a known flag ("opanowana") in a sentence each.
  EXPECT_NE(linia_z(linie, "POWTÓRKA:"), nullptr);
  EXPECT_NE(linia_z(linie, "Opanowana flaga:"), nullptr);

  // The claims that were not true of this program are gone.
  for (const char *stare : {"2015", "Paincie", "zapożyczona", "stron internetowych"})
    EXPECT_EQ(linia_z(linie, stare), nullptr) << stare;
}

// Every line of the block inside the panel, in the language in use.
static void linie_mieszcza_sie_w_panelu() {
  auto linie = linie_info();
  ASSERT_EQ(linie.size(), 17u);
  for (const LiniaInfo &l : linie) {
    int w = al_get_text_width(l.f, l.tekst.c_str());
    int x0 = l.wyr == ALLEGRO_ALIGN_CENTRE ? l.x - w / 2 : l.x;
    EXPECT_GE(x0, LEWO) << l.tekst;
    EXPECT_LE(x0 + w, PRAWO) << l.tekst;
    EXPECT_GE(l.y, GORA) << l.tekst;
    EXPECT_LE(l.y + al_get_font_line_height(l.f), DOL) << l.tekst;
  }

  // The drawn ink too: nothing of the block lands outside the panel's inside.
  ALLEGRO_BITMAP *b = al_create_bitmap(1024, 768);
  al_set_target_bitmap(b);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  for (const LiniaInfo &l : linie) al_draw_text(l.f, l.k, l.x, l.y, l.wyr, l.tekst.c_str());
  int poza = 0, w_srodku = 0;
  for (int py = 0; py < 768; py++)
    for (int px = 0; px < 1024; px++) {
      Rgb p = piksel(b, px, py);
      if (p.r + p.g + p.b == 0) continue;
      (px >= LEWO && px <= PRAWO && py >= GORA && py <= DOL ? w_srodku : poza)++;
    }
  EXPECT_EQ(poza, 0);
  EXPECT_GT(w_srodku, 1000);
  al_set_target_bitmap(ekran);
  al_destroy_bitmap(b);
}

TEST(InfoTeksty, EveryLineFitsThePanel) {
  ASSERT_TRUE(przygotuj_allegro());
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    SCOPED_TRACE(kod_jezyka(Jezyk(j)));
    jezyk = Jezyk(j);
    linie_mieszcza_sie_w_panelu();
  }
  jezyk = PL;
}
