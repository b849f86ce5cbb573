// The players list: the names rule, the file's lines read and written, a
// damaged or foreign list left alone, and each player's folder: the first
// player taking the files at the top (also two copies at once), a removed
// player's folder moved aside, files left at the top merged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "lib/pliki.h"
#include "storage/gracze.h"
#include "storage/historia_wynikow.h"

namespace fs = std::filesystem;

static Gracz g(const std::string &id, const std::string &imie) { return {id, imie, "Polska", "2026-12-01", ""}; }

TEST(Imiona, Rule) {
  const std::vector<Gracz> sa = {g("1", "Ala"), g("2", "Łukasz"), g("3", "Żaneta Ćwik")};
  struct {
    std::string imie;
    Imie wynik;
  } przypadki[] = {
      {"Ola", IMIE_DOBRE},
      {"  Ola  ", IMIE_DOBRE},                // the spaces around do not count
      {"Źdźbło Óśćń", IMIE_DOBRE},            // Polish letters
      {"Тарас", IMIE_DOBRE},                  // and others
      {"a", IMIE_DOBRE},
      {"abcdefghijklmnopqrst", IMIE_DOBRE},   // 20 characters
      {"ąęćłńóśźżąęćłńóśźżąę", IMIE_DOBRE},   // 20 characters of two bytes
      {"abcdefghijklmnopqrstu", IMIE_ZA_DLUGIE},
      {"ąęćłńóśźżąęćłńóśźżąęć", IMIE_ZA_DLUGIE},
      {"", IMIE_PUSTE},
      {"    ", IMIE_PUSTE},                   // only spaces
      {"Ala\tKot", IMIE_ZLE_ZNAKI},           // control characters
      {"Ala\nKot", IMIE_ZLE_ZNAKI},
      {"Ala\x7f", IMIE_ZLE_ZNAKI},
      {"Ala\xc2\x85", IMIE_ZLE_ZNAKI},        // a C1 control
      {"Ala\xff", IMIE_ZLE_ZNAKI},            // not UTF-8
      {"\xc5", IMIE_ZLE_ZNAKI},               // cut short
      {"\xc0\xa0", IMIE_ZLE_ZNAKI},           // overlong
      {"ala", IMIE_ZAJETE},                   // another's name, ignoring case
      {"ŁUKASZ", IMIE_ZAJETE},                // Polish capitals too
      {"łukasz", IMIE_ZAJETE},
      {" żaneta ĆWIK ", IMIE_ZAJETE},
      {"Lukasz", IMIE_DOBRE},                 // a different letter
  };
  for (const auto &p : przypadki) EXPECT_EQ(sprawdz_imie(p.imie, sa), p.wynik) << "'" << p.imie << "'";
  // A rename keeps one's own name, in another case too.
  EXPECT_EQ(sprawdz_imie("ALA", sa, "1"), IMIE_DOBRE);
  EXPECT_EQ(sprawdz_imie("ALA", sa, "2"), IMIE_ZAJETE);
  EXPECT_EQ(male_litery("ĄĆĘŁŃÓŚŹŻ ABC Ÿ Ґ"), "ąćęłńóśźż abc ÿ ґ");
}

TEST(ListaGraczy, LinesReadAndWritten) {
  const std::string h = "trezalia-gracze\t1\n";
  const std::string a = "1\tAla\tPolska\t2026-12-01\t2026-12-10 10:00:00\n";
  const std::string b = "2\tŁukasz Żółć\t-\t2026-12-02\t-\n";
  struct {
    const char *opis;
    std::string tekst;
    bool nasz;
    size_t graczy;
    int zlych;
  } przypadki[] = {
      {"two players", h + a + b, true, 2, 0},
      {"BOM and CR LF", "\xEF\xBB\xBF" "trezalia-gracze\t1\r\n1\tAla\tPolska\t2026-12-01\t-\r\n", true, 1, 0},
      {"no players", h, true, 0, 0},
      {"an empty line", h + "\n" + a, true, 1, 0},
      {"a later version", "trezalia-gracze\t2\n" + a, false, 0, 0},
      {"not ours", "imie;nazwisko\n" + a, false, 0, 0},
      {"a field missing", h + a + "2\tOla\t-\t2026-12-02\n", true, 1, 1},
      {"a bad date", h + a + "2\tOla\t-\t2026-13-02\t-\n", true, 1, 1},
      {"a bad id", h + a + "x\tOla\t-\t2026-12-02\t-\n" + "02\tEla\t-\t2026-12-02\t-\n", true, 1, 2},
      {"an id twice", h + a + "1\tOla\t-\t2026-12-02\t-\n", true, 1, 1},
      {"a name twice", h + a + "2\tALA\t-\t2026-12-02\t-\n", true, 1, 1},
      {"a name too long", h + "1\tabcdefghijklmnopqrstu\t-\t2026-12-02\t-\n", true, 0, 1},
      {"spaces around a name", h + "1\t Ola\t-\t2026-12-02\t-\n", true, 0, 1},
      {"a bad time", h + "1\tOla\t-\t2026-12-02\t2026-12-02 25:00:00\n", true, 0, 1},
  };
  for (const auto &p : przypadki) {
    std::vector<Gracz> v;
    int zlych = -1;
    EXPECT_EQ(z_tekstu_graczy(p.tekst, v, zlych), p.nasz) << p.opis;
    if (!p.nasz) continue;
    EXPECT_EQ(v.size(), p.graczy) << p.opis;
    EXPECT_EQ(zlych, p.zlych) << p.opis;
  }
  std::vector<Gracz> v;
  int zlych;
  ASSERT_TRUE(z_tekstu_graczy(h + a + b, v, zlych));
  EXPECT_EQ(v[1].imie, "Łukasz Żółć");
  EXPECT_EQ(v[1].godlo, "");
  EXPECT_EQ(v[1].ostatnio, "");
  EXPECT_EQ(tekst_graczy(v), h + a + b) << "written back as read";
  EXPECT_EQ(nowe_id(v), "3");
  EXPECT_EQ(ostatni_gracz(v), 0);
  v[1].ostatnio = "2026-12-11 09:00:00";
  EXPECT_EQ(ostatni_gracz(v), 1);
  EXPECT_EQ(gracz_o_imieniu(v, "łukasz żółć"), 1);
  EXPECT_EQ(gracz_o_imieniu(v, "Ola"), -1);
  // At most 40 players: the 41st line is not taken.
  std::string duzo = h;
  for (int i = 1; i <= 41; i++) duzo += std::to_string(i) + "\tG" + std::to_string(i) + "\t-\t2026-12-01\t-\n";
  ASSERT_TRUE(z_tekstu_graczy(duzo, v, zlych));
  EXPECT_EQ(v.size(), 40u);
  EXPECT_EQ(zlych, 1);
}

class GraczeNaDysku : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override { dir = folder_testu("trezalia-gracze"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string dane() const { return (dir / "trezalia").string(); }
  void pisz(const std::string &nazwa, const std::string &t) {
    fs::create_directories(fs::path(dane() / fs::path(nazwa)).parent_path());
    std::ofstream(fs::path(dane()) / nazwa, std::ios::binary) << t;
  }
  std::string czytaj(const std::string &nazwa) { return czytaj_plik(fs::path(dane()) / nazwa); }
  Zmiana dodaj(const std::string &imie, Gracz *wynik = nullptr) {
    Gracz n;
    n.imie = imie;
    n.godlo = "Czad";
    Imie i;
    std::string uwaga;
    Zmiana z = dodaj_gracza(dane(), n, i, uwaga);
    EXPECT_EQ(uwaga, "") << imie;
    if (wynik) *wynik = n;
    return z;
  }
};

static const std::string PAMIEC = "trezalia-pamiec\t1\nCzad\t2\t2026-12-15\t2\t0\t2026-12-13\n";
static const std::string WYNIKI = "trezalia-wyniki\t1\n2026-12-03 10:00:00\tquiz\t47\t3\tcelujący\n";

TEST_F(GraczeNaDysku, FirstPlayerTakesTheTopFiles) {
  pisz("pamiec.tsv", PAMIEC);
  pisz("wyniki.tsv", WYNIKI);
  Gracz a, b;
  ASSERT_EQ(dodaj("  Ala ", &a), ZMIANA_ZROBIONA);
  EXPECT_EQ(a.id, "1");
  EXPECT_EQ(a.imie, "Ala");
  EXPECT_EQ(czytaj("gracze/1/pamiec.tsv"), PAMIEC);
  EXPECT_EQ(czytaj("gracze/1/wyniki.tsv"), WYNIKI);
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "pamiec.tsv"));
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "wyniki.tsv"));
  // The second player starts with nothing; a name taken is refused.
  ASSERT_EQ(dodaj("Ola", &b), ZMIANA_ZROBIONA);
  EXPECT_EQ(b.id, "2");
  EXPECT_TRUE(fs::is_directory(fs::path(dane()) / "gracze/2"));
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "gracze/2/pamiec.tsv"));
  EXPECT_EQ(dodaj("ALA"), ZMIANA_ZLE_IMIE);
  const ListaGraczy l = wczytaj_graczy(dane());
  ASSERT_EQ(l.gracze.size(), 2u);
  EXPECT_TRUE(l.zapisywalna);
  EXPECT_EQ(l.gracze[0].godlo, "Czad");
}

TEST_F(GraczeNaDysku, TwoCopiesNameTheFirstPlayerAtOnce) {
  pisz("pamiec.tsv", PAMIEC);
  pisz("wyniki.tsv", WYNIKI);
  Zmiana za, zb;
  Gracz a, b;
  std::thread t1([&] { za = dodaj("Ala", &a); });
  std::thread t2([&] { zb = dodaj("Ola", &b); });
  t1.join();
  t2.join();
  ASSERT_EQ(za, ZMIANA_ZROBIONA);
  ASSERT_EQ(zb, ZMIANA_ZROBIONA);
  EXPECT_NE(a.id, b.id);
  const ListaGraczy l = wczytaj_graczy(dane());
  ASSERT_EQ(l.gracze.size(), 2u);
  // The first on the list has the files, whole; nothing is at the top.
  const std::string pierwszy = "gracze/" + l.gracze[0].id + "/";
  EXPECT_EQ(czytaj(pierwszy + "pamiec.tsv"), PAMIEC);
  EXPECT_EQ(czytaj(pierwszy + "wyniki.tsv"), WYNIKI);
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "pamiec.tsv"));
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "wyniki.tsv"));
}

TEST_F(GraczeNaDysku, FilesLeftAtTheTopMerged) {
  ASSERT_EQ(dodaj("Ala"), ZMIANA_ZROBIONA);
  pisz("gracze/1/pamiec.tsv", PAMIEC);
  pisz("gracze/1/wyniki.tsv", WYNIKI);
  // A copy of the game that played on without a player: a later card for
  // Czad, a new flag, a line not understood, its result and one both have.
  pisz("pamiec.tsv",
       "trezalia-pamiec\t1\nCzad\t0\t2026-12-14\t2\t1\t2026-12-14\nPeru\t1\t2026-12-15\t1\t0\t2026-12-14\nzepsuta\n");
  pisz("wyniki.tsv", WYNIKI + "2026-12-14 10:00:00\tquiz\t40\t10\tdobry\n");
  std::string uwaga;
  ASSERT_TRUE(przygarnij_pliki(dane(), dane() + "/gracze/1", uwaga)) << uwaga;
  EXPECT_EQ(czytaj("gracze/1/pamiec.tsv"),
            "trezalia-pamiec\t2\nCzad\t0\t2026-12-14\t2\t1\t2026-12-14\nPeru\t1\t2026-12-15\t1\t0\t2026-12-14\nzepsuta\n");
  EXPECT_EQ(czytaj("gracze/1/wyniki.tsv"), WYNIKI + "2026-12-14 10:00:00\tquiz\t40\t10\tdobry\n")
      << "each result once";
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "pamiec.tsv"));
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "wyniki.tsv"));
  // A foreign file at the top stays there.
  pisz("pamiec.tsv", "my notes\n");
  EXPECT_FALSE(przygarnij_pliki(dane(), dane() + "/gracze/1", uwaga));
  EXPECT_EQ(czytaj("pamiec.tsv"), "my notes\n");
}

TEST_F(GraczeNaDysku, RenamedEmblemAndRemovedAside) {
  Gracz a, b;
  ASSERT_EQ(dodaj("Ala", &a), ZMIANA_ZROBIONA);
  ASSERT_EQ(dodaj("Ola", &b), ZMIANA_ZROBIONA);
  pisz("gracze/2/pamiec.tsv", PAMIEC);
  Gracz z = b;
  z.imie = "ala";
  Imie i;
  std::string uwaga;
  EXPECT_EQ(zmien_gracza(dane(), z, i, uwaga), ZMIANA_ZLE_IMIE);
  EXPECT_EQ(i, IMIE_ZAJETE);
  z.imie = "Olga";
  z.godlo = "Peru";
  EXPECT_EQ(zmien_gracza(dane(), z, i, uwaga), ZMIANA_ZROBIONA);
  ListaGraczy l = wczytaj_graczy(dane());
  EXPECT_EQ(l.gracze[1].imie, "Olga");
  EXPECT_EQ(l.gracze[1].godlo, "Peru");
  EXPECT_EQ(usun_gracza(dane(), "2", uwaga), ZMIANA_ZROBIONA) << uwaga;
  EXPECT_EQ(czytaj("usunieci/2/pamiec.tsv"), PAMIEC) << "moved aside, never deleted";
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "gracze/2"));
  l = wczytaj_graczy(dane());
  ASSERT_EQ(l.gracze.size(), 1u);
  // A new player never takes a removed one's id.
  Gracz c;
  ASSERT_EQ(dodaj("Ewa", &c), ZMIANA_ZROBIONA);
  EXPECT_EQ(c.id, "3");
  EXPECT_EQ(usun_gracza(dane(), "7", uwaga), ZMIANA_NIE_MA);
}

// A removed player's folder keeps the name, emblem and days; "Przywróć"
// brings the player back with the files, under the old id when it is free.
// A name taken meanwhile is refused and the folder stays aside; a folder
// removed before names were kept comes back under the name given.
TEST_F(GraczeNaDysku, RemovedPlayerBroughtBack) {
  Gracz a, b;
  ASSERT_EQ(dodaj("Ala", &a), ZMIANA_ZROBIONA);
  ASSERT_EQ(dodaj("Ola", &b), ZMIANA_ZROBIONA);
  pisz("gracze/2/pamiec.tsv", PAMIEC);
  std::string uwaga;
  ASSERT_EQ(usun_gracza(dane(), "2", uwaga), ZMIANA_ZROBIONA) << uwaga;
  std::vector<Usuniety> u = usunieci_gracze(dane());
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].folder, "2");
  EXPECT_EQ(linia_gracza(u[0].gracz), linia_gracza(b)) << "the player's line kept with the folder";

  Gracz c;
  ASSERT_EQ(dodaj("OLA", &c), ZMIANA_ZROBIONA);
  Imie i = IMIE_DOBRE;
  EXPECT_EQ(przywroc_gracza(dane(), "2", "", i, uwaga), ZMIANA_ZLE_IMIE);
  EXPECT_EQ(i, IMIE_ZAJETE);
  EXPECT_EQ(czytaj("usunieci/2/pamiec.tsv"), PAMIEC) << "refused: left aside";
  ASSERT_EQ(usun_gracza(dane(), c.id, uwaga), ZMIANA_ZROBIONA);

  EXPECT_EQ(przywroc_gracza(dane(), "2", "", i, uwaga), ZMIANA_ZROBIONA) << uwaga;
  ListaGraczy l = wczytaj_graczy(dane());
  ASSERT_EQ(l.gracze.size(), 2u);
  EXPECT_EQ(linia_gracza(l.gracze[1]), linia_gracza(b));
  EXPECT_EQ(czytaj("gracze/2/pamiec.tsv"), PAMIEC);
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "gracze/2" / PLIK_USUNIETEGO));
  EXPECT_FALSE(fs::exists(fs::path(dane()) / "usunieci/2"));
  EXPECT_EQ(przywroc_gracza(dane(), "2", "", i, uwaga), ZMIANA_NIE_MA);

  // Removed before names were kept: only its files tell it is a player's.
  pisz("usunieci/9/wyniki.tsv", WYNIKI);
  pisz("usunieci/notatki/x.txt", "x");
  u = usunieci_gracze(dane());
  ASSERT_EQ(u.size(), 2u) << "the new Ola and folder 9";
  const Usuniety &stary = u[0].folder == "9" ? u[0] : u[1];
  EXPECT_EQ(stary.gracz.imie, "");
  EXPECT_EQ(przywroc_gracza(dane(), "9", "Gracz 9", i, uwaga), ZMIANA_ZROBIONA) << uwaga;
  l = wczytaj_graczy(dane());
  ASSERT_EQ(l.gracze.size(), 3u);
  EXPECT_EQ(l.gracze[2].imie, "Gracz 9");
  EXPECT_EQ(l.gracze[2].id, "9");
  EXPECT_EQ(czytaj("gracze/9/wyniki.tsv"), WYNIKI);
}

TEST_F(GraczeNaDysku, DamagedListLeftAlone) {
  const std::string zly = "trezalia-gracze\t1\n1\tAla\tPolska\t2026-12-01\t-\nto nie gracz\n";
  for (const std::string &t : {zly, std::string("trezalia-gracze\t2\n1\tAla\t-\t2026-12-01\t-\n")}) {
    pisz("gracze.tsv", t);
    const ListaGraczy l = wczytaj_graczy(dane());
    EXPECT_FALSE(l.zapisywalna);
    EXPECT_NE(l.uwaga.find("gracze.tsv"), std::string::npos) << l.uwaga;
    Gracz n;
    n.imie = "Ola";
    Imie i;
    std::string uwaga;
    EXPECT_EQ(dodaj_gracza(dane(), n, i, uwaga), ZMIANA_BLAD);
    EXPECT_EQ(zagral(dane(), "1", "2026-12-13 10:00:00", uwaga), ZMIANA_BLAD);
    EXPECT_EQ(czytaj("gracze.tsv"), t) << "not overwritten";
  }
  EXPECT_EQ(wczytaj_graczy(dane()).gracze.size(), 0u) << "a later version shows none";
  EXPECT_TRUE(wczytaj_graczy(dane()).nieczytelna);
  pisz("gracze.tsv", zly);
  EXPECT_EQ(wczytaj_graczy(dane()).gracze.size(), 1u) << "the players it can read";
  EXPECT_FALSE(wczytaj_graczy(dane()).nieczytelna);
  pisz("gracze.tsv", "trezalia-gracze\t1\nto nie gracz\n");
  EXPECT_TRUE(wczytaj_graczy(dane()).nieczytelna) << "no line taken";
}
