// The languages' tables, the choice of a language and the glyphs the fonts
// must have for every text and name.
#include <gtest/gtest.h>

#include <allegro5/allegro_ttf.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "jezyk/jezyk.h"
#include "lib/srodowisko.h"

namespace fs = std::filesystem;

static std::string plik(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The printf conversions of a text, in order ("%d", "%.1f").
static std::vector<std::string> konwersje(const std::string &t) {
  std::vector<std::string> k;
  std::regex r("%[-0-9.]*[a-z%]");
  for (auto it = std::sregex_iterator(t.begin(), t.end(), r); it != std::sregex_iterator(); ++it) k.push_back(it->str());
  return k;
}

TEST(Jezyki, EveryTableHoldsEveryKeyOnceWithTheSameNumbers) {
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    SCOPED_TRACE(kod_jezyka(Jezyk(j)));
    int ile = 0;
    const WpisTekstu *w = tabela(Jezyk(j), ile);
    std::vector<int> razy(ILE_TEKSTOW, 0);
    for (int i = 0; i < ile; i++) {
      razy[w[i].klucz]++;
      ASSERT_NE(w[i].tekst, nullptr);
      EXPECT_STRNE(w[i].tekst, "") << "key " << w[i].klucz;
      // The same numbers in the same order as the Polish text: a format
      // that asks for another would read memory that is not there.
      EXPECT_EQ(konwersje(w[i].tekst), konwersje(tekst(w[i].klucz, PL))) << w[i].tekst;
    }
    for (int k = 0; k < ILE_TEKSTOW; k++) EXPECT_EQ(razy[k], 1) << "key " << k;
  }
}

TEST(Jezyki, SystemSettingPicksTheFirstOfOursElsePolish) {
  const struct {
    const char *lista;
    Jezyk jezyk;
  } przypadki[] = {
      {"uk_UA.UTF-8", UK},          {"en_GB.UTF-8", EN},   {"pl_PL.UTF-8", PL},    {"de_DE.UTF-8", PL},
      {"", PL},                     {"C.UTF-8", PL},       {"de:uk:en", UK},       {"en-GB,pl", EN},
      {"fr-FR,en-US,en", EN},       {"uk", UK},            {"UK-ua", UK},          {"sr_RS@latin:en", EN},
      {"ru_RU.UTF-8:uk_UA", UK},    {"enx", PL},           {"pl-PL,uk", PL},
  };
  for (const auto &p : przypadki) EXPECT_EQ(jezyk_z_ustawien(p.lista), p.jezyk) << p.lista;
}

// Which choice wins: the command line's, the player's own, the computer's,
// the system's; a code not ours, or none, passes to the next.
TEST(Jezyki, CommandLineThenThePlayersThenTheComputersThenTheSystems) {
  const struct {
    const char *polecenie, *gracza, *komputera, *systemu;
    Jezyk jezyk;
  } przypadki[] = {
      {"en", "uk", "pl", "pl_PL", EN},  // the command line outweighs all that is kept
      {"", "uk", "en", "en_US", UK},    // the player's own before the computer's
      {"", "", "en", "uk_UA", EN},      // a player with no choice: the computer's
      {"", "pl", "en", "uk_UA", PL},    // Polish chosen is a choice too
      {"", "xx", "uk", "en_US", UK},    // a player's file not ours counts as none
      {"", "", "", "en_US", EN},        // nothing kept: the system's
      {"", "", "xx", "uk_UA", UK},
      {"", "", "", "de_DE", PL},        // a system language the game has not
      {"de", "", "", "en_US", EN},      // (the command line refuses "de" before this)
  };
  for (const auto &p : przypadki)
    EXPECT_EQ(wybierz_jezyk(p.polecenie, p.gracza, p.komputera, p.systemu), p.jezyk)
        << p.polecenie << "|" << p.gracza << "|" << p.komputera << "|" << p.systemu;
  EXPECT_EQ(jezyk_z_kodu("de"), -1);
  for (int j = 0; j < ILE_JEZYKOW; j++) EXPECT_EQ(jezyk_z_kodu(kod_jezyka(Jezyk(j))), j);
}

// The Polish names under the others: the player's "tak" or "nie", else the
// computer's, else off.
TEST(Jezyki, PolishNamesThePlayersChoiceThenTheComputersElseOff) {
  const struct {
    const char *gracza, *komputera;
    bool tak;
  } przypadki[] = {
      {"tak", "nie", true}, {"nie", "tak", false}, {"", "tak", true}, {"", "nie", false},
      {"", "", false},      {"xx", "tak", true},   {"TAK", "", false},
  };
  for (const auto &p : przypadki)
    EXPECT_EQ(wybierz_nazwy_polskie(p.gracza, p.komputera), p.tak) << p.gracza << "|" << p.komputera;
}

TEST(Jezyki, CountedWordsFollowEachLanguagesRules) {
  const struct {
    Jezyk j;
    int n;
    const char *slowo;
  } przypadki[] = {
      {PL, 1, "flaga"},  {PL, 2, "flagi"},     {PL, 5, "flag"},      {PL, 12, "flag"},     {PL, 22, "flagi"},
      {PL, 21, "flag"},  {UK, 1, "прапор"},    {UK, 21, "прапор"},   {UK, 11, "прапорів"}, {UK, 3, "прапори"},
      {UK, 14, "прапорів"}, {UK, 0, "прапорів"}, {EN, 1, "flag"},    {EN, 2, "flags"},     {EN, 0, "flags"},
  };
  for (const auto &p : przypadki) {
    jezyk = p.j;
    EXPECT_STREQ(odmiana_jezyka(p.n, T_FLAGA_1, T_FLAGA_KILKA, T_FLAGA_WIELE), p.slowo) << p.n;
  }
  jezyk = PL;
}

// Codepoints of a UTF-8 text.
static std::vector<int> znaki(const std::string &s) {
  std::vector<int> z;
  ALLEGRO_USTR_INFO info;
  const ALLEGRO_USTR *u = al_ref_cstr(&info, s.c_str());
  int pos = 0, c;
  while ((c = al_ustr_get_next(u, &pos)) >= 0) z.push_back(c);
  return z;
}

// A glyph's box and advance: the missing-glyph box has its own.
struct Ksztalt {
  int x, y, w, h, a;
  bool operator==(const Ksztalt &k) const { return x == k.x && y == k.y && w == k.w && h == k.h && a == k.a; }
};
static Ksztalt ksztalt(ALLEGRO_FONT *f, int c) {
  Ksztalt k{};
  al_get_glyph_dimensions(f, c, &k.x, &k.y, &k.w, &k.h);
  k.a = al_get_glyph_advance(f, c, ALLEGRO_NO_KERNING);
  return k;
}

// Codepoints the font (with its fallback) draws as the missing-glyph box.
static std::string brakujace(ALLEGRO_FONT *f, const std::string &s) {
  const Ksztalt brak = ksztalt(f, 0xE000);  // a private-use codepoint no font here has
  std::string wynik;
  for (int c : znaki(s))
    if (c != ' ' && ksztalt(f, c) == brak) wynik += " U+" + std::to_string(c);
  return wynik;
}

TEST(Jezyki, EveryTextAndNameHasItsGlyphsInEveryFont) {
  ASSERT_TRUE(przygotuj_allegro());
  ALLEGRO_FONT *szeryf = al_load_ttf_font("media/palab.ttf", 30, 0), *zapas = al_load_ttf_font("media/szeryf.ttf", 30, 0);
  ASSERT_TRUE(szeryf && zapas);
  al_set_fallback_font(szeryf, zapas);
  // The check sees a missing glyph: the serif alone has no Cyrillic.
  ALLEGRO_FONT *sam = al_load_ttf_font("media/palab.ttf", 30, 0);
  EXPECT_NE(brakujace(sam, "Європа"), "");
  al_destroy_font(sam);

  for (int j = 0; j < ILE_JEZYKOW; j++) {
    std::vector<std::string> teksty;
    int ile = 0;
    const WpisTekstu *w = tabela(Jezyk(j), ile);
    for (int i = 0; i < ile; i++) teksty.push_back(w[i].tekst);
    if (j != PL) {
      std::istringstream l(plik(std::string("media/nazwy_") + kod_jezyka(Jezyk(j)) + ".txt"));
      std::string linia;
      int nazw = 0;
      while (std::getline(l, linia)) teksty.push_back(linia.substr(linia.find('\t') + 1)), nazw++;
      EXPECT_EQ(nazw, 200) << kod_jezyka(Jezyk(j));
    }
    for (const std::string &t : teksty)
      for (ALLEGRO_FONT *f : {f10, f20, szeryf}) EXPECT_EQ(brakujace(f, t), "") << kod_jezyka(Jezyk(j)) << ": " << t;
  }
  al_destroy_font(szeryf);
  al_destroy_font(zapas);
}

// No text for the player left in the code: a string drawn straight from a
// literal holds no letters but the game's name.
TEST(Jezyki, NoDrawnTextLeftInTheCode) {
  std::regex rys("al_draw_textf?\\([^;]*?\"((?:[^\"\\\\]|\\\\.)*)\"");
  std::regex format("%[-0-9.]*[a-z]");
  std::regex litera("[A-Za-z\\x80-\\xff]");
  int plikow = 0;
  for (const auto &e : fs::recursive_directory_iterator("src")) {
    if (e.path().extension() != ".cpp" || e.path().parent_path().filename() == "jezyk") continue;
    plikow++;
    const std::string s = plik(e.path());
    for (auto it = std::sregex_iterator(s.begin(), s.end(), rys); it != std::sregex_iterator(); ++it) {
      std::string t = std::regex_replace((*it)[1].str(), format, "");
      if (t.find("Trezalia") != std::string::npos) continue;
      EXPECT_FALSE(std::regex_search(t, litera)) << e.path() << ": \"" << (*it)[1] << "\"";
    }
  }
  EXPECT_GT(plikow, 20);
}

// The browser's page and its script hold no words of their own either: each
// comes from the tables' T_WWW_* keys (tools/web/strona.py fills the page),
// and each key they ask for is there.
TEST(Jezyki, NoPageTextLeftInTheBrowsersFiles) {
  const std::string tabela = plik("src/jezyk/teksty_pl.h");
  auto jest_klucz = [&](const std::string &k) {
    std::string duze;
    for (char c : k) duze += (char)std::toupper((unsigned char)c);
    return tabela.find("{T_WWW_" + duze + ", ") != std::string::npos;
  };
  std::regex litera("[A-Za-z\\x80-\\xff]");
  std::string strona = plik("tools/web/index.html");
  ASSERT_FALSE(strona.empty());
  for (const char *blok : {"<script[^]*?</script>", "<style[^]*?</style>", "<!--[^]*?-->", "<title>[^<]*</title>"})
    strona = std::regex_replace(strona, std::regex(blok), " ");
  std::smatch m;
  std::string s = strona;
  int kluczy = 0;
  while (std::regex_search(s, m, std::regex("data-t=\"(\\w+)\""))) {
    EXPECT_TRUE(jest_klucz(m[1])) << "index.html: data-t=" << m[1];
    kluczy++;
    s = m.suffix();
  }
  EXPECT_GT(kluczy, 10);
  // What is left between the tags: the game's name alone.
  s = std::regex_replace(strona, std::regex("<[^>]*>"), " ");
  s = std::regex_replace(s, std::regex("Trezalia"), " ");
  EXPECT_FALSE(std::regex_search(s, m, litera)) << "index.html: \"" << s.substr(m.position(), 60) << "\"";

  for (const char *p : {"tools/web/index.html", "src/platform/przegladarka.js"}) {
    s = plik(p);
    ASSERT_FALSE(s.empty()) << p;
    // Every key asked for is in the tables.
    std::string r = s;
    while (std::regex_search(r, m, std::regex("(?:tekst|trezaliaTekst'\\])\\('(\\w+)'\\)"))) {
      EXPECT_TRUE(jest_klucz(m[1])) << p << ": " << m[1];
      r = m.suffix();
    }
    // No words given to the page straight from a literal.
    r = s;
    while (std::regex_search(r, m, std::regex("(?:textContent\\s*=|pokazLinie\\(|pokazKarte\\(|pokazKoniec\\(|'aria-label',)\\s*'([^']*)'"))) {
      EXPECT_TRUE(m[1] == "Trezalia" || !std::regex_search(m[1].str(), litera)) << p << ": '" << m[1] << "'";
      r = m.suffix();
    }
  }
}
