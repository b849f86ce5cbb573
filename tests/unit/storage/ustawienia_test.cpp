// The language kept for the computer and for each player: written whole,
// read back, anything else read as no choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lib/pliki.h"
#include "storage/ustawienia.h"

namespace fs = std::filesystem;

TEST(UstawieniaJezyka, KeptWholeAndReadBackAnythingElseIsNoChoice) {
  const fs::path dir = folder_testu("ustawienia");
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  EXPECT_EQ(wczytaj_jezyk(""), "");  // no folder yet
  zapisz_jezyk("", "uk");
  EXPECT_EQ(czytaj_plik(dir / "trezalia" / "jezyk.txt"), "uk\n");
  EXPECT_EQ(wczytaj_jezyk(""), "uk");
  zapisz_jezyk("", "en");
  EXPECT_EQ(wczytaj_jezyk(""), "en");
  EXPECT_FALSE(fs::exists(dir / "trezalia" / ".jezyk.txt.tmp"));

  const struct {
    const char *zawartosc, *kod;
  } przypadki[] = {
      {"pl\n", "pl"},          {"en\r\n", "en"},      {"\xEF\xBB\xBFuk\r\n", "uk"}, {"uk", "uk"},
      {"de\n", ""},            {"", ""},              {"UK\n", ""},                 {"ukx\n", ""},
      {"pl\nuk\n", ""},
  };
  for (const auto &p : przypadki) {
    std::ofstream(dir / "trezalia" / "jezyk.txt", std::ios::binary) << p.zawartosc;
    EXPECT_EQ(wczytaj_jezyk(""), p.kod) << p.zawartosc;
  }
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(dir);
}

// A player's choice lives in the player's folder (made when missing) and
// leaves the computer's and the other players' as they are.
TEST(UstawieniaJezyka, APlayersChoiceIsKeptWithThePlayer) {
  const fs::path dir = folder_testu("ustawienia");
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  zapisz_jezyk("", "uk");
  EXPECT_EQ(wczytaj_jezyk("3"), "");
  zapisz_jezyk("3", "en");
  EXPECT_EQ(czytaj_plik(dir / "trezalia" / "gracze" / "3" / "jezyk.txt"), "en\n");
  EXPECT_FALSE(fs::exists(dir / "trezalia" / "gracze" / "3" / ".jezyk.txt.tmp"));
  zapisz_jezyk("7", "pl");
  // The Polish names' choice the same way, beside the language.
  EXPECT_EQ(wczytaj_nazwy_polskie("3"), "");
  zapisz_nazwy_polskie("3", true);
  EXPECT_EQ(czytaj_plik(dir / "trezalia" / "gracze" / "3" / "nazwy_pl.txt"), "tak\n");
  zapisz_nazwy_polskie("", false);
  EXPECT_EQ(wczytaj_nazwy_polskie("3"), "tak");
  EXPECT_EQ(wczytaj_nazwy_polskie(""), "nie");
  EXPECT_EQ(wczytaj_nazwy_polskie("7"), "");
  std::ofstream(dir / "trezalia" / "nazwy_pl.txt", std::ios::binary) << "\xEF\xBB\xBFtak\r\n";
  EXPECT_EQ(wczytaj_nazwy_polskie(""), "tak");
  std::ofstream(dir / "trezalia" / "nazwy_pl.txt", std::ios::binary) << "yes\n";
  EXPECT_EQ(wczytaj_nazwy_polskie(""), "");
  EXPECT_EQ(wczytaj_jezyk("3"), "en");
  EXPECT_EQ(wczytaj_jezyk("7"), "pl");
  EXPECT_EQ(wczytaj_jezyk(""), "uk");
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(dir);
}
