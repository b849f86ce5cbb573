// The command line's options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lib/pliki.h"
#include "jezyk/jezyk.h"
#include "players/raport.h"
#include "app/polecenie.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "storage/gracze.h"

namespace fs = std::filesystem;

// Each row is argv for z_argumentow with the expected player, report, files to load and whether an
// error is expected. A report must end in .csv or .html, with any letter case ("Klasa.HTML"
// passes, "klasa.txt" fails). --wczytaj= takes one file, so a second bare argument is an error.
// --do-gracza allows only one loaded file. --zaloz-klase, --nazwa and --strona pass only all
// together.
TEST(Polecenie, Options) {
  struct {
    std::vector<std::string> a;
    std::string gracz, raport;
    std::vector<std::string> wczytaj;
    bool blad;
  } przypadki[] = {
      {{}, "", "", {}, false},
      {{"--gracz", "Ala Źdźbło"}, "Ala Źdźbło", "", {}, false},
      {{"--gracz=Ola"}, "Ola", "", {}, false},
      {{"--raport", "klasa.csv"}, "", "klasa.csv", {}, false},
      {{"--raport=Klasa.HTML"}, "", "Klasa.HTML", {}, false},
      {{"--wczytaj", "ala.trezalia", "--raport", "a.csv"}, "", "a.csv", {"ala.trezalia"}, false},
      {{"--wczytaj", "a.trezalia", "b.trezalia", "--raport=a.csv"}, "", "a.csv", {"a.trezalia", "b.trezalia"}, false},
      {{"--wczytaj=a.trezalia", "b.trezalia"}, "", "", {}, true},
      {{"--wczytaj", "a.trezalia", "--do-gracza", "Ola"}, "", "", {"a.trezalia"}, false},
      {{"--wczytaj", "a.trezalia", "b.trezalia", "--do-gracza", "Ola"}, "", "", {}, true},
      {{"--raport", "klasa.txt"}, "", "", {}, true},
      {{"--gracz"}, "", "", {}, true},
      {{"--gracz="}, "", "", {}, true},
      {{"--nieznana"}, "", "", {}, true},
      {{"Ala"}, "", "", {}, true},
      // A class made: the administrator's address and the class's name go together.
      {{"--zaloz-klase", "https://admin@couch.example.org", "--nazwa", "4b", "--strona", "https://gra.example.org/"},
       "", "", {}, false},
      {{"--zaloz-klase", "https://admin@couch.example.org"}, "", "", {}, true},
      {{"--nazwa", "4b"}, "", "", {}, true},
      {{"--strona", "https://gra.example.org/"}, "", "", {}, true},
  };
  for (const auto &p : przypadki) {
    const Polecenie r = z_argumentow(p.a);
    const std::string opis = p.a.empty() ? "(none)" : p.a[0];
    // An error is signalled only by a non-empty blad; on an error row the other fields are not
    // checked.
    EXPECT_EQ(!r.blad.empty(), p.blad) << opis << ": " << r.blad;
    if (p.blad) continue;
    EXPECT_EQ(r.gracz, p.gracz) << opis;
    // jest_gracz must follow whether a name was given, so an empty expected name means false.
    EXPECT_EQ(r.jest_gracz, !p.gracz.empty()) << opis;
    EXPECT_EQ(r.raport, p.raport) << opis;
    EXPECT_EQ(r.wczytaj, p.wczytaj) << opis;
  }
}

// Only the lowercase codes uk, en and pl are accepted; "de", a missing value and "PL" must all set
// blad.
TEST(Polecenie, Language) {
  const struct {
    std::vector<std::string> a;
    std::string jezyk;  // "" for a refused one
  } przypadki[] = {
      {{"--jezyk", "uk"}, "uk"}, {{"--jezyk=en"}, "en"}, {{"--gracz", "Ola", "--jezyk", "pl"}, "pl"},
      {{"--jezyk", "de"}, ""},   {{"--jezyk"}, ""},      {{"--jezyk=PL"}, ""},
  };
  for (const auto &p : przypadki) {
    const Polecenie r = z_argumentow(p.a);
    // a.back() names the case in the failure message, since every row here has at least one
    // argument.
    EXPECT_EQ(r.blad.empty(), !p.jezyk.empty()) << p.a.back() << ": " << r.blad;
    if (r.blad.empty()) {
      EXPECT_EQ(r.jezyk, p.jezyk) << p.a.back();
    }
  }
}

// The start with two players: the files left at the top of the data folder
// go to the first player of the list, and "Kto gra?" lights the player who
// played last.
TEST(Polecenie, TheStartsChoiceOfPlayer) {
  const fs::path dir = folder_testu("trezalia-start");
  const fs::path dane = dir / "trezalia";
  fs::create_directories(dane);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  // Three players after the header line; Ola's last-played stamp is the latest, and Ela has none
  // ("-").
  std::ofstream(dane / "gracze.tsv", std::ios::binary)
      << "trezalia-gracze\t1\n1\tAla\t-\t2026-12-01\t2026-12-02 10:00:00\n"
         "2\tOla\t-\t2026-12-01\t2026-12-09 10:00:00\n3\tEla\t-\t2026-12-01\t-\n";
  // A top-level pamiec.tsv is the leftover file that must end up, byte for byte, in player 1's
  // folder.
  const std::string pamiec = "trezalia-pamiec\t2\nCzad\t1\t2026-12-15\t1\t0\t2026-12-14\n";
  std::ofstream(dane / "pamiec.tsv", std::ios::binary) << pamiec;
  std::string blad;
  // kto_gra_na_start and gracz are globals, so they are cleared before and after to keep other
  // tests independent.
  kto_gra_na_start = false;
  // A default Polecenie means no options were given on the command line.
  ASSERT_TRUE(gracz_na_start(Polecenie(), blad)) << blad;
  EXPECT_EQ(czytaj_plik(dane / "gracze/1/pamiec.tsv"), pamiec) << "the first player's";
  EXPECT_FALSE(fs::exists(dane / "gracze/2/pamiec.tsv"));
  EXPECT_FALSE(fs::exists(dane / "pamiec.tsv"));
  EXPECT_TRUE(kto_gra_na_start);
  EXPECT_EQ(gracz.id, "2") << "the player who played last is lit";
  kto_gra_na_start = false;
  gracz = Gracz();
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(dir);
}

// What is wrong with the command line is said in the game's language.
TEST(Polecenie, MessagesInTheGamesLanguage) {
  const struct {
    Jezyk j;
    const char *poczatek;
  } jezyki[] = {{PL, "nieznana opcja: --x (znane:"}, {UK, "невідомий параметр: --x"}, {EN, "unknown option: --x (known:"}};
  for (const auto &j : jezyki) {
    // The global jezyk picks the message language; rfind(prefix, 0) == 0 checks that blad starts
    // with the prefix.
    jezyk = j.j;
    EXPECT_EQ(z_argumentow({"--x"}).blad.rfind(j.poczatek, 0), 0u) << z_argumentow({"--x"}).blad;
  }
  // PL is restored, and the exact Polish text for a refused report extension is checked.
  jezyk = PL;
  EXPECT_EQ(z_argumentow({"--raport", "a.txt"}).blad, "--raport a.txt: raport zapisuje się jako .csv albo .html");
}

// A file for a player here, asked on screen: whose progress the file holds
// and what (cards, results), then the player here as she is written here.
TEST(Polecenie, TheQuestionOfAFileForAPlayerHere) {
  // kto is the player's name here and z_pliku the name written in the file. The question shows the
  // file's name with the card count as flags, and the second line uses the local name.
  Wczytanie w;
  w.kto = "Ala";
  w.z_pliku = "ALA";
  w.karty_w_pliku = 12;
  w.wyniki_w_pliku = 3;
  const struct {
    Jezyk j;
    const char *pytanie, *kto_tu;
  } jezyki[] = {{PL, "W pliku postępy gracza ALA: flagi 12, wyniki 3", "Dołączyć postępy do gracza Ala?"},
                {UK, "У файлі прогрес гравця ALA: прапори 12, результати 3", "Додати прогрес гравцеві Ala?"},
                {EN, "The file holds the progress of ALA: flags 12, results 3", "Add the progress to the player Ala?"}};
  for (const auto &j : jezyki) {
    jezyk = j.j;
    std::string pytanie, kto_tu;
    pytanie_o_plik(w, pytanie, kto_tu);
    EXPECT_EQ(pytanie, j.pytanie);
    EXPECT_EQ(kto_tu, j.kto_tu);
  }
  // Leaves the global language as PL for the tests that follow.
  jezyk = PL;
}
