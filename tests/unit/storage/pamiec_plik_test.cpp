// The learning memory on disk: saved and read back, a foreign or later file
// left alone, a writer stopped between its temporary file and the rename,
// and two copies of the game saving at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/pliki.h"
#include "storage/pamiec.h"

namespace fs = std::filesystem;

static const int D = dzien(2026, 12, 12);

class PamiecNaDysku : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = folder_testu("trezalia-pamiec");
  }
  void TearDown() override {
    po_pliku_tymczasowym = nullptr;
    fs::remove_all(dir);
  }
  std::string folder() const { return (dir / "a" / "trezalia").string(); }
  fs::path plik() const { return fs::path(folder()) / PLIK_PAMIECI; }
  void pisz(const std::string &t) {
    fs::create_directories(folder());
    std::ofstream(plik(), std::ios::binary) << t;
  }
};

TEST_F(PamiecNaDysku, SavedAndReadBack) {
  Pamiec p;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_pamiec(folder(), p, uwaga)) << "no file yet: an empty memory";
  EXPECT_TRUE(p.empty());
  std::vector<Odpowiedz> nowe = {{"Czad", true, D}, {"Peru", false, D}, {"Czad", true, D + 1}};
  ASSERT_TRUE(zapisz_pamiec(folder(), p, nowe, uwaga)) << uwaga;
  EXPECT_TRUE(nowe.empty());
  EXPECT_EQ(2, p.at("Czad").pudelko);
  EXPECT_EQ(
      "trezalia-pamiec\t1\n"
      "Czad\t2\t2026-12-15\t2\t0\t2026-12-13\n"
      "Peru\t0\t2026-12-12\t0\t1\t2026-12-12\n",
      czytaj_plik(plik()));
  Pamiec q;
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga));
  EXPECT_EQ(tekst_pamieci(p), tekst_pamieci(q));
  // Nothing else is left in the folder but the lock.
  for (const auto &e : fs::directory_iterator(folder()))
    EXPECT_TRUE(e.path().filename() == PLIK_PAMIECI || e.path().filename() == ".pamiec.lock") << e.path();
}

TEST_F(PamiecNaDysku, ForeignOrLaterFileLeftAlone) {
  for (const std::string &t : {std::string("trezalia-pamiec\t2\nCzad\t1\t2026-12-13\t1\t0\t2026-12-12\n"),
                               std::string("my notes\n"), std::string("\x89PNG\r\n\x1a\n", 8)}) {
    pisz(t);
    Pamiec p;
    p["Peru"] = {};
    std::string uwaga;
    EXPECT_FALSE(wczytaj_pamiec(folder(), p, uwaga));
    EXPECT_NE(std::string::npos, uwaga.find(PLIK_PAMIECI)) << uwaga;
    std::vector<Odpowiedz> nowe = {{"Czad", true, D}};
    EXPECT_FALSE(zapisz_pamiec(folder(), p, nowe, uwaga));
    EXPECT_EQ(1u, nowe.size()) << "the answer waits";
    EXPECT_EQ(t, czytaj_plik(plik())) << "never overwritten";
  }
  // A folder where the file should be, and a file larger than any memory.
  fs::remove(plik());
  fs::create_directories(plik());
  Pamiec p;
  std::string uwaga;
  EXPECT_FALSE(wczytaj_pamiec(folder(), p, uwaga));
  fs::remove(plik());
  pisz("trezalia-pamiec\t1\n" + std::string(LIMIT_PAMIECI, '#') + "\n");
  EXPECT_FALSE(wczytaj_pamiec(folder(), p, uwaga));
}

TEST_F(PamiecNaDysku, FolderThatCannotBeMade) {
  fs::create_directories(dir);
  std::ofstream(dir / "a") << "a file, not a folder\n";
  Pamiec p;
  std::vector<Odpowiedz> nowe = {{"Czad", true, D}};
  std::string uwaga;
  EXPECT_FALSE(zapisz_pamiec(folder(), p, nowe, uwaga));
  EXPECT_NE(std::string::npos, uwaga.find((dir / "a").string())) << uwaga;
  EXPECT_EQ(1u, nowe.size());
  // Nothing can be there: an empty memory; the save tells the problem.
  EXPECT_TRUE(wczytaj_pamiec(folder(), p, uwaga));
  EXPECT_TRUE(p.empty());
}

// A copy of the game stopped dead after its temporary file is on disk and
// before the rename: the file is the old one, whole, and the next save
// goes through.
TEST_F(PamiecNaDysku, CrashBetweenTemporaryFileAndRename) {
  Pamiec p;
  std::vector<Odpowiedz> nowe = {{"Czad", true, D}};
  std::string uwaga;
  ASSERT_TRUE(zapisz_pamiec(folder(), p, nowe, uwaga));
  const std::string stary = czytaj_plik(plik());
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    po_pliku_tymczasowym = [](const std::string &) { _exit(3); };
    Pamiec q;
    std::vector<Odpowiedz> n = {{"Peru", false, D}, {"Czad", false, D}};
    std::string u;
    zapisz_pamiec(folder(), q, n, u);
    _exit(0);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 3) << "the writer did not stop at the rename";
  EXPECT_EQ(stary, czytaj_plik(plik()));
  Pamiec q;
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga));
  EXPECT_EQ(1, q.at("Czad").pudelko);
  EXPECT_EQ(0u, q.count("Peru"));
  nowe = {{"Peru", true, D}};
  ASSERT_TRUE(zapisz_pamiec(folder(), q, nowe, uwaga)) << uwaga;
  EXPECT_EQ(2u, q.size());
}

// Two copies answering and saving at the same time, each its own flags and
// one flag both answer: every answer of both is in the file at the end.
TEST_F(PamiecNaDysku, TwoCopiesSavingAtOnceLoseNothing) {
  const int N = 60;
  Pamiec p;
  std::vector<Odpowiedz> nowe;
  std::string uwaga;
  ASSERT_TRUE(zapisz_pamiec(folder(), p, nowe, uwaga));
  pid_t dzieci[2];
  for (int c = 0; c < 2; c++) {
    dzieci[c] = fork();
    ASSERT_GE(dzieci[c], 0);
    if (dzieci[c] == 0) {
      Pamiec q;
      for (int i = 0; i < N; i++) {
        std::vector<Odpowiedz> n = {{std::string(c ? "B" : "A") + std::to_string(i), i % 3 != 0, D},
                                    {"Wspolna", false, D}};
        std::string u;
        if (!zapisz_pamiec(folder(), q, n, u)) _exit(1);
      }
      _exit(0);
    }
  }
  for (pid_t d : dzieci) {
    int st = 0;
    waitpid(d, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  }
  Pamiec q;
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga));
  EXPECT_EQ(2u * N + 1, q.size());
  EXPECT_EQ(2 * N, q.at("Wspolna").zle);
  for (int i = 0; i < N; i++)
    for (const char *c : {"A", "B"}) {
      const Karta &k = q.at(c + std::to_string(i));
      EXPECT_EQ(i % 3 != 0 ? 1 : 0, k.pudelko) << c << i;
      EXPECT_EQ(1, k.dobre + k.zle);
    }
}
