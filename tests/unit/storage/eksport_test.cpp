// A player's progress carried as one file: written and read back, a file
// damaged, of a later version or not ours refused whole, and loading into
// a fresh folder (the same cards) or into a player who has played since
// (per flag the card seen last, each result once).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/pliki.h"
#include "storage/eksport.h"
#include "storage/historia_wynikow.h"

namespace fs = std::filesystem;

static const std::string PAMIEC =
    "trezalia-pamiec\t2\nCzad\t0\t2026-12-13\t1\t3\t2026-12-12\tRumunia=2\nPolska\t3\t2026-12-20\t3\t0\t2026-12-12\n";
static const std::string WYNIKI = "trezalia-wyniki\t1\n2026-12-03 10:00:00\tquiz\t47\t3\tcelujący\n";

TEST(Eksport, WrittenAndReadBackDamagedRefused) {
  const Przenosiny p{"Ala Źdźbło", "Polska", PAMIEC, WYNIKI};
  const std::string t = tekst_eksportu(p);
  EXPECT_EQ(0u, t.find("trezalia-postepy\t1\nimie\tAla Źdźbło\ngodlo\tPolska\npamiec\t3\n")) << t;
  Przenosiny q;
  std::string uwaga;
  ASSERT_TRUE(z_tekstu_eksportu(t, q, uwaga)) << uwaga;
  EXPECT_EQ(q.imie, p.imie);
  EXPECT_EQ(q.godlo, p.godlo);
  EXPECT_EQ(q.pamiec, PAMIEC);
  EXPECT_EQ(q.wyniki, WYNIKI);
  std::string crlf;
  for (char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(z_tekstu_eksportu("\xEF\xBB\xBF" + crlf, q, uwaga)) << "as a Windows editor saves it";
  const size_t koniec = t.rfind("koniec");
  struct {
    const char *opis;
    std::string tekst;
    const char *slowo;
    Odmowa powod;  // what the screen says
  } zle[] = {
      {"cut short", t.substr(0, t.size() / 2), "damaged", ODMOWA_USZKODZONY},
      {"no end", t.substr(0, koniec), "damaged", ODMOWA_USZKODZONY},
      {"a line more", t.substr(0, koniec) + "x\nkoniec\n", "damaged", ODMOWA_USZKODZONY},
      {"a later version", "trezalia-postepy\t2\n" + t.substr(t.find('\n') + 1), "later", ODMOWA_POZNIEJSZY},
      {"not ours", "PK\x03\x04 zip", "not a progress file", ODMOWA_NIE_NASZ},
      {"empty", "", "not a progress file", ODMOWA_NIE_NASZ},
      {"a later memory", tekst_eksportu({"Ala", "", "trezalia-pamiec\t9\n", ""}), "memory", ODMOWA_POZNIEJSZY},
      {"a foreign memory", tekst_eksportu({"Ala", "", "Polska;3\n", ""}), "memory", ODMOWA_USZKODZONY},
      {"later results", tekst_eksportu({"Ala", "", "", "trezalia-wyniki\t7\n"}), "results", ODMOWA_POZNIEJSZY},
      {"no name", tekst_eksportu({"  ", "", PAMIEC, ""}), "name", ODMOWA_USZKODZONY},
  };
  for (const auto &z : zle) {
    uwaga.clear();
    Odmowa powod = ODMOWA_BLAD;
    EXPECT_FALSE(z_tekstu_eksportu(z.tekst, q, uwaga, &powod)) << z.opis;
    EXPECT_NE(uwaga.find(z.slowo), std::string::npos) << z.opis << ": " << uwaga;
    EXPECT_EQ(powod, z.powod) << z.opis;
  }
  EXPECT_EQ(nazwa_eksportu(" Ala/Ola: \"A\" "), "Ala_Ola_ _A_.trezalia");
}

class EksportNaDysku : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override { dir = folder_testu("trezalia-eksport"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string dane(const char *k) const { return (dir / k / "trezalia").string(); }
  void pisz(const fs::path &p, const std::string &t) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << t;
  }
};

TEST_F(EksportNaDysku, IntoAFreshFolderTheSameCards) {
  Gracz a;
  a.imie = "Ala";
  a.godlo = "Polska";
  Imie i;
  std::string uwaga;
  ASSERT_EQ(dodaj_gracza(dane("tablet"), a, i, uwaga), ZMIANA_ZROBIONA);
  const std::string folder = folder_gracza_w(dane("tablet"), a.id);
  pisz(fs::path(folder) / PLIK_PAMIECI, PAMIEC);
  pisz(fs::path(folder) / PLIK_WYNIKOW, WYNIKI);
  const std::string plik = (dir / nazwa_eksportu(a.imie)).string();
  ASSERT_TRUE(zapisz_postepy(a, folder, plik, uwaga)) << uwaga;
  std::string kto;
  ASSERT_TRUE(wczytaj_postepy(plik, dane("nauczyciel"), kto, uwaga)) << uwaga;
  EXPECT_EQ(kto, "Ala");
  const ListaGraczy l = wczytaj_graczy(dane("nauczyciel"));
  ASSERT_EQ(l.gracze.size(), 1u);
  EXPECT_EQ(l.gracze[0].godlo, "Polska");
  const std::string u = folder_gracza_w(dane("nauczyciel"), l.gracze[0].id);
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_PAMIECI), PAMIEC);
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_WYNIKOW), WYNIKI);
  // Loaded again: nothing doubles.
  ASSERT_TRUE(wczytaj_postepy(plik, dane("nauczyciel"), kto, uwaga)) << uwaga;
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_PAMIECI), PAMIEC);
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_WYNIKOW), WYNIKI);
}

TEST_F(EksportNaDysku, MergedIntoAPlayerWhoPlayedSince) {
  Gracz a;
  a.imie = "Ala";
  Imie i;
  std::string uwaga;
  ASSERT_EQ(dodaj_gracza(dane("pc"), a, i, uwaga), ZMIANA_ZROBIONA);
  const std::string folder = folder_gracza_w(dane("pc"), a.id);
  // Czad answered later here; Peru only here; Polska only in the file.
  pisz(fs::path(folder) / PLIK_PAMIECI,
       "trezalia-pamiec\t2\nCzad\t1\t2026-12-15\t2\t3\t2026-12-14\nPeru\t0\t2026-12-14\t0\t1\t2026-12-14\n");
  pisz(fs::path(folder) / PLIK_WYNIKOW, WYNIKI + "2026-12-14 10:00:00\ttest\t100\t40\tdobry\t1/1\t1/1\t1/1\t1/1\t1/1\t95/35\n");
  const fs::path plik = dir / "ala.trezalia";
  pisz(plik, tekst_eksportu({"ALA", "", PAMIEC, WYNIKI + "2026-12-12 09:00:00\tquiz\t30\t20\tdostateczny\n"}));
  std::string kto;
  ASSERT_TRUE(wczytaj_postepy(plik.string(), dane("pc"), kto, uwaga)) << uwaga;
  EXPECT_EQ(kto, "Ala");
  EXPECT_EQ(czytaj_plik(fs::path(folder) / PLIK_PAMIECI),
            "trezalia-pamiec\t2\nCzad\t1\t2026-12-15\t2\t3\t2026-12-14\nPeru\t0\t2026-12-14\t0\t1\t2026-12-14\n"
            "Polska\t3\t2026-12-20\t3\t0\t2026-12-12\n");
  std::vector<Wynik> w;
  ASSERT_TRUE(wczytaj_wyniki(folder + "/" + PLIK_WYNIKOW, w, uwaga));
  EXPECT_EQ(w.size(), 3u) << "the results both had, once";
  EXPECT_EQ(wczytaj_graczy(dane("pc")).gracze.size(), 1u);
  // A damaged file: nothing merged, nothing changed.
  const std::string przed = czytaj_plik(fs::path(folder) / PLIK_PAMIECI);
  pisz(plik, tekst_eksportu({"Ola", "", PAMIEC, ""}).substr(0, 60));
  Odmowa powod = ODMOWA_BLAD;
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("pc"), kto, uwaga, &powod));
  EXPECT_NE(uwaga.find("nothing loaded"), std::string::npos) << uwaga;
  EXPECT_EQ(powod, ODMOWA_USZKODZONY);
  EXPECT_FALSE(wczytaj_postepy((dir / "nie-ma.trezalia").string(), dane("pc"), kto, uwaga, &powod));
  EXPECT_EQ(powod, ODMOWA_BLAD) << "a file not there: the note says why";
  EXPECT_EQ(czytaj_plik(fs::path(folder) / PLIK_PAMIECI), przed);
  EXPECT_EQ(wczytaj_graczy(dane("pc")).gracze.size(), 1u);
}
