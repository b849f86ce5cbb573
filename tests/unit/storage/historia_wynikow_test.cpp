// The results file: its lines, reading back, best and previous result, and
// the file's robustness (torn and corrupt lines, foreign files, a folder that
// cannot be made, two games writing at once, a Windows editor's file, a
// read-only file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/pliki.h"
#include "platform/platforma_pliki.h"
#include "storage/historia_wynikow.h"

namespace fs = std::filesystem;

static Wynik quiz_z(const std::string &kiedy, int dobre) {
  Wynik w;
  w.kiedy = kiedy;
  w.gra = "quiz";
  w.dobre = dobre;
  w.zle = 50 - dobre;
  w.ocena = "Słabo";
  return w;
}

static Wynik test_z(const std::string &kiedy, int d1, int z1) {
  Wynik w;
  w.kiedy = kiedy;
  w.gra = "test";
  w.ocena = "Bardzo dobrze";
  const int li[7] = {0, 25, 25, 25, 20, 25, 20};
  for (int k = 1; k <= 6; k++) {
    w.dobre_k[k] = k == 1 ? d1 : li[k];
    w.zle_k[k] = k == 1 ? z1 : 0;
    w.dobre += w.dobre_k[k];
    w.zle += w.zle_k[k];
  }
  return w;
}

class Wyniki : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = folder_testu("trezalia-wyniki");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string folder() const { return (dir / "trezalia").string(); }
  std::string plik() const { return folder() + "/" + PLIK_WYNIKOW; }
  void pisz(const std::string &tresc) {
    fs::create_directories(folder());
    std::ofstream(plik(), std::ios::binary) << tresc;
  }
  void dopisz(const Wynik &w) {
    std::string uwaga;
    ASSERT_TRUE(dopisz_wynik(folder(), linia_wyniku(w), uwaga)) << uwaga;
  }
  std::vector<Wynik> wczytaj(bool oczekiwane = true) {
    std::vector<Wynik> v;
    std::string uwaga;
    EXPECT_EQ(wczytaj_wyniki(plik(), v, uwaga), oczekiwane) << uwaga;
    return v;
  }
};

TEST(WynikiLinia, FormatAndBack) {
  Wynik q = quiz_z("2026-12-03 10:20:30", 47);
  EXPECT_EQ(linia_wyniku(q), "2026-12-03 10:20:30\tquiz\t47\t3\tSłabo\n");
  Wynik t = test_z("2026-12-10 08:00:00", 21, 4);
  EXPECT_EQ(linia_wyniku(t), "2026-12-10 08:00:00\ttest\t136\t4\tBardzo dobrze\t21/4\t25/0\t25/0\t20/0\t25/0\t20/0\n");
  for (const Wynik &w : {q, t}) {
    std::string l = linia_wyniku(w);
    Wynik r;
    ASSERT_TRUE(z_linii(l.substr(0, l.size() - 1), r)) << l;
    EXPECT_EQ(linia_wyniku(r), l);
  }
}

TEST(WynikiLinia, CorruptLinesRefused) {
  Wynik r;
  for (std::string zla : {
           "",
           "trezalia-wyniki\t1",
           "2026-12-03 10:20:30\tquiz\t47\t3",                 // no grade
           "2026-12-03 10:20:30\tquiz\t47\t3\tSłabo\tx",       // one field too many
           "2026-12-03\tquiz\t47\t3\tSłabo",                   // no time
           "2026-12-03 10:20:3\tquiz\t47\t3\tSłabo",           // cut short
           "2026-12-03 10:20:30\tquiz\t-1\t3\tSłabo",
           "2026-12-03 10:20:30\tquiz\t47\t4\tSłabo",          // 51 answers
           "2026-12-03 10:20:30\tquiz\t4 7\t3\tSłabo",
           "2026-12-03 10:20:30\tgra\t47\t3\tSłabo",
           "2026-12-03 10:20:30\ttest\t136\t4\tBardzo dobrze\t21/4\t25/0\t25/0\t20/0\t25/0",  // five continents
           "2026-12-03 10:20:30\ttest\t136\t4\tBardzo dobrze\t22/4\t25/0\t25/0\t20/0\t25/0\t20/0",  // sums differ
           "2026-12-03 10:20:30\ttest\t136\t4\tBardzo dobrze\t21-4\t25/0\t25/0\t20/0\t25/0\t20/0",
       })
    EXPECT_FALSE(z_linii(zla, r)) << zla;
}

TEST(WynikiPorownanie, BestAndPrevious) {
  std::vector<Wynik> v = {quiz_z("2026-12-01 10:00:00", 40), quiz_z("2026-12-03 10:00:00", 47),
                          test_z("2026-12-04 10:00:00", 25, 0), quiz_z("2026-12-05 10:00:00", 47),
                          quiz_z("2026-12-10 10:00:00", 44)};
  Porownanie p = porownaj(v, "quiz");
  ASSERT_TRUE(p.jest);
  EXPECT_EQ(p.najlepszy.kiedy, "2026-12-03 10:00:00");  // the first to reach 47
  EXPECT_EQ(p.poprzedni.kiedy, "2026-12-10 10:00:00");
  EXPECT_EQ(tekst_wyniku("Najlepszy wynik", p.najlepszy), "Najlepszy wynik: 47 / 50 (2026-12-03)");
  EXPECT_EQ(tekst_wyniku("Poprzedni wynik", p.poprzedni), "Poprzedni wynik: 44 / 50 (2026-12-10)");
  Porownanie t = porownaj(v, "test");
  ASSERT_TRUE(t.jest);
  EXPECT_EQ(tekst_wyniku("Najlepszy wynik", t.najlepszy), "Najlepszy wynik: 140 / 140 (2026-12-04)");
  EXPECT_FALSE(porownaj({}, "quiz").jest);
}

TEST_F(Wyniki, WriteAndReadBack) {
  EXPECT_TRUE(wczytaj().empty());  // no file yet: no results, no problem
  dopisz(quiz_z("2026-12-03 10:00:00", 47));
  dopisz(test_z("2026-12-04 11:00:00", 20, 5));
  dopisz(quiz_z("2026-12-10 12:00:00", 44));
  std::string tekst = czytaj_plik(plik());
  EXPECT_EQ(tekst.substr(0, tekst.find('\n')), NAGLOWEK_WYNIKOW);
  auto v = wczytaj();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(linia_wyniku(v[1]), linia_wyniku(test_z("2026-12-04 11:00:00", 20, 5)));
  Porownanie p = porownaj(v, "quiz");
  EXPECT_EQ(p.najlepszy.dobre, 47);
  EXPECT_EQ(p.poprzedni.dobre, 44);
}

TEST_F(Wyniki, TornAndCorruptLinesSkipped) {
  const std::string h = std::string(NAGLOWEK_WYNIKOW) + "\n";
  const std::string a = linia_wyniku(quiz_z("2026-12-01 10:00:00", 30));
  const std::string b = linia_wyniku(quiz_z("2026-12-02 10:00:00", 35));
  // A corrupt line between good ones, and a last line torn by a crash.
  pisz(h + a + "śmieci\t\t\n" + "\n" + b + a.substr(0, 15));
  auto v = wczytaj();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].dobre, 35);
  // The next result after a torn line starts a line of its own and is kept whole.
  dopisz(quiz_z("2026-12-03 10:00:00", 40));
  v = wczytaj();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].dobre, 40);
  EXPECT_NE(czytaj_plik(plik()).find(a.substr(0, 15) + "\n" + linia_wyniku(quiz_z("2026-12-03 10:00:00", 40))),
            std::string::npos);
}

TEST_F(Wyniki, ForeignFileLeftAlone) {
  for (std::string obcy : {std::string("date,score\n2026-12-01,47\n"), std::string("trezalia-wyniki\t2\n"),
                           std::string("trezalia-wyniki\t1"), std::string("\x89PNG\r\n\x1a\n\0\0", 10)}) {
    pisz(obcy);
    wczytaj(false);
    std::string uwaga;
    std::vector<Wynik> v;
    wczytaj_wyniki(plik(), v, uwaga);
    EXPECT_NE(uwaga.find("header"), std::string::npos) << uwaga;
    // What the game does at its end: nothing is added to such a file.
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    testing::internal::CaptureStderr();
    zachowaj_wynik(folder_gracza(), quiz_z("2026-12-03 10:00:00", 47));
    std::string err = testing::internal::GetCapturedStderr();
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(err.rfind("trezalia: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(czytaj_plik(plik()), obcy);
  }
}

TEST_F(Wyniki, EmptyFileTakesHeaderAndLine) {
  pisz("");
  EXPECT_TRUE(wczytaj().empty());
  dopisz(quiz_z("2026-12-03 10:00:00", 47));
  EXPECT_EQ(czytaj_plik(plik()), std::string(NAGLOWEK_WYNIKOW) + "\n" + linia_wyniku(quiz_z("2026-12-03 10:00:00", 47)));
}

TEST_F(Wyniki, LargeFileReadFromItsEnd) {
  std::string tekst = std::string(NAGLOWEK_WYNIKOW) + "\n";
  for (int i = 0; i < 3000; i++) tekst += linia_wyniku(quiz_z("2026-11-01 10:00:00", i == 5 ? 50 : 10));
  tekst += linia_wyniku(quiz_z("2026-12-01 10:00:00", 20));
  pisz(tekst);
  std::vector<Wynik> v;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_wyniki(plik(), v, uwaga, 4096)) << uwaga;
  // Only the tail: whole lines of it, the latest last; the early best is not seen.
  EXPECT_LT(v.size(), 4096u / 30);
  EXPECT_GT(v.size(), 4096u / 40);
  EXPECT_EQ(v.back().dobre, 20);
  EXPECT_EQ(porownaj(v, "quiz").najlepszy.dobre, 20);
  // A large foreign file is refused by its header all the same.
  pisz(std::string(1 << 16, 'x') + "\n");
  EXPECT_FALSE(wczytaj_wyniki(plik(), v, uwaga, 4096));
}

TEST_F(Wyniki, FolderThatCannotBeMade) {
  // Under a regular file no folder can be made, not even by root.
  fs::create_directories(dir);
  std::ofstream(dir / "plik") << "x";
  const std::string zly = (dir / "plik" / "dane" / "trezalia").string();
  std::string uwaga;
  EXPECT_FALSE(dopisz_wynik(zly, linia_wyniku(quiz_z("2026-12-03 10:00:00", 47)), uwaga));
  EXPECT_NE(uwaga.find("plik"), std::string::npos) << uwaga;
  std::vector<Wynik> v;
  uwaga.clear();
  EXPECT_FALSE(wczytaj_wyniki(zly + "/" + PLIK_WYNIKOW, v, uwaga));
  // The game's own path: one short note, the comparison empty.
  ::setenv("XDG_DATA_HOME", (dir / "plik" / "dane").c_str(), 1);
  testing::internal::CaptureStderr();
  Porownanie p = zachowaj_wynik(folder_gracza(), quiz_z("2026-12-03 10:00:00", 47));
  std::string err = testing::internal::GetCapturedStderr();
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(p.jest);
  EXPECT_EQ(err.rfind("trezalia: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(dopisz_wynik("", "x\n", uwaga));
}

TEST_F(Wyniki, TwoGamesWritingAtOnce) {
  // Two processes start on a missing file and append many lines each.
  const int N = 400;
  pid_t dzieci[2];
  for (int d = 0; d < 2; d++) {
    dzieci[d] = fork();
    ASSERT_GE(dzieci[d], 0);
    if (dzieci[d] == 0) {
      for (int i = 0; i < N; i++) {
        Wynik w = quiz_z("2026-12-0" + std::to_string(d + 1) + " 10:00:00", i % 51);
        std::string uwaga;
        if (!dopisz_wynik(folder(), linia_wyniku(w), uwaga)) _exit(1);
      }
      _exit(0);
    }
  }
  for (pid_t p : dzieci) {
    int st = 0;
    waitpid(p, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  }
  std::string tekst = czytaj_plik(plik());
  EXPECT_EQ(tekst.substr(0, tekst.find('\n') + 1), std::string(NAGLOWEK_WYNIKOW) + "\n");
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 2 * N + 1);
  auto v = wczytaj();
  ASSERT_EQ(v.size(), 2u * N);
  int z_pierwszego = 0;
  for (auto &w : v) z_pierwszego += w.kiedy[9] == '1';
  EXPECT_EQ(z_pierwszego, N);
  // No private header file is left behind.
  for (auto &e : fs::directory_iterator(folder())) EXPECT_EQ(e.path().filename(), PLIK_WYNIKOW);
}

// What goes in to add a line, by the file's last bytes.
TEST(WynikiLinia, AppendedAfterTheFilesLastBytes) {
  const std::string l = "2026-12-03 10:20:30\tquiz\t47\t3\tSłabo\n";
  const std::string l_crlf = l.substr(0, l.size() - 1) + "\r\n";
  struct {
    const char *opis, *koniec;
    std::string dopisek;
  } przypadki[] = {
      {"a whole LF line", "o\n", l},
      {"a whole CR LF line: the file's own line end", "o\r\n", l_crlf},
      {"only a line break", "\n", l},
      {"a torn line", "ab", "\n" + l},
      {"a line torn after its CR", "o\r", "\n" + l},
  };
  for (const auto &p : przypadki) EXPECT_EQ(p.dopisek, dopisek(p.koniec, l)) << p.opis;
}

// A results file saved by a Windows editor (byte order mark, CR LF): its
// results read, a new one is added in the file's own line ends, and a large
// one is read from its end all the same. Today every later result was refused.
TEST_F(Wyniki, WindowsEditorsFileReadAndAppended) {
  const std::string bom = "\xEF\xBB\xBF";
  auto crlf = [](std::string l) { return l.substr(0, l.size() - 1) + "\r\n"; };
  const std::string a = linia_wyniku(quiz_z("2026-12-01 10:00:00", 30));
  const std::string b = linia_wyniku(test_z("2026-12-02 10:00:00", 20, 5));
  const std::string h = std::string(NAGLOWEK_WYNIKOW) + "\n";
  const Wynik nowy = quiz_z("2026-12-03 10:00:00", 40);
  struct {
    const char *opis;
    std::string tekst, dopisany;
  } przypadki[] = {
      {"byte order mark", bom + h + a + b, linia_wyniku(nowy)},
      {"CR LF", crlf(h) + crlf(a) + crlf(b), crlf(linia_wyniku(nowy))},
      {"byte order mark and CR LF", bom + crlf(h) + crlf(a) + crlf(b), crlf(linia_wyniku(nowy))},
  };
  for (const auto &p : przypadki) {
    pisz(p.tekst);
    auto v = wczytaj();
    ASSERT_EQ(v.size(), 2u) << p.opis;
    EXPECT_EQ(linia_wyniku(v[1]), b) << p.opis;
    std::string uwaga;
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Porownanie por = zachowaj_wynik(folder_gracza(), nowy);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(por.jest) << p.opis;
    EXPECT_EQ(por.poprzedni.dobre, 30) << p.opis;
    EXPECT_EQ(czytaj_plik(plik()), p.tekst + p.dopisany) << p.opis;
    EXPECT_EQ(wczytaj().size(), 3u) << p.opis;
  }
  // Larger than is read: the header at the start, the tail from the end.
  std::string duzy = bom + crlf(h);
  for (int i = 0; i < 300; i++) duzy += crlf(a);
  pisz(duzy + crlf(linia_wyniku(nowy)));
  std::vector<Wynik> v;
  std::string uwaga;
  ASSERT_TRUE(wczytaj_wyniki(plik(), v, uwaga, 4096)) << uwaga;
  EXPECT_GT(v.size(), 4096u / 40);
  EXPECT_EQ(v.back().dobre, 40);
}

// A read-only results file (chmod 444) is left as it is, even by root.
TEST_F(Wyniki, ReadOnlyFileLeftAlone) {
  const std::string t = std::string(NAGLOWEK_WYNIKOW) + "\n" + linia_wyniku(quiz_z("2026-12-01 10:00:00", 30));
  pisz(t);
  fs::permissions(plik(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string uwaga;
  EXPECT_FALSE(dopisz_wynik(folder(), linia_wyniku(quiz_z("2026-12-03 10:00:00", 47)), uwaga));
  EXPECT_NE(uwaga.find("read-only"), std::string::npos) << uwaga;
  EXPECT_EQ(czytaj_plik(plik()), t);
  EXPECT_EQ(wczytaj().size(), 1u) << "still read";
}
