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
  EXPECT_EQ(0u, t.find("trezalia-postepy\t2\nimie\tAla Źdźbło\ngodlo\tPolska\nostatnio\t-\npamiec\t3\n")) << t;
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
      // The memory's count says three cards, the file ends after one.
      {"cut after a card", t.substr(0, t.find('\n', t.find("pamiec\t3\n") + 9) + 1), "damaged", ODMOWA_USZKODZONY},
      {"a later version", "trezalia-postepy\t3\n" + t.substr(t.find('\n') + 1), "later", ODMOWA_POZNIEJSZY},
      {"not ours", "PK\x03\x04 zip", "not a progress file", ODMOWA_NIE_NASZ},
      {"empty", "", "not a progress file", ODMOWA_NIE_NASZ},
      {"a later memory", tekst_eksportu({"Ala", "", "trezalia-pamiec\t9\n", ""}), "memory", ODMOWA_POZNIEJSZY},
      {"a foreign memory", tekst_eksportu({"Ala", "", "Polska;3\n", ""}), "memory", ODMOWA_USZKODZONY},
      {"later results", tekst_eksportu({"Ala", "", "", "trezalia-wyniki\t7\n"}), "results", ODMOWA_POZNIEJSZY},
      {"no name", tekst_eksportu({"  ", "", PAMIEC, ""}), "name", ODMOWA_USZKODZONY},
      {"a card's line damaged", tekst_eksportu({"Ala", "", PAMIEC + "Angola\t1\tXXXX\t1\t0\t2026-12-12\n", ""}),
       "damaged", ODMOWA_USZKODZONY},
      {"a bad last game", tekst_eksportu({"Ala", "", PAMIEC, "", "wczoraj"}), "damaged", ODMOWA_USZKODZONY},
  };
  for (const auto &z : zle) {
    uwaga.clear();
    Odmowa powod = ODMOWA_BLAD;
    EXPECT_FALSE(z_tekstu_eksportu(z.tekst, q, uwaga, &powod)) << z.opis;
    EXPECT_NE(uwaga.find(z.slowo), std::string::npos) << z.opis << ": " << uwaga;
    EXPECT_EQ(powod, z.powod) << z.opis;
  }
  // The name of the file: characters a file name cannot hold, and the
  // names Windows keeps for devices ("Zapisano", and nothing saved).
  const struct {
    const char *imie, *plik;
  } nazwy[] = {
      {" Ala/Ola: \"A\" ", "Ala_Ola_ _A_.trezalia"}, {"CON", "CON_.trezalia"}, {"nul", "nul_.trezalia"},
      {"Com1", "Com1_.trezalia"},  {"LPT9", "LPT9_.trezalia"},  {"aux.ola", "aux.ola_.trezalia"},
      {"PRN ", "PRN_.trezalia"},  {"COM10", "COM10.trezalia"}, {"Conrad", "Conrad.trezalia"},
      {"Ala", "Ala.trezalia"},
  };
  for (const auto &n : nazwy) EXPECT_EQ(nazwa_eksportu(n.imie), n.plik) << n.imie;
  // The last game travels; a file of version 1, without it, still loads.
  ASSERT_TRUE(z_tekstu_eksportu(tekst_eksportu({"Ala", "", PAMIEC, "", "2026-12-12 10:00:00"}), q, uwaga)) << uwaga;
  EXPECT_EQ(q.ostatnio, "2026-12-12 10:00:00");
  const std::string v1 = "trezalia-postepy\t1\nimie\tOla\ngodlo\t-\npamiec\t0\nwyniki\t0\nkoniec\n";
  ASSERT_TRUE(z_tekstu_eksportu(v1, q, uwaga)) << uwaga;
  EXPECT_EQ(q.imie, "Ola");
  EXPECT_EQ(q.ostatnio, "");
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
  std::string plik;
  fs::create_directories(dir);
  ASSERT_TRUE(zapisz_postepy(a, folder, dir.string(), plik, uwaga)) << uwaga;
  EXPECT_EQ(plik, (dir / "Ala.trezalia").string());
  Wczytanie w;
  ASSERT_TRUE(wczytaj_postepy(plik, dane("nauczyciel"), w, uwaga)) << uwaga;
  EXPECT_EQ(w.kto, "Ala");
  EXPECT_TRUE(w.nowy);
  EXPECT_EQ(w.karty, 2);
  EXPECT_EQ(w.wyniki, 1);
  const ListaGraczy l = wczytaj_graczy(dane("nauczyciel"));
  ASSERT_EQ(l.gracze.size(), 1u);
  EXPECT_EQ(l.gracze[0].godlo, "Polska");
  const std::string u = folder_gracza_w(dane("nauczyciel"), l.gracze[0].id);
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_PAMIECI), PAMIEC);
  EXPECT_EQ(czytaj_plik(fs::path(u) / PLIK_WYNIKOW), WYNIKI);
  // Loaded again: the player of that name is asked for, then nothing doubles.
  Odmowa powod = ODMOWA_BLAD;
  EXPECT_FALSE(wczytaj_postepy(plik, dane("nauczyciel"), w, uwaga, &powod));
  EXPECT_EQ(powod, ODMOWA_JEST_GRACZ);
  EXPECT_EQ(w.kto, "Ala");
  // What the file holds, for the question: whose, its cards and results.
  EXPECT_EQ(w.z_pliku, "Ala");
  EXPECT_EQ(w.karty_w_pliku, 2);
  EXPECT_EQ(w.wyniki_w_pliku, 1);
  ASSERT_TRUE(wczytaj_postepy(plik, dane("nauczyciel"), w, uwaga, &powod, "ala")) << uwaga;
  EXPECT_FALSE(w.nowy);
  EXPECT_EQ(w.karty, 0);
  EXPECT_EQ(w.wyniki, 0);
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
  Wczytanie kto;
  ASSERT_TRUE(wczytaj_postepy(plik.string(), dane("pc"), kto, uwaga, nullptr, "Ala")) << uwaga;
  EXPECT_EQ(kto.kto, "Ala");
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

// A line the reader does not understand (a later game's, say) comes in
// once however often the file is loaded; a file of a megabyte of them is
// refused whole, and the player's memory stays readable and saved after.
TEST_F(EksportNaDysku, LinesNotUnderstoodKeptOnceAndWithinTheLimit) {
  const fs::path plik = dir / "Ala.trezalia";
  pisz(plik, tekst_eksportu({"Ala", "", PAMIEC + "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\tx=1\tnowe pole\n", ""}));
  Wczytanie w;
  std::string uwaga;
  for (int i = 0; i < 3; i++)
    ASSERT_TRUE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga, nullptr, "Ala")) << i << uwaga;
  const std::string folder = folder_gracza_w(dane("pc"), wczytaj_graczy(dane("pc")).gracze[0].id);
  const std::string pamiec = czytaj_plik(fs::path(folder) / PLIK_PAMIECI);
  EXPECT_EQ(pamiec, PAMIEC + "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\tx=1\tnowe pole\n") << "kept once";
  std::string duzo;
  for (int i = 0; duzo.size() < LIMIT_PAMIECI; i++) duzo += "linia " + std::to_string(i) + " nie karta\n";
  pisz(plik, tekst_eksportu({"Ala", "", PAMIEC + duzo, ""}));
  Odmowa powod = ODMOWA_BLAD;
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga, &powod, "Ala"));
  EXPECT_EQ(powod, ODMOWA_ZA_DUZY) << uwaga;
  EXPECT_EQ(czytaj_plik(fs::path(folder) / PLIK_PAMIECI), pamiec);
  Pamiec p;
  ASSERT_TRUE(wczytaj_pamiec(folder, p, uwaga)) << uwaga;
  std::vector<Odpowiedz> nowe = {{"Peru", true, 20000, ""}};
  zapisz_odpowiedz(p, nowe[0]);
  EXPECT_TRUE(zapisz_pamiec(folder, p, nowe, uwaga)) << uwaga;
  // A new player of such a file is not made either.
  pisz(plik, tekst_eksportu({"Ewa", "", PAMIEC + duzo, ""}));
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga, &powod));
  EXPECT_EQ(wczytaj_graczy(dane("pc")).gracze.size(), 1u);
}

// A load that fails half way leaves the list and the files as they were: a
// player made for it is taken off again, a memory merged before the results
// failed goes back.
static int zostalo_awarii = 0;
static void awaria_pamieci(const std::string &tmp) {
  if (tmp.find("pamiec") != std::string::npos && zostalo_awarii-- > 0) fs::remove(tmp);
}
static std::string wyniki_zepsute;
static void awaria_wynikow(const std::string &) {
  if (zostalo_awarii-- > 0) fs::create_directories(wyniki_zepsute);
}

TEST_F(EksportNaDysku, AFailureHalfWayChangesNothing) {
  const fs::path plik = dir / "Ola.trezalia";
  pisz(plik, tekst_eksportu({"Ola", "Peru", PAMIEC, WYNIKI, "2026-12-12 10:00:00"}));
  Gracz a;
  a.imie = "Ala";
  Imie i;
  std::string uwaga;
  ASSERT_EQ(dodaj_gracza(dane("pc"), a, i, uwaga), ZMIANA_ZROBIONA);
  const std::string lista = czytaj_plik(fs::path(dane("pc")) / "gracze.tsv");
  Wczytanie w;
  zostalo_awarii = 1;
  po_pliku_tymczasowym = awaria_pamieci;
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga));
  po_pliku_tymczasowym = nullptr;
  EXPECT_EQ(czytaj_plik(fs::path(dane("pc")) / "gracze.tsv"), lista) << "no empty Ola left";
  EXPECT_FALSE(fs::exists(fs::path(dane("pc")) / "gracze/2"));
  // Into Ala: the memory merges, then the results cannot be written.
  const std::string folder = folder_gracza_w(dane("pc"), a.id);
  const std::string moja = "trezalia-pamiec\t2\nPeru\t0\t2026-12-14\t0\t1\t2026-12-14\n";
  pisz(fs::path(folder) / PLIK_PAMIECI, moja);
  wyniki_zepsute = folder + "/" + PLIK_WYNIKOW;
  zostalo_awarii = 1;
  po_pliku_tymczasowym = awaria_wynikow;
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga, nullptr, "Ala"));
  po_pliku_tymczasowym = nullptr;
  EXPECT_EQ(czytaj_plik(fs::path(folder) / PLIK_PAMIECI), moja) << "the memory as it was";
  EXPECT_EQ(czytaj_plik(fs::path(dane("pc")) / "gracze.tsv"), lista);
  // And without the failures the same load comes in whole, the last game too.
  fs::remove(wyniki_zepsute);
  ASSERT_TRUE(wczytaj_postepy(plik.string(), dane("pc"), w, uwaga)) << uwaga;
  EXPECT_TRUE(w.nowy);
  const ListaGraczy l = wczytaj_graczy(dane("pc"));
  ASSERT_EQ(l.gracze.size(), 2u);
  EXPECT_EQ(l.gracze[1].ostatnio, "2026-12-12 10:00:00");
  EXPECT_EQ(l.gracze[1].godlo, "Peru");
}

// "Zapisz postępy" never writes over a file there: another Ala's, just
// brought from home, stays; the school's Ala goes to "Ala (2).trezalia".
TEST_F(EksportNaDysku, SavedBesideAFileOfTheSameName) {
  Gracz a;
  a.imie = "Ala";
  Imie i;
  std::string uwaga, plik;
  ASSERT_EQ(dodaj_gracza(dane("pc"), a, i, uwaga), ZMIANA_ZROBIONA);
  const std::string folder = folder_gracza_w(dane("pc"), a.id);
  pisz(fs::path(folder) / PLIK_PAMIECI, PAMIEC);
  const fs::path dokumenty = dir / "Dokumenty";
  pisz(dokumenty / "Ala.trezalia", "z domu\n");
  ASSERT_TRUE(zapisz_postepy(a, folder, dokumenty.string(), plik, uwaga)) << uwaga;
  EXPECT_EQ(plik, (dokumenty / "Ala (2).trezalia").string());
  EXPECT_EQ(czytaj_plik(dokumenty / "Ala.trezalia"), "z domu\n");
  Przenosiny p;
  ASSERT_TRUE(z_tekstu_eksportu(czytaj_plik(plik), p, uwaga)) << uwaga;
  EXPECT_EQ(p.pamiec, PAMIEC);
  ASSERT_TRUE(zapisz_postepy(a, folder, dokumenty.string(), plik, uwaga)) << uwaga;
  EXPECT_EQ(plik, (dokumenty / "Ala (3).trezalia").string());
  size_t plikow = 0;
  for (const auto &e : fs::directory_iterator(dokumenty)) plikow += e.path().filename().string()[0] != '.' ? 1 : 100;
  EXPECT_EQ(plikow, 3u) << "no temporary file left";
}

// The third answer to a file of a player here: a new player under another
// name, with the file's cards and results; the player here untouched, and
// a name taken or not a name refused with nothing made.
TEST_F(EksportNaDysku, AsANewPlayerUnderAnotherName) {
  Gracz a;
  a.imie = "Ala";
  Imie i;
  std::string uwaga;
  ASSERT_EQ(dodaj_gracza(dane("szkola"), a, i, uwaga), ZMIANA_ZROBIONA);
  const std::string tu = folder_gracza_w(dane("szkola"), a.id);
  const std::string moja = "trezalia-pamiec\t2\nPeru\t0\t2026-12-14\t0\t1\t2026-12-14\n";
  pisz(fs::path(tu) / PLIK_PAMIECI, moja);
  const fs::path plik = dir / "Ala.trezalia";
  pisz(plik, tekst_eksportu({"ala", "Polska", PAMIEC, WYNIKI}));
  Wczytanie w;
  Odmowa powod = ODMOWA_BLAD;
  EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("szkola"), w, uwaga, &powod));
  ASSERT_EQ(powod, ODMOWA_JEST_GRACZ);
  EXPECT_EQ(w.kto, "Ala");
  EXPECT_EQ(w.z_pliku, "ala");
  // Not a name: blank, too long, an invisible character's.
  for (const std::string &zle : {std::string("  "), std::string(30, 'x'), std::string("Ala\xE2\x80\x8B")}) {
    EXPECT_FALSE(wczytaj_postepy(plik.string(), dane("szkola"), w, uwaga, &powod, zle)) << zle;
    EXPECT_EQ(wczytaj_graczy(dane("szkola")).gracze.size(), 1u) << zle;
  }
  ASSERT_TRUE(wczytaj_postepy(plik.string(), dane("szkola"), w, uwaga, &powod, "Ala z domu")) << uwaga;
  EXPECT_TRUE(w.nowy);
  EXPECT_EQ(w.kto, "Ala z domu");
  EXPECT_EQ(w.karty, 2);
  EXPECT_EQ(w.wyniki, 1);
  const ListaGraczy l = wczytaj_graczy(dane("szkola"));
  ASSERT_EQ(l.gracze.size(), 2u);
  const int nowa = gracz_o_imieniu(l.gracze, "Ala z domu");
  ASSERT_GE(nowa, 0);
  EXPECT_EQ(czytaj_plik(fs::path(folder_gracza_w(dane("szkola"), l.gracze[nowa].id)) / PLIK_PAMIECI), PAMIEC);
  EXPECT_EQ(czytaj_plik(fs::path(tu) / PLIK_PAMIECI), moja);
  EXPECT_FALSE(fs::exists(fs::path(tu) / PLIK_WYNIKOW));
}
