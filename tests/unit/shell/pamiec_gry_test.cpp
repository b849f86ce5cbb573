// The game's save of the learning memory: the data folder deleted while the
// game runs, and the notes of a rewrite told once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lib/pliki.h"
#include "shell/pamiec_gry.h"
#include "app/polecenie.h"
#include "stan/stan.h"

namespace fs = std::filesystem;

class PamiecGry : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = folder_testu("trezalia-pamiec-gry");
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    pamiec.clear();
    niezapisane.clear();
    gracz = Gracz{};
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    gracz = Gracz{};
    kto_gra_na_start = false;
    pamiec.clear();
    niezapisane.clear();
    fs::remove_all(dir);
  }
  fs::path plik() const { return dir / "trezalia" / PLIK_PAMIECI; }
  size_t karty() const {
    Pamiec p;
    EXPECT_TRUE(z_tekstu_pamieci(czytaj_plik(plik()), p));
    return p.size();
  }
};

// A quiz of 29 answers saved; the folder deleted; the menu composed again,
// three more answers, the save: all 32 cards in the file.
TEST_F(PamiecGry, FolderDeletedMidGameWholeMemorySaved) {
  odswiez_pamiec();
  for (int i = 0; i < 29; i++) zapamietaj("Flaga " + std::to_string(i), i % 3 != 0);
  zachowaj_pamiec();
  ASSERT_EQ(29u, karty());
  fs::remove_all(dir);
  odswiez_pamiec();
  EXPECT_EQ(29u, pamiec.size()) << "the game keeps what it holds";
  zapamietaj("Czad", true);
  zapamietaj("Peru", false);
  zapamietaj("Flaga 0", true);
  testing::internal::CaptureStderr();
  zachowaj_pamiec();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(31u, karty());
  EXPECT_TRUE(niezapisane.empty());
  EXPECT_EQ(1, pamiec.at("Flaga 0").pudelko);
}

// Lines the game does not understand, kept save after save: one note.
TEST_F(PamiecGry, LinesKeptToldOnce) {
  fs::create_directories(plik().parent_path());
  std::ofstream(plik(), std::ios::binary) << "trezalia-pamiec\t1\n# notatki\nstare\tdane\n";
  odswiez_pamiec();
  testing::internal::CaptureStderr();
  for (const char *nazwa : {"Czad", "Peru", "Mali"}) {
    zapamietaj(nazwa, true);
    zachowaj_pamiec();
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ("trezalia: " + plik().string() + ": 2 lines not understood, kept as they were at the end of the file\n",
            err);
  EXPECT_EQ(3u, karty());
}

// A players list the game cannot use (a later version wrote it): no player
// plays, "Kto gra?" comes first to say so, and the answers given meanwhile
// are kept apart; the list mended, the next start plays as its player, who
// is given none of them, and is noted as played at her first answer.
TEST_F(PamiecGry, UnreadableListAnswersKeptApart) {
  const fs::path dane = dir / "trezalia";
  fs::create_directories(dane / "gracze/1");
  std::ofstream(dane / "gracze.tsv", std::ios::binary) << "trezalia-gracze\t2\n1\tAla\t-\t2026-12-01\t-\n";
  std::string blad;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(gracz_na_start(Polecenie{}, blad)) << blad;
  odswiez_pamiec();
  zapamietaj("Czad", true);
  zapamietaj("Peru", false);
  zachowaj_pamiec();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gracze.tsv"), std::string::npos);
  EXPECT_TRUE(kto_gra_na_start) << "the list's state not said at the start";
  EXPECT_EQ(gracz.id, "");
  EXPECT_FALSE(fs::exists(dane / PLIK_PAMIECI)) << "at the top, where a player would take them";
  Pamiec apart;
  EXPECT_TRUE(z_tekstu_pamieci(czytaj_plik(dane / FOLDER_BEZ_LISTY / PLIK_PAMIECI), apart));
  EXPECT_EQ(2u, apart.size());

  std::ofstream(dane / "gracze.tsv", std::ios::binary) << "trezalia-gracze\t1\n1\tAla\t-\t2026-12-01\t-\n";
  kto_gra_na_start = false;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(gracz_na_start(Polecenie{}, blad)) << blad;
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(gracz.id, "1");
  EXPECT_TRUE(pamiec.empty()) << "Ala was given answers she never gave";
  EXPECT_FALSE(fs::exists(dane / "gracze/1" / PLIK_PAMIECI));
  EXPECT_TRUE(fs::exists(dane / FOLDER_BEZ_LISTY / PLIK_PAMIECI)) << "kept where they were";

  // "Ostatnio" is the last answer's moment: choosing a player is not playing.
  EXPECT_EQ(wczytaj_graczy(dane.string()).gracze.at(0).ostatnio, "") << "chosen, noted as played";
  zapamietaj("Mali", true);
  EXPECT_NE(wczytaj_graczy(dane.string()).gracze.at(0).ostatnio, "") << "answered, not noted";
}
