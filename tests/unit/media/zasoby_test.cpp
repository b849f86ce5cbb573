// The media folder's checks: list reading, names, lists and picture headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <unistd.h>

#include "media/zasoby.h"

namespace fs = std::filesystem;

// A scratch media folder for the list checks.
class Folder : public ::testing::Test {
 protected:
  // The scratch folder is the system's temporary directory joined to the process id and the
  // running test's name, so two tests, or two runs at once, get different folders.
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("trezalia-unit-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Whatever an earlier run left under this name is removed first, so each test starts from an
    // empty folder; gf and gfx are then made because the list checks look for a name's picture in
    // both.
    fs::remove_all(dir);
    fs::create_directories(dir / "gf");
    fs::create_directories(dir / "gfx");
  }
  // The whole folder goes when the test ends, pictures and lists included.
  void TearDown() override { fs::remove_all(dir); }
  void pisz(const std::string &nazwa, const std::string &tresc) {
    // A temporary stream opened in binary writes the bytes as given, with no line-end translation,
    // and replaces any file of that name; it closes at the end of the statement, before the check
    // reads it.
    std::ofstream(dir / nazwa, std::ios::binary) << tresc;
  }
  // A PNG header of the given size is all the start-up check reads.
  void png(const std::string &nazwa, int w = 90, int h = 60) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Width, then height, four bytes each with the most significant first: w = 90 gives 00 00 00
    // 5A.
    for (int v : {w, h})
      for (int k = 3; k >= 0; k--) s += (char)((v >> (8 * k)) & 0xFF);
    // Nine zero bytes fill the other five bytes of the 13-byte IHDR data and its four-byte CRC
    // field; an empty IEND chunk then ends the file.
    s += std::string(9, '\0');
    s += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    pisz(nazwa, s);
  }
  void flaga(const std::string &n) {
    png("gf/" + n + ".png");
    png("gfx/" + n + ".png");
  }
  // Writes the text as lista.txt and reads it back with a limit of ile_linii lines; a failed read
  // counts as a test failure here, so each caller gets a list that was read.
  std::vector<std::string> linie(const std::string &tresc, int ile_linii = 59) {
    pisz("lista.txt", tresc);
    std::vector<std::string> l;
    EXPECT_TRUE(czytaj_linie((dir / "lista.txt").string(), ile_linii, l));
    return l;
  }
};

TEST_F(Folder, ListReading) {
  using V = std::vector<std::string>;
  EXPECT_EQ(linie("Polska\nCzechy\n"), (V{"Polska", "Czechy"}));
  EXPECT_EQ(linie("Polska\nCzechy"), (V{"Polska", "Czechy"}));           // no final line break
  EXPECT_EQ(linie("Polska\r\nCzechy\r\n"), (V{"Polska", "Czechy"}));     // CR LF
  EXPECT_EQ(linie("\xEF\xBB\xBFPolska\n"), (V{"Polska"}));               // byte-order mark
  EXPECT_EQ(linie("Polska\n\n"), (V{"Polska", ""}));                     // trailing empty line
  EXPECT_EQ(linie(" Slowacja. \n"), (V{" Slowacja. "}));                 // no trimming
  std::string sto;
  for (int i = 1; i <= 100; i++) sto += "n" + std::to_string(i) + "\n";
  // A hundred lines against a limit of 59: the reading stops after the 59th line, so n59 is the
  // last one kept.
  V l = linie(sto);
  ASSERT_EQ(l.size(), 59u);
  EXPECT_EQ(l.back(), "n59");
  V brak;
  // A file that cannot be opened gives false and leaves the vector empty.
  EXPECT_FALSE(czytaj_linie((dir / "brak.txt").string(), 59, brak));
  EXPECT_TRUE(brak.empty());

  // Lines up to the limit are read; a longer one ends the reading and is named.
  std::string pelna(NAJDLUZSZA_LINIA, 'a');
  struct { std::string tresc; size_t przed; int za_dluga; } tab[] = {
      {"A\n" + pelna + "\nB\n", 3, 0},
      {"A\n" + pelna + "\r\nB\n", 3, 0},
      {"\xEF\xBB\xBF" + pelna + "\n", 1, 0},
      {"A\nB\n" + pelna + "a\nC\n", 2, 3},
      {"A\n" + std::string(1 << 20, 'x'), 1, 2},
  };
  for (auto &c : tab) {
    pisz("lista.txt", c.tresc);
    V l;
    // Starting at -1 shows that the reader writes 0 when no line is too long; the read still
    // returns true when it stops at a long line.
    int za_dluga = -1;
    EXPECT_TRUE(czytaj_linie((dir / "lista.txt").string(), 59, l, &za_dluga));
    EXPECT_EQ(l.size(), c.przed) << c.tresc.size();
    EXPECT_EQ(za_dluga, c.za_dluga) << c.tresc.size();
    for (auto &s : l) EXPECT_LE(s.size(), (size_t)NAJDLUZSZA_LINIA);
  }
}

TEST_F(Folder, BadNames) {
  // An empty result means the name is accepted: digits, spaces, Polish letters and a percent sign
  // are all allowed.
  EXPECT_EQ(zla_nazwa("Korea 1"), "");
  EXPECT_EQ(zla_nazwa("Macedonia Północna"), "");
  EXPECT_EQ(zla_nazwa("50%n"), "");
  // Each of these is refused with a message: a path separator of either kind, a leading dot, a
  // control character, and byte sequences that are not valid UTF-8.
  for (std::string zle : {"a/b", "a\\b", ".ukryta", "..", "a\tb", "\xC5", "\xFF\xFE", "\xC0\xAF"})
    EXPECT_NE(zla_nazwa(zle), "") << zle;
}

TEST_F(Folder, ContinentListChecks) {
  // Three names with both pictures each; n1.txt with CR LF line ends and a trailing empty line
  // must give no message.
  for (auto n : {"Polska", "Czechy", "Nepal"}) flaga(n);
  pisz("n1.txt", "Polska\r\nCzechy\r\nNepal\r\n\r\n");
  EXPECT_TRUE(bledy_listy_kontynentu(dir.string(), 1).empty());

  // Writes n4.txt and checks only the first message: it must name the file and hold the fragment.
  // Any later messages are not looked at.
  auto jeden_blad = [&](const std::string &tresc, const std::string &fragment) {
    pisz("n4.txt", tresc);
    auto b = bledy_listy_kontynentu(dir.string(), 4);
    ASSERT_FALSE(b.empty()) << tresc;
    EXPECT_NE(b[0].find("n4.txt"), std::string::npos) << b[0];
    EXPECT_NE(b[0].find(fragment), std::string::npos) << b[0];
  };
  jeden_blad("", "no names");
  jeden_blad("\n\n", "no names");
  jeden_blad("Polska\n\nCzechy\n", "line 2 is empty");
  jeden_blad("Polska\nWlochy\n", "line 2 \"Wlochy\"");
  jeden_blad("../gf/Polska\n", "path separator");
  std::string za_duzo;
  for (int i = 0; i < 15; i++) za_duzo += "Polska\n";  // South America has 14 cells
  jeden_blad(za_duzo, "14 cells");
  // A 5000-byte second line is past the 4096-byte limit and is reported by its number.
  jeden_blad("Polska\n" + std::string(5000, 'P') + "\n", "line 2 is longer than 4096 bytes");
  // Gallery flags fit the continent's cell (South America: 11 + 180 by 10 + 120),
  // large flags 550 x 307.
  png("gf/Szeroka.png", 192, 130);
  png("gfx/Szeroka.png", 550, 307);
  png("gf/Wysoka.png", 191, 131);
  png("gfx/Wysoka.png", 400, 300);
  png("gf/Duza.png", 191, 130);
  png("gfx/Duza.png", 20000, 20000);
  png("gf/Dokladna.png", 191, 130);
  png("gfx/Dokladna.png", 550, 307);
  jeden_blad("Szeroka\n", "is 192 x 130, the gallery cell is 191 x 130");
  jeden_blad("Wysoka\n", "is 191 x 131, the gallery cell is 191 x 130");
  jeden_blad("Duza\n", "gfx/Duza.png is 20000 x 20000, the room of a large flag is 550 x 307");
  pisz("n4.txt", "Dokladna\n");
  EXPECT_TRUE(bledy_listy_kontynentu(dir.string(), 4).empty());
  png("gf/Szeroka.png", 90, 60);  // fits Europe, not Africa (13 + 92 by 6 + 60)
  pisz("n5.txt", "Szeroka\n");
  EXPECT_TRUE(bledy_listy_kontynentu(dir.string(), 5).empty());
  // 106 is exactly Europe's cell width but one more than the 105 that 13 + 92 gives for n5's cell,
  // so the same list now fails.
  png("gf/Szeroka.png", 106, 60);
  EXPECT_FALSE(bledy_listy_kontynentu(dir.string(), 5).empty());
  // n6.txt was never written in this folder, so the check gives a single message saying it is
  // missing.
  auto b = bledy_listy_kontynentu(dir.string(), 6);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("n6.txt: missing"), std::string::npos);
}

TEST_F(Folder, QuizListChecks) {
  std::string lista;
  // Two hundred names, k1 to k200, each with its small and large picture. A 201st line with no
  // pictures still passes, so only the first 200 lines are checked.
  for (int i = 1; i <= 200; i++) {
    flaga("k" + std::to_string(i));
    lista += "k" + std::to_string(i) + "\n";
  }
  pisz("wn.txt", lista + "nadmiarowa linia bez obrazka\n");
  EXPECT_TRUE(bledy_listy_quizu(dir.string()).empty());

  // Two lines with the same name give at least two messages: the first about the count of 2 lines,
  // then one about the duplicate, in that order.
  pisz("wn.txt", "k1\nk1\n");
  auto b = bledy_listy_quizu(dir.string());
  ASSERT_GE(b.size(), 2u);
  EXPECT_NE(b[0].find("2 lines"), std::string::npos);
  EXPECT_NE(b[1].find("duplicate"), std::string::npos);

  // With one large picture gone, the full list of 200 gives exactly one message, and it names that
  // file.
  fs::remove(dir / "gfx" / "k7.png");
  pisz("wn.txt", lista);
  b = bledy_listy_quizu(dir.string());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("gfx/k7.png"), std::string::npos);

  // A large flag over 550 x 307; a line over the limit, named, and no count
  // of lines read before it.
  png("gfx/k7.png", 551, 307);
  b = bledy_listy_quizu(dir.string());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("line 7 \"k7\": picture " + (dir / "gfx/k7.png").string() + " is 551 x 307"),
            std::string::npos) << b[0];
  // png with no size given puts back the 90 x 60 default, which fits the large flag's room, before
  // the long-line case.
  png("gfx/k7.png");
  // A 100000-byte third line stops the reading: there is exactly one message, about that line, and
  // none counts the two lines read before it.
  pisz("wn.txt", "k1\nk2\n" + std::string(100000, 'k') + "\n" + lista);
  b = bledy_listy_quizu(dir.string());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("wn.txt: line 3 is longer than 4096 bytes"), std::string::npos) << b[0];

  // Every quiz name needs its small picture too: the review of the misses shows it.
  pisz("wn.txt", lista);
  fs::remove(dir / "gf" / "k9.png");
  b = bledy_listy_quizu(dir.string());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("gf/k9.png"), std::string::npos);
  EXPECT_NE(b[0].find("line 9"), std::string::npos);
  png("gf/k9.png");
}

TEST_F(Folder, PictureHeaders) {
  // The width and height come from the header alone; plain text, an empty file and a missing file
  // all give false.
  png("a.png", 145, 94);
  int w = 0, h = 0;
  EXPECT_TRUE(wymiary_obrazu((dir / "a.png").string(), &w, &h));
  EXPECT_EQ(w, 145);
  EXPECT_EQ(h, 94);
  pisz("b.png", "not a picture");
  EXPECT_FALSE(wymiary_obrazu((dir / "b.png").string(), &w, &h));
  pisz("c.png", "");
  EXPECT_FALSE(wymiary_obrazu((dir / "c.png").string(), &w, &h));
  EXPECT_FALSE(wymiary_obrazu((dir / "d.png").string(), &w, &h));
  // Baseline JPEG: SOI, an APP0 segment, then SOF0 with 768 x 1024.
  std::string j = "\xFF\xD8\xFF\xE0";
  j += std::string("\x00\x04\x00\x00", 4);
  // SOF0 holds the height and then the width, two bytes each with the high byte first: 03 00 is
  // 768 and 04 00 is 1024.
  j += std::string("\xFF\xC0\x00\x11\x08\x03\x00\x04\x00", 9);
  // Filler bytes, then the EOI marker, which must be present for the picture to count as whole.
  j += std::string(40, '\x11') + "\xFF\xD9";
  pisz("e.jpg", j);
  EXPECT_TRUE(wymiary_obrazu((dir / "e.jpg").string(), &w, &h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);

  // Cut short: the header is whole, the end marker is gone.
  pisz("f.jpg", j.substr(0, j.size() - 10));
  // Dropping the last ten bytes removes the EOI marker, so a whole header is not enough.
  EXPECT_FALSE(wymiary_obrazu((dir / "f.jpg").string(), &w, &h));
  png("g.png", 300, 300);
  std::string cala;
  {
    std::ifstream in(dir / "g.png", std::ios::binary);
    cala.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A PNG with its last five bytes cut away is refused too, though its IHDR is untouched.
  pisz("g.png", cala.substr(0, cala.size() - 5));
  EXPECT_FALSE(wymiary_obrazu((dir / "g.png").string(), &w, &h));
}

// The whole start-up check on a small media folder: every file the game needs,
// six continents with a few names each and a quiz list of 200. Each case
// damages one thing and names every message the check must give ("@" stands
// for the folder); a case with no messages must pass.
namespace {

// Makes the parent folders first, so paths such as gf/Name.png can be written into a folder that
// does not have them yet.
void zapisz(const fs::path &p, const std::string &tresc) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << tresc;
}

std::string czytaj(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Four bytes, high byte first: be(13) is 00 00 00 0D and be(300) is 00 00 01 2C.
std::string be(int v) {
  std::string s;
  for (int k = 3; k >= 0; k--) s += (char)((v >> (8 * k)) & 0xFF);
  return s;
}

// A PNG of the given size: signature, IHDR, a data chunk, IEND.
std::string png_o(int w, int h) {
  // IHDR declares 13 bytes: width, height and five more. Every CRC field is written as zero, and
  // the all-well case still expects no message with them.
  std::string s = "\x89PNG\r\n\x1a\n" + be(13) + "IHDR" + be(w) + be(h) + std::string("\x08\x02\0\0\0", 5) +
                  be(0);
  // The 300-byte data chunk puts the file's middle inside the data: do_polowy keeps the header but
  // loses IEND, and zamaz's 20 bytes land in the data.
  s += be(300) + "IDAT" + std::string(300, '\x55') + be(0);
  return s + be(0) + "IEND\xae\x42\x60\x82";
}

// A baseline JPEG of the given size: SOI, APP0, SOF0, data, EOI.
std::string jpg_o(int w, int h) {
  // APP0 carries a length of 4 with two empty bytes; then comes SOF0 with its length field and one
  // byte before the size.
  std::string s = "\xFF\xD8\xFF\xE0" + std::string("\x00\x04\x00\x00", 4) + "\xFF\xC0" +
                  std::string("\x00\x11\x08", 3);
  // Height, then width, high byte first, so each must fit in 16 bits: h = 768 gives 03 00.
  s += (char)(h >> 8);
  s += (char)(h & 0xFF);
  s += (char)(w >> 8);
  s += (char)(w & 0xFF);
  // 300 filler bytes put the file's middle well past the header for do_polowy and zamaz, and EOI
  // closes it.
  return s + std::string(300, '\x11') + "\xFF\xD9";
}

// Names of the lists: Europe has six, the other continents two each; the
// quiz asks all of them, Niue (on no continent) and 183 more.
const std::vector<std::vector<std::string>> KONTYNENTY = {
    {"Albania", "Andora", "Austria", "Belgia", "Białoruś", "Bułgaria"},
    {"Chiny", "Japonia"}, {"Kanada", "Meksyk"}, {"Chile", "Peru"}, {"Egipt", "Kenia"}, {"Fidżi", "Tonga"}};

std::vector<std::string> quiz_nazwy() {
  std::vector<std::string> q;
  for (auto &k : KONTYNENTY) q.insert(q.end(), k.begin(), k.end());
  q.push_back("Niue");
  for (int i = 1; q.size() < 200; i++) q.push_back("Kraj " + std::to_string(i));
  return q;
}

// Each name is followed by a line break, the last one included.
std::string lista(const std::vector<std::string> &n) {
  std::string s;
  for (auto &x : n) s += x + "\n";
  return s;
}

// Builds a folder the check accepts with no message: backgrounds at 1024 x 768, the button sheet
// at its minimum of 453 x 154, six 300 x 300 globes, four fonts, three sounds, the six continent
// lists, the quiz list, and both pictures of every quiz name.
void zdrowe_media(const fs::path &d) {
  zapisz(d / "tlo.jpg", jpg_o(1024, 768));
  zapisz(d / "tlo2.png", png_o(1024, 768));
  zapisz(d / "tlo1.png", png_o(1024, 768));
  zapisz(d / "el.png", png_o(453, 154));
  zapisz(d / "ee.png", png_o(400, 200));
  for (int k = 1; k <= 6; k++) zapisz(d / ("k" + std::to_string(k) + ".png"), png_o(300, 300));
  // The three TrueType files begin with 00 01 00 00 and palab.ttf with OTTO. Only the header is
  // read, so 500 filler bytes are enough.
  for (auto f : {"arial.ttf", "arialbd.ttf", "szeryf.ttf"}) zapisz(d / f, std::string("\0\1\0\0", 4) + std::string(500, 'f'));
  zapisz(d / "palab.ttf", "OTTO" + std::string(500, 'f'));
  // Each sound is a RIFF header with the WAVE and fmt tags, followed by zero bytes.
  for (auto f : {"s1.wav", "s2.wav", "s3.wav"})
    zapisz(d / f, "RIFF" + std::string("\x24\0\0\0", 4) + "WAVEfmt " + std::string(32, '\0'));
  for (int k = 1; k <= 6; k++) zapisz(d / ("n" + std::to_string(k) + ".txt"), lista(KONTYNENTY[k - 1]));
  auto q = quiz_nazwy();
  zapisz(d / "wn.txt", lista(q));
  for (auto &n : q) {
    // Every continent name is also in the quiz list, so this loop gives the continent names their
    // pictures too.
    zapisz(d / "gf" / (n + ".png"), png_o(90, 60));
    zapisz(d / "gfx" / (n + ".png"), png_o(300, 200));
  }
}

// Line nr (from 1) of a list replaced.
void linia(const fs::path &p, int nr, const std::string &nowa) {
  std::string s = czytaj(p), w;
  int i = 1;
  size_t od = 0;
  // Rebuilds the text line by line, putting nowa in place of line nr and keeping any last piece
  // with no line break as it was. Example: "A\nB\nC\n" with nr 2 and "X" becomes "A\nX\nC\n". A nr
  // past the last line changes nothing.
  for (size_t k; (k = s.find('\n', od)) != std::string::npos; od = k + 1, i++)
    w += (i == nr ? nowa : s.substr(od, k - od)) + "\n";
  zapisz(p, w + s.substr(od));
}

// Keeps the first half of the bytes: for a png_o or jpg_o file that is the header and part of the
// data, without the end marker.
void do_polowy(const fs::path &p) { zapisz(p, czytaj(p).substr(0, fs::file_size(p) / 2)); }

// Damaged data in the middle; header and end marker stay whole.
void zamaz(const fs::path &p) {
  // The 20-byte text replaces exactly 20 bytes at the middle, so the size, the header and the end
  // marker stay as they were.
  std::string s = czytaj(p);
  s.replace(s.size() / 2, 20, "zepsute dane obrazka");
  zapisz(p, s);
}

// A case: its name for the trace, the damage done to a fresh copy of the healthy folder, and the
// messages expected, in order, with '@' standing for the folder.
struct Przypadek {
  std::string nazwa;
  std::function<void(const fs::path &)> psuj;
  std::vector<std::string> bledy;
};

std::vector<Przypadek> przypadki() {
  std::vector<Przypadek> t;
  // The message ending for a background, button sheet or globe that cannot be read, and the ending
  // for a flag picture.
  const std::string zly_obraz = ": missing, not a PNG/JPEG picture, or cut short";
  const std::string brak_flagi = " is missing or not a PNG";
  // A picture of the first European flag, named on line 1 of n1.txt and of wn.txt.
  auto obie = [](const std::string &co) {
    return std::vector<std::string>{"@/n1.txt: line 1 \"Albania\": picture @/" + co,
                                    "@/wn.txt: line 1 \"Albania\": picture @/" + co};
  };
  // The healthy folder itself must give no message at all.
  t.push_back({"all well", [](const fs::path &) {}, {}});

  // Every file removed in turn.
  for (std::string f : {"tlo.jpg", "tlo2.png", "tlo1.png", "el.png", "ee.png", "k1.png", "k2.png", "k3.png",
                        "k4.png", "k5.png", "k6.png"})
    t.push_back({f + " removed", [f](const fs::path &d) { fs::remove(d / f); }, {"@/" + f + zly_obraz}});
  for (std::string f : {"arial.ttf", "arialbd.ttf", "palab.ttf", "szeryf.ttf"})
    t.push_back({f + " removed", [f](const fs::path &d) { fs::remove(d / f); },
                 {"@/" + f + ": missing or not a TrueType/OpenType font"}});
  for (std::string f : {"s1.wav", "s2.wav", "s3.wav"})
    t.push_back({f + " removed", [f](const fs::path &d) { fs::remove(d / f); }, {"@/" + f + ": missing or not a WAV sound"}});
  for (std::string f : {"n1.txt", "n2.txt", "n3.txt", "n4.txt", "n5.txt", "n6.txt", "wn.txt"})
    t.push_back({f + " removed", [f](const fs::path &d) { fs::remove(d / f); }, {"@/" + f + ": missing or cannot be read"}});
  t.push_back({"gf/Albania.png removed", [](const fs::path &d) { fs::remove(d / "gf/Albania.png"); },
               obie("gf/Albania.png" + brak_flagi)});
  t.push_back({"gfx/Albania.png removed", [](const fs::path &d) { fs::remove(d / "gfx/Albania.png"); },
               obie("gfx/Albania.png" + brak_flagi)});
  t.push_back({"gfx/Niue.png removed (quiz only)", [](const fs::path &d) { fs::remove(d / "gfx/Niue.png"); },
               {"@/wn.txt: line 17 \"Niue\": picture @/gfx/Niue.png" + brak_flagi}});

  // A language's names: a flag named once, one flag a name; the line at
  // fault named. A flag the list lacks or a name of no quiz list is no
  // fault here (the Polish name shows; the build's check keeps the shipped
  // lists whole). nazwy_en.txt stays whole beside it.
  auto jezyka = [](std::function<void(std::vector<std::string> &)> psuj) {
    // Each run writes both name files, 200 lines of list name, tab and translated name. psuj
    // changes the Ukrainian lines only, so nazwy_en.txt is the whole one in every case.
    return [psuj](const fs::path &d) {
      std::vector<std::string> uk, en;
      for (const std::string &n : quiz_nazwy()) {
        uk.push_back(n + "\t" + n + " по-українськи");
        en.push_back(n + "\t" + n + " in English");
      }
      psuj(uk);
      zapisz(d / "nazwy_uk.txt", lista(uk));
      zapisz(d / "nazwy_en.txt", lista(en));
    };
  };
  t.push_back({"nazwy_uk.txt whole", jezyka([](std::vector<std::string> &) {}), {}});
  // Dropping the fifth line leaves that flag without a Ukrainian name, and no message is expected
  // for it.
  t.push_back({"nazwy_uk.txt without a flag", jezyka([](std::vector<std::string> &l) { l.erase(l.begin() + 4); }),
               {}});
  t.push_back({"nazwy_uk.txt two flags one name",
               jezyka([](std::vector<std::string> &l) { l[7] = quiz_nazwy()[7] + "\t" + quiz_nazwy()[2] + " по-українськи"; }),
               {"@/nazwy_uk.txt: line 8 \"" + quiz_nazwy()[2] + " по-українськи\": a second flag under this name"}});
  // The first line loses its tab and translation; a line must hold a list name, a tab and a name.
  t.push_back({"nazwy_uk.txt line without a tab", jezyka([](std::vector<std::string> &l) { l[0] = quiz_nazwy()[0]; }),
               {"@/nazwy_uk.txt: line 1: not a list name, a tab and a name"}});
  t.push_back({"nazwy_uk.txt a flag named twice",
               jezyka([](std::vector<std::string> &l) { l.push_back(quiz_nazwy()[3] + "\tАтлантида"); }),
               {"@/nazwy_uk.txt: line 201 \"" + quiz_nazwy()[3] + "\": named twice"}});

  // Pictures: zero bytes, not a picture, cut short, damaged data.
  for (std::string f : {"tlo.jpg", "tlo2.png", "tlo1.png", "el.png", "ee.png", "k1.png", "k6.png"}) {
    // The same damages for each picture. Zero bytes, plain text and half a file each give the one
    // unreadable-picture message.
    t.push_back({f + " zero bytes", [f](const fs::path &d) { zapisz(d / f, ""); }, {"@/" + f + zly_obraz}});
    t.push_back({f + " not a picture", [f](const fs::path &d) { zapisz(d / f, "to nie jest obrazek\n"); },
                 {"@/" + f + zly_obraz}});
    t.push_back({f + " cut to half", [f](const fs::path &d) { do_polowy(d / f); }, {"@/" + f + zly_obraz}});
    // The start-up check reads headers and end markers only: the loader of
    // the screen that needs the picture refuses it (end-to-end).
    t.push_back({f + " with damaged data", [f](const fs::path &d) { zamaz(d / f); }, {}});
  }
  for (std::string f : {"gf/Albania.png", "gfx/Albania.png"}) {
    // For a flag picture, every damage is reported against both lists that name Albania.
    t.push_back({f + " zero bytes", [f](const fs::path &d) { zapisz(d / f, ""); }, obie(f + brak_flagi)});
    t.push_back({f + " not a picture", [f](const fs::path &d) { zapisz(d / f, "to nie jest obrazek\n"); },
                 obie(f + brak_flagi)});
    t.push_back({f + " cut to half", [f](const fs::path &d) { do_polowy(d / f); }, obie(f + brak_flagi)});
    t.push_back({f + " with damaged data", [f](const fs::path &d) { zamaz(d / f); }, {}});
  }

  // Sizes: each picture against its room, one pixel over and exactly at it.
  auto rozmiar = [&t](const std::string &f, int w, int h, std::vector<std::string> bledy) {
    // The case's name carries the size, and the suffix decides between jpg_o and png_o.
    std::string nazwa = f + " " + std::to_string(w) + " x " + std::to_string(h);
    bool jpg = f.size() > 4 && f.substr(f.size() - 4) == ".jpg";
    // The lambda copies f, w, h and jpg, because it runs later, after rozmiar has returned.
    t.push_back({nazwa, [=](const fs::path &d) { zapisz(d / f, jpg ? jpg_o(w, h) : png_o(w, h)); }, bledy});
  };
  // The backgrounds must be exactly 1024 x 768: one pixel off in any direction, more or fewer, is
  // reported.
  rozmiar("tlo2.png", 800, 600, {"@/tlo2.png: picture is 800 x 600, expected 1024 x 768"});
  rozmiar("tlo1.png", 1025, 768, {"@/tlo1.png: picture is 1025 x 768, expected 1024 x 768"});
  rozmiar("tlo.jpg", 1024, 767, {"@/tlo.jpg: picture is 1024 x 767, expected 1024 x 768"});
  // The button sheet has only a minimum: 453 x 153 fails by one row, while 2000 x 2000 passes.
  rozmiar("el.png", 100, 100, {"@/el.png: picture is 100 x 100, the button sheet needs at least 453 x 154"});
  rozmiar("el.png", 453, 153, {"@/el.png: picture is 453 x 153, the button sheet needs at least 453 x 154"});
  rozmiar("el.png", 2000, 2000, {});
  // A globe must fit within 300 x 300, so 400 x 400 and 301 x 300 are both refused.
  rozmiar("k2.png", 400, 400, {"@/k2.png: picture is 400 x 400, a globe must fit 300 x 300"});
  rozmiar("k5.png", 301, 300, {"@/k5.png: picture is 301 x 300, a globe must fit 300 x 300"});
  const std::string ee = ", the closing picture must fit 550 x 205";
  rozmiar("ee.png", 20000, 20000, {"@/ee.png: picture is 20000 x 20000" + ee});
  rozmiar("ee.png", 551, 205, {"@/ee.png: picture is 551 x 205" + ee});
  rozmiar("ee.png", 550, 206, {"@/ee.png: picture is 550 x 206" + ee});
  rozmiar("ee.png", 550, 205, {});
  // A gallery flag fits Europe's cell (106 x 74) on its continent's list and
  // the largest cell (South America's, 191 x 130) on the quiz's.
  rozmiar("gf/Albania.png", 20000, 20000,
          {"@/n1.txt: line 1 \"Albania\": picture @/gf/Albania.png is 20000 x 20000, the gallery cell is 106 x 74",
           "@/wn.txt: line 1 \"Albania\": picture @/gf/Albania.png is 20000 x 20000, the gallery cell is 191 x 130"});
  // 107 x 74 and 106 x 75 fail only against Europe's 106 x 74 on n1.txt. On wn.txt they still fit
  // 191 x 130, so each gives a single message.
  rozmiar("gf/Albania.png", 107, 74,
          {"@/n1.txt: line 1 \"Albania\": picture @/gf/Albania.png is 107 x 74, the gallery cell is 106 x 74"});
  rozmiar("gf/Albania.png", 106, 75,
          {"@/n1.txt: line 1 \"Albania\": picture @/gf/Albania.png is 106 x 75, the gallery cell is 106 x 74"});
  rozmiar("gf/Albania.png", 106, 74, {});
  // Niue is checked only against the quiz's 191 x 130, so 192 wide is one over.
  rozmiar("gf/Niue.png", 192, 130,
          {"@/wn.txt: line 17 \"Niue\": picture @/gf/Niue.png is 192 x 130, the gallery cell is 191 x 130"});
  rozmiar("gf/Niue.png", 191, 130, {});
  const std::string duza = ", the room of a large flag is 550 x 307";
  rozmiar("gfx/Albania.png", 20000, 20000, obie("gfx/Albania.png is 20000 x 20000" + duza));
  rozmiar("gfx/Albania.png", 551, 307, obie("gfx/Albania.png is 551 x 307" + duza));
  rozmiar("gfx/Albania.png", 550, 308, obie("gfx/Albania.png is 550 x 308" + duza));
  rozmiar("gfx/Albania.png", 550, 307, {});

  // Fonts and sounds: the header is what the start-up check reads.
  for (std::string f : {"arial.ttf", "palab.ttf"}) {
    // Zero bytes and plain text give the font message both for a file of the 00 01 00 00 kind and
    // for one of the OTTO kind.
    t.push_back({f + " zero bytes", [f](const fs::path &d) { zapisz(d / f, ""); },
                 {"@/" + f + ": missing or not a TrueType/OpenType font"}});
    t.push_back({f + " not a font", [f](const fs::path &d) { zapisz(d / f, "to nie jest czcionka"); },
                 {"@/" + f + ": missing or not a TrueType/OpenType font"}});
  }
  // A RIFF header of another kind, and a RIFF header cut to 8 bytes, both fail the WAV check.
  t.push_back({"s2.wav not a sound", [](const fs::path &d) { zapisz(d / "s2.wav", "RIFF....AVI LIST"); },
               {"@/s2.wav: missing or not a WAV sound"}});
  t.push_back({"s3.wav cut to 8 bytes", [](const fs::path &d) { zapisz(d / "s3.wav", "RIFF\x24\0\0\0"); },
               {"@/s3.wav: missing or not a WAV sound"}});

  // Continent lists.
  auto edytuj = [&t](const std::string &nazwa, std::function<void(const fs::path &)> f, std::vector<std::string> b) {
    t.push_back({nazwa, f, b});
  };
  // Turns every LF into CR LF, and bom puts the UTF-8 byte-order mark in front. None of these
  // forms may give a message.
  auto crlf = [](const fs::path &p) {
    std::string s = czytaj(p), w;
    for (char c : s) w += c == '\n' ? std::string("\r\n") : std::string(1, c);
    zapisz(p, w);
  };
  auto bom = [](const fs::path &p) { zapisz(p, "\xEF\xBB\xBF" + czytaj(p)); };
  edytuj("n1.txt with CR LF", [=](const fs::path &d) { crlf(d / "n1.txt"); }, {});
  edytuj("n1.txt with a BOM", [=](const fs::path &d) { bom(d / "n1.txt"); }, {});
  edytuj("n1.txt with a BOM and CR LF", [=](const fs::path &d) { crlf(d / "n1.txt"); bom(d / "n1.txt"); }, {});
  edytuj("n1.txt without the last line break",
         [](const fs::path &d) { std::string s = czytaj(d / "n1.txt"); s.pop_back(); zapisz(d / "n1.txt", s); }, {});
  // Six names and 54 more line breaks make 60 lines; empty lines after the last name are not an
  // error.
  edytuj("n1.txt padded to 60 lines with empty lines",
         [](const fs::path &d) { zapisz(d / "n1.txt", czytaj(d / "n1.txt") + std::string(54, '\n')); }, {});
  // Sixty names against the reading limit: only 59 lines are read, so the message counts 59
  // against Europe's 48 cells.
  edytuj("n1.txt with 60 names",
         [](const fs::path &d) {
           auto q = quiz_nazwy();
           zapisz(d / "n1.txt", lista(std::vector<std::string>(q.begin(), q.begin() + 60)));
         },
         {"@/n1.txt: 59 lines of names, but the gallery has 48 cells"});
  edytuj("n1.txt with 49 names, one more than its cells",
         [](const fs::path &d) {
           auto q = quiz_nazwy();
           zapisz(d / "n1.txt", lista(std::vector<std::string>(q.begin(), q.begin() + 49)));
         },
         {"@/n1.txt: 49 lines of names, but the gallery has 48 cells"});
  // n6.txt's gallery has 20 cells, so 21 names is one over.
  edytuj("n6.txt: more names than cells (21 for 20)",
         [](const fs::path &d) {
           auto q = quiz_nazwy();
           zapisz(d / "n6.txt", lista(std::vector<std::string>(q.begin(), q.begin() + 21)));
         },
         {"@/n6.txt: 21 lines of names, but the gallery has 20 cells"});
  edytuj("n3.txt empty", [](const fs::path &d) { zapisz(d / "n3.txt", ""); }, {"@/n3.txt: the list holds no names"});
  edytuj("n3.txt only empty lines", [](const fs::path &d) { zapisz(d / "n3.txt", "\n\n\n"); },
         {"@/n3.txt: the list holds no names"});
  edytuj("n1.txt with an empty line inside", [](const fs::path &d) { linia(d / "n1.txt", 5, ""); },
         {"@/n1.txt: line 5 is empty"});
  edytuj("n1.txt: a name with /", [](const fs::path &d) { linia(d / "n1.txt", 1, "../gfx/Albania"); },
         {"@/n1.txt: line 1 \"../gfx/Albania\": name contains a path separator"});
  edytuj("n1.txt: a name with \\", [](const fs::path &d) { linia(d / "n1.txt", 1, "..\\gfx\\Albania"); },
         {"@/n1.txt: line 1 \"..\\gfx\\Albania\": name contains a path separator"});
  edytuj("n1.txt: the name ..", [](const fs::path &d) { linia(d / "n1.txt", 1, ".."); },
         {"@/n1.txt: line 1 \"..\": name starts with '.'"});
  // Percent signs in a name appear as written in the messages and the picture paths. With its
  // pictures present, the next name passes.
  edytuj("n1.txt: a name %n%s without pictures", [](const fs::path &d) { linia(d / "n1.txt", 1, "%n%s"); },
         {"@/n1.txt: line 1 \"%n%s\": picture @/gf/%n%s.png" + brak_flagi,
          "@/n1.txt: line 1 \"%n%s\": picture @/gfx/%n%s.png" + brak_flagi});
  edytuj("n1.txt: a name %n%s%n with its pictures",
         [](const fs::path &d) {
           linia(d / "n1.txt", 1, "%n%s%n");
           fs::copy_file(d / "gf/Albania.png", d / "gf/%n%s%n.png");
           fs::copy_file(d / "gfx/Albania.png", d / "gfx/%n%s%n.png");
         },
         {});
  edytuj("n1.txt: bytes that are not UTF-8", [](const fs::path &d) { linia(d / "n1.txt", 2, "Andora\xFF\xFE"); },
         {"@/n1.txt: line 2 \"Andora\xFF\xFE\": name is not valid UTF-8"});
  edytuj("n1.txt: a control character in a name", [](const fs::path &d) { linia(d / "n1.txt", 2, "Andora\x07"); },
         {"@/n1.txt: line 2 \"Andora\x07\": name contains a control character"});
  // 4097 bytes is one over the limit and gives only the length message. The 4096-byte line in the
  // next case is still a name, so it reaches the picture check.
  edytuj("n1.txt: a line of 4 kB and one byte", [](const fs::path &d) { linia(d / "n1.txt", 3, std::string(4097, 'x')); },
         {"@/n1.txt: line 3 is longer than 4096 bytes"});
  edytuj("n1.txt: a line of 4 kB", [](const fs::path &d) { linia(d / "n1.txt", 3, std::string(4096, 'x')); },
         {"@/n1.txt: line 3 \"" + std::string(4096, 'x') + "\": picture @/gf/" + std::string(4096, 'x') +
              ".png" + brak_flagi,
          "@/n1.txt: line 3 \"" + std::string(4096, 'x') + "\": picture @/gfx/" + std::string(4096, 'x') +
              ".png" + brak_flagi});
  edytuj("n1.txt: one line of 64 MB, no line break",
         [](const fs::path &d) { zapisz(d / "n1.txt", std::string(64 << 20, 'x')); },
         {"@/n1.txt: line 1 is longer than 4096 bytes", "@/n1.txt: the list holds no names"});

  // The quiz list.
  edytuj("wn.txt with 199 names",
         [](const fs::path &d) {
           // One name short of the 200 the quiz asks for.
           auto q = quiz_nazwy();
           q.pop_back();
           zapisz(d / "wn.txt", lista(q));
         },
         {"@/wn.txt: 199 lines, the quiz needs 200 names"});
  edytuj("wn.txt with a duplicate", [](const fs::path &d) { linia(d / "wn.txt", 2, "Albania"); },
         {"@/wn.txt: line 2 \"Albania\": duplicate name"});
  edytuj("wn.txt: a name without a picture", [](const fs::path &d) { linia(d / "wn.txt", 3, "Kraina Bez Flagi"); },
         {"@/wn.txt: line 3 \"Kraina Bez Flagi\": picture @/gf/Kraina Bez Flagi.png" + brak_flagi,
          "@/wn.txt: line 3 \"Kraina Bez Flagi\": picture @/gfx/Kraina Bez Flagi.png" + brak_flagi});
  edytuj("wn.txt with an empty line inside", [](const fs::path &d) { linia(d / "wn.txt", 7, ""); },
         {"@/wn.txt: line 7 is empty"});
  edytuj("wn.txt with CR LF and a BOM", [=](const fs::path &d) { crlf(d / "wn.txt"); bom(d / "wn.txt"); }, {});
  edytuj("wn.txt: bytes that are not UTF-8", [](const fs::path &d) { linia(d / "wn.txt", 4, "Belgia\xC3"); },
         {"@/wn.txt: line 4 \"Belgia\xC3\": name is not valid UTF-8"});
  edytuj("wn.txt: a line of 1 MB", [](const fs::path &d) { linia(d / "wn.txt", 5, std::string(1 << 20, 'x')); },
         {"@/wn.txt: line 5 is longer than 4096 bytes"});

  // Every problem is told, not only the first.
  edytuj("tlo.jpg removed and n3.txt empty",
         [](const fs::path &d) {
           // Two separate damages give both messages, the picture's before the list's.
           fs::remove(d / "tlo.jpg");
           zapisz(d / "n3.txt", "");
         },
         {"@/tlo.jpg" + zly_obraz, "@/n3.txt: the list holds no names"});
  return t;
}

// Puts the case's folder in place of each '@' in an expected message.
std::string w_folderze(std::string s, const std::string &folder) {
  for (size_t i; (i = s.find('@')) != std::string::npos;) s.replace(i, 1, folder);
  return s;
}

}  // namespace

TEST(StartUpCheck, EveryDamageNamedByFileAndLine) {
  // The healthy folder is built once, named with the process id; each case works on a copy beside
  // it.
  fs::path zdrowy = fs::temp_directory_path() / ("trezalia-media-" + std::to_string(::getpid()));
  fs::remove_all(zdrowy);
  zdrowe_media(zdrowy);
  fs::path d = zdrowy.string() + "-przypadek";
  for (auto &p : przypadki()) {
    SCOPED_TRACE(p.nazwa);
    // The copy is removed and made again before each case, so no damage carries over into the
    // next.
    fs::remove_all(d);
    fs::copy(zdrowy, d, fs::copy_options::recursive);
    p.psuj(d);
    std::vector<std::string> oczekiwane;
    for (auto &b : p.bledy) oczekiwane.push_back(w_folderze(b, d.string()));
    // The messages must match exactly and in order: a missing, extra or reordered message fails
    // the case.
    EXPECT_EQ(bledy_mediow(d.string()), oczekiwane);
  }
  fs::remove_all(d);
  fs::remove_all(zdrowy);
}
