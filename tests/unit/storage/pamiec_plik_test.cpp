// The learning memory on disk: saved and read back, a foreign or later file
// left alone, a writer stopped between its temporary file and the rename,
// two copies of the game saving at once, and the file as people edit it or
// take it away: a Windows editor's file, lines it does not understand, a
// flag on two lines, a read-only file, the folder deleted while the game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/pliki.h"
#include "storage/pamiec.h"

namespace fs = std::filesystem;

static const int D = dzien(2026, 12, 12);

// A save as the game makes it: the answers go into its memory, then to the file.
static bool zapisz(const std::string &folder, Pamiec &p, std::vector<Odpowiedz> nowe, std::string &uwaga) {
  for (const Odpowiedz &o : nowe) zapisz_odpowiedz(p, o);
  return zapisz_pamiec(folder, p, nowe, uwaga);
}

// The cards of the file's lines, a line each.
static size_t karty(const std::string &tekst) {
  Pamiec p;
  EXPECT_TRUE(z_tekstu_pamieci(tekst, p)) << tekst;
  return p.size();
}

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
  std::vector<Odpowiedz> nowe = {{"Czad", true, D, ""}, {"Peru", false, D, ""}, {"Czad", true, D + 1, ""}};
  for (const Odpowiedz &o : nowe) zapisz_odpowiedz(p, o);
  ASSERT_TRUE(zapisz_pamiec(folder(), p, nowe, uwaga)) << uwaga;
  EXPECT_TRUE(nowe.empty());
  EXPECT_EQ("", uwaga) << "nothing to tell";
  EXPECT_EQ(2, p.at("Czad").pudelko);
  EXPECT_EQ(
      "trezalia-pamiec\t2\n"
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
  for (const std::string &t : {std::string("trezalia-pamiec\t4\nCzad\t1\t2026-12-13\t1\t0\t2026-12-12\n"),
                               std::string("my notes\n"), std::string("\x89PNG\r\n\x1a\n", 8)}) {
    pisz(t);
    Pamiec p;
    p["Peru"] = {};
    std::string uwaga;
    EXPECT_FALSE(wczytaj_pamiec(folder(), p, uwaga));
    EXPECT_NE(std::string::npos, uwaga.find(PLIK_PAMIECI)) << uwaga;
    std::vector<Odpowiedz> nowe = {{"Czad", true, D, ""}};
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
  std::vector<Odpowiedz> nowe = {{"Czad", true, D, ""}};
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
  std::string uwaga;
  ASSERT_TRUE(zapisz(folder(), p, {{"Czad", true, D, ""}}, uwaga));
  const std::string stary = czytaj_plik(plik());
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    po_pliku_tymczasowym = [](const std::string &) { _exit(3); };
    Pamiec q;
    std::vector<Odpowiedz> n = {{"Peru", false, D, ""}, {"Czad", false, D, ""}};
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
  ASSERT_TRUE(zapisz(folder(), q, {{"Peru", true, D, ""}}, uwaga)) << uwaga;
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
        std::vector<Odpowiedz> n = {{std::string(c ? "B" : "A") + std::to_string(i), i % 3 != 0, D, ""},
                                    {"Wspolna", false, D, ""}};
        std::string u;
        if (!zapisz(folder(), q, n, u)) _exit(1);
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

// A memory saved by a Windows editor (byte order mark, CR LF, no break
// after the last line): read as it is, the next save goes through and
// writes the program's own form, every card kept. A later version saved so
// is still left alone.
TEST_F(PamiecNaDysku, WindowsEditorsFileReadAndSaved) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string karty3 = "Czad\t2\t2026-12-15\t2\t1\t2026-12-13\r\nRumunia\t0\t2026-12-13\t0\t1\t2026-12-13\r\n"
                             "Zambia\t0\t2026-12-13\t0\t1\t2026-12-13";
  for (const std::string &t : {bom + "trezalia-pamiec\t1\n" + "Czad\t2\t2026-12-15\t2\t1\t2026-12-13\n"
                                   "Rumunia\t0\t2026-12-13\t0\t1\t2026-12-13\nZambia\t0\t2026-12-13\t0\t1\t2026-12-13\n",
                               "trezalia-pamiec\t1\r\n" + karty3 + "\r\n", bom + "trezalia-pamiec\t1\r\n" + karty3}) {
    pisz(t);
    Pamiec p;
    std::string uwaga;
    ASSERT_TRUE(wczytaj_pamiec(folder(), p, uwaga)) << uwaga;
    EXPECT_EQ(3, ile_do_powtorki(p, D + 3)) << "Powtórka (3)";
    ASSERT_TRUE(zapisz(folder(), p, {{"Peru", false, D, ""}}, uwaga)) << uwaga;
    const std::string zapisany = czytaj_plik(plik());
    EXPECT_EQ(4u, karty(zapisany));
    EXPECT_EQ(0u, zapisany.find("trezalia-pamiec\t2\n")) << "no mark, LF";
    EXPECT_EQ(std::string::npos, zapisany.find('\r'));
  }
  const std::string pozniejszy = bom + "trezalia-pamiec\t4\r\n" + karty3;
  pisz(pozniejszy);
  Pamiec p;
  std::string uwaga;
  EXPECT_FALSE(wczytaj_pamiec(folder(), p, uwaga));
  EXPECT_FALSE(zapisz(folder(), p, {{"Peru", false, D, ""}}, uwaga));
  EXPECT_EQ(pozniejszy, czytaj_plik(plik()));
}

// What the reader does not take stays in the file, byte for byte, after
// the cards, save after save, with one note naming how many.
TEST_F(PamiecNaDysku, LinesNotUnderstoodKeptByteForByte) {
  const std::string obce = "# Ola: powtarzac Afryke\n"
                           "Czad\t7\t2026-12-13\t1\t0\t2026-12-12\r\n"
                           "Peru\t1\t2026-12-13\t1\t0\t2026-12-12\tz innego programu\n"
                           "Chile\t1\t2026-12-13";
  pisz("trezalia-pamiec\t1\n" + obce.substr(0, 24) + "Niger\t1\t2026-12-13\t1\t0\t2026-12-12\n" + obce.substr(24));
  Pamiec p;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_pamiec(folder(), p, uwaga));
  ASSERT_TRUE(zapisz(folder(), p, {{"Mali", true, D, ""}}, uwaga)) << uwaga;
  EXPECT_EQ("trezalia-pamiec\t2\n"
            "Mali\t1\t2026-12-13\t1\t0\t2026-12-12\n"
            "Niger\t1\t2026-12-13\t1\t0\t2026-12-12\n" + obce,
            czytaj_plik(plik()));
  EXPECT_EQ(plik().string() + ": 4 lines not understood, kept as they were at the end of the file", uwaga);
  ASSERT_TRUE(zapisz(folder(), p, {{"Mali", true, D + 1, ""}}, uwaga)) << uwaga;
  const std::string drugi = czytaj_plik(plik());
  EXPECT_EQ(obce, drugi.substr(drugi.size() - obce.size())) << "kept again";
  EXPECT_EQ(2u, karty(drugi));
}

// A flag on two lines (box 1 first, then box 5 with 40 right, seen later):
// the save keeps one line, the card seen last, and says so.
TEST_F(PamiecNaDysku, FlagOnTwoLinesMergedIntoOne) {
  pisz("trezalia-pamiec\t1\n"
       "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n"
       "Peru\t0\t2026-12-12\t0\t1\t2026-12-12\n"
       "Czad\t5\t2027-01-20\t40\t2\t2026-12-19\n");
  Pamiec p;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_pamiec(folder(), p, uwaga));
  EXPECT_EQ(5, p.at("Czad").pudelko);
  ASSERT_TRUE(zapisz(folder(), p, {{"Peru", true, D + 7, ""}}, uwaga)) << uwaga;
  EXPECT_EQ("trezalia-pamiec\t2\n"
            "Czad\t5\t2027-01-20\t40\t2\t2026-12-19\n"
            "Peru\t1\t2026-12-20\t1\t1\t2026-12-19\n",
            czytaj_plik(plik()));
  EXPECT_NE(std::string::npos, uwaga.find("1 flag on more than one line")) << uwaga;
}

// A read-only memory (chmod 444) is the player's choice: not replaced,
// even by root; one note names the file, and the answers wait.
TEST_F(PamiecNaDysku, ReadOnlyFileNotReplaced) {
  const std::string t = "trezalia-pamiec\t1\nCzad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  pisz(t);
  fs::permissions(plik(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Pamiec p;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_pamiec(folder(), p, uwaga)) << "read as ever";
  std::vector<Odpowiedz> nowe = {{"Peru", false, D, ""}};
  zapisz_odpowiedz(p, nowe[0]);
  EXPECT_FALSE(zapisz_pamiec(folder(), p, nowe, uwaga));
  EXPECT_EQ(plik().string() + ": read-only, left as it is", uwaga);
  EXPECT_EQ(1u, nowe.size()) << "the answer waits";
  EXPECT_EQ(t, czytaj_plik(plik()));
  struct stat st;
  ASSERT_EQ(0, stat(plik().c_str(), &st));
  EXPECT_EQ(0444u, st.st_mode & 0777u) << "the same file, still read-only";
  // Made writable again: the answer that waited goes in.
  fs::permissions(plik(), fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(zapisz_pamiec(folder(), p, nowe, uwaga)) << uwaga;
  EXPECT_EQ(2u, karty(czytaj_plik(plik())));
}

// The data folder deleted while the game runs: the next save writes the
// whole memory the game holds (29 cards and the 3 answers since), and
// reading again without a file keeps it.
TEST_F(PamiecNaDysku, FolderDeletedMidGameWholeMemorySaved) {
  Pamiec p;
  std::string uwaga;
  std::vector<Odpowiedz> nowe;
  for (int i = 0; i < 29; i++) nowe.push_back({"Flaga " + std::to_string(i), i % 4 != 0, D, ""});
  ASSERT_TRUE(zapisz(folder(), p, nowe, uwaga)) << uwaga;
  fs::remove_all(dir);
  const Pamiec przed = p;
  ASSERT_TRUE(wczytaj_ponownie(folder(), p, {}, uwaga)) << uwaga;
  EXPECT_EQ(tekst_pamieci(przed), tekst_pamieci(p)) << "no file: the memory stays";
  nowe = {{"Czad", true, D + 1, ""}, {"Peru", false, D + 1, ""}, {"Flaga 3", true, D + 1, ""}};
  ASSERT_TRUE(zapisz(folder(), p, nowe, uwaga)) << uwaga;
  Pamiec q;
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga));
  EXPECT_EQ(31u, q.size());
  EXPECT_EQ(2, q.at("Flaga 3").pudelko);
  EXPECT_EQ(tekst_pamieci(p), tekst_pamieci(q));
}

// The extremes saved and read back; a file that would grow larger than the
// reader takes (kept lines near the limit, one card more) is not written.
TEST_F(PamiecNaDysku, NeverWritesWhatItCannotReadBack) {
  Pamiec p;
  p["Licznik"] = {2, D, LICZBA_MAX, 1000000, D, {}};
  std::string uwaga;
  ASSERT_TRUE(zapisz(folder(), p, {{"Czad", false, -1, ""}, {"Peru", true, DZIEN_MAX, ""}}, uwaga)) << uwaga;
  Pamiec q;
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga)) << uwaga;
  EXPECT_EQ(3u, q.size());
  EXPECT_EQ(tekst_pamieci(p), tekst_pamieci(q));
  EXPECT_EQ(-1, q.at("Czad").widziana);
  EXPECT_EQ(1000000, q.at("Licznik").zle);
  const std::string naglowek = "trezalia-pamiec\t1\n";
  const std::string prawie = naglowek + std::string(LIMIT_PAMIECI - naglowek.size() - 1, '#') + "\n";
  pisz(prawie);
  ASSERT_TRUE(wczytaj_pamiec(folder(), q, uwaga)) << uwaga;
  EXPECT_FALSE(zapisz(folder(), q, {{"Czad", true, D, ""}}, uwaga));
  EXPECT_NE(std::string::npos, uwaga.find("left as it is")) << uwaga;
  EXPECT_EQ(prawie, czytaj_plik(plik()));
}
