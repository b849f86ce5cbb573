// The learning memory: the calendar, the schedule of the boxes, and the
// file's lines read and written.
#include <gtest/gtest.h>

#include "storage/pamiec.h"

// 2026-12-12, the day most cases start on.
static const int D = dzien(2026, 12, 12);

TEST(PamiecKalendarz, DatesAndDayNumbers) {
  struct {
    const char *data;
    int nr;
  } przypadki[] = {
      {"1970-01-01", 0}, {"1970-01-02", 1}, {"2000-02-29", 11016}, {"2000-03-01", 11017},
      {"2026-12-31", 20818}, {"2027-01-01", 20819}, {"2028-02-29", 21243},
  };
  for (const auto &p : przypadki) {
    int z = -1;
    EXPECT_TRUE(dzien_z_daty(p.data, z)) << p.data;
    EXPECT_EQ(p.nr, z) << p.data;
    EXPECT_EQ(p.data, data_z_dnia(p.nr));
  }
  for (const char *zla : {"2027-02-29", "2026-13-01", "2026-04-31", "2026-00-10", "2026-1-10", "20261210xx",
                          "2026-12-1a", "1969-12-31", ""}) {
    int z;
    EXPECT_FALSE(dzien_z_daty(zla, z)) << zla;
  }
}

// A run of answers on one flag, each a day (offset from D) and right or
// wrong, and the card it leaves.
TEST(PamiecHarmonogram, BoxesAndDueDays) {
  struct Krok {
    int dzien;
    bool dobrze;
    int pudelko, termin;  // after the answer, termin as an offset from D
  };
  struct {
    const char *opis;
    std::vector<Krok> kroki;
  } przypadki[] = {
      {"right each time it is due: 1, 2, 4, 8, 16, then 32 days and the last box stays",
       {{0, true, 1, 1}, {1, true, 2, 3}, {3, true, 3, 7}, {7, true, 4, 15}, {15, true, 5, 31},
        {31, true, 5, 63}, {63, true, 5, 95}}},
      {"a miss sends it to box 0, due the same day", {{0, true, 1, 1}, {1, true, 2, 3}, {3, false, 0, 3}}},
      {"after a miss, right again: box 1, due the next day", {{0, false, 0, 0}, {0, true, 1, 1}}},
      {"missed at once, new flag", {{5, false, 0, 5}}},
      {"answered before it is due: still one box up", {{0, true, 1, 1}, {0, true, 2, 2}}},
  };
  for (const auto &p : przypadki) {
    Pamiec pam;
    int dobre = 0, zle = 0;
    for (const Krok &k : p.kroki) {
      zapisz_odpowiedz(pam, {"Czad", k.dobrze, D + k.dzien});
      (k.dobrze ? dobre : zle)++;
      const Karta &c = pam.at("Czad");
      EXPECT_EQ(k.pudelko, c.pudelko) << p.opis << ", day " << k.dzien;
      EXPECT_EQ(D + k.termin, c.termin) << p.opis << ", day " << k.dzien;
      EXPECT_EQ(D + k.dzien, c.widziana) << p.opis;
    }
    EXPECT_EQ(dobre, pam.at("Czad").dobre) << p.opis;
    EXPECT_EQ(zle, pam.at("Czad").zle) << p.opis;
  }
}

TEST(PamiecHarmonogram, DueNewAndKnown) {
  Pamiec pam;
  pam["Polska"] = {3, D + 4, 3, 0, D};   // known, due in four days
  pam["Czad"] = {0, D, 1, 2, D};         // missed today
  pam["Chile"] = {2, D - 3, 2, 0, D - 5}; // overdue
  pam["Peru"] = {5, D + 1, 9, 1, D};      // known, due tomorrow
  const std::vector<std::string> nazwy = {"Polska", "Czad", "Chile", "Peru", "Niemcy", "Francja"};
  EXPECT_TRUE(nowa(pam, "Niemcy"));
  EXPECT_FALSE(do_powtorki(pam, "Niemcy", D)) << "a flag never seen is not due";
  EXPECT_FALSE(nowa(pam, "Czad"));
  EXPECT_EQ(2, ile_do_powtorki(pam, nazwy, D));
  EXPECT_EQ(3, ile_do_powtorki(pam, nazwy, D + 1));
  EXPECT_EQ(4, ile_do_powtorki(pam, nazwy, D + 4));
  EXPECT_EQ(2, ile_do_powtorki(pam, D));
  EXPECT_EQ(2, ile_opanowanych(pam, nazwy));
  EXPECT_EQ(2, ile_nowych(pam, nazwy));
  // Box 2 is not known yet; one more right answer makes it so.
  EXPECT_FALSE(opanowana(pam, "Chile"));
  zapisz_odpowiedz(pam, {"Chile", true, D});
  EXPECT_TRUE(opanowana(pam, "Chile"));
}

TEST(PamiecPlik, LinesRoundTrip) {
  Pamiec pam;
  pam["Wybrzeze Kosci Sloniowej"] = {4, dzien(2027, 1, 3), 12, 3, dzien(2026, 12, 26)};
  pam["Slowacja."] = {0, D, 0, 1, D};
  pam["Sahara Zachodnia"] = {5, dzien(2028, 2, 29), 100, 0, dzien(2028, 1, 28)};
  const std::string t = tekst_pamieci(pam);
  EXPECT_EQ(
      "trezalia-pamiec\t1\n"
      "Sahara Zachodnia\t5\t2028-02-29\t100\t0\t2028-01-28\n"
      "Slowacja.\t0\t2026-12-12\t0\t1\t2026-12-12\n"
      "Wybrzeze Kosci Sloniowej\t4\t2027-01-03\t12\t3\t2026-12-26\n",
      t);
  Pamiec wczytana;
  ASSERT_TRUE(z_tekstu_pamieci(t, wczytana));
  ASSERT_EQ(3u, wczytana.size());
  for (const auto &e : pam) {
    const Karta &a = e.second, &b = wczytana.at(e.first);
    EXPECT_EQ(a.pudelko, b.pudelko);
    EXPECT_EQ(a.termin, b.termin);
    EXPECT_EQ(a.dobre, b.dobre);
    EXPECT_EQ(a.zle, b.zle);
    EXPECT_EQ(a.widziana, b.widziana);
  }
}

TEST(PamiecPlik, CorruptLinesAreSkipped) {
  const std::string dobra = "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  struct {
    const char *opis;
    std::string linia;
  } przypadki[] = {
      {"box past the last", "Peru\t6\t2026-12-13\t1\t0\t2026-12-12\n"},
      {"no such day", "Peru\t1\t2026-02-30\t1\t0\t2026-12-12\n"},
      {"a field missing", "Peru\t1\t2026-12-13\t1\t2026-12-12\n"},
      {"a field too many", "Peru\t1\t2026-12-13\t1\t0\t2026-12-12\tx\n"},
      {"a count that is not a number", "Peru\t1\t2026-12-13\t-1\t0\t2026-12-12\n"},
      {"no name", "\t1\t2026-12-13\t1\t0\t2026-12-12\n"},
      {"a control character in the name", "Pe\x01ru\t1\t2026-12-13\t1\t0\t2026-12-12\n"},
      {"empty line", "\n"},
      {"binary junk", std::string("\0\xff\xfe\t1", 5) + "\n"},
  };
  for (const auto &p : przypadki) {
    Pamiec pam;
    ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t1\n" + p.linia + dobra, pam)) << p.opis;
    EXPECT_EQ(1u, pam.size()) << p.opis;
    EXPECT_EQ(1u, pam.count("Czad")) << p.opis;
  }
  // A last line cut short by a crash (no line break), and a flag given twice.
  Pamiec pam;
  ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t1\n" + dobra + "Czad\t5\t2027-01-13\t9\t0\t2026-12-12\nPeru\t1\t2026-12-13", pam));
  EXPECT_EQ(1u, pam.size());
  EXPECT_EQ(1, pam.at("Czad").pudelko) << "the first line of a flag counts";
  // Lines ending in CR LF (the file edited on Windows) still read.
  ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t1\r\nCzad\t1\t2026-12-13\t1\t0\t2026-12-12\r\n", pam));
  EXPECT_EQ(1u, pam.count("Czad"));
}

TEST(PamiecPlik, ForeignHeaderIsRefused) {
  const std::string linia = "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  for (const char *naglowek : {"trezalia-pamiec\t2\n", "trezalia-wyniki\t1\n", "name\tbox\n", "", "trezalia-pamiec"}) {
    Pamiec pam;
    pam["x"] = {};
    EXPECT_FALSE(z_tekstu_pamieci(naglowek + (naglowek[0] ? linia : ""), pam)) << naglowek;
    EXPECT_TRUE(pam.empty());
  }
}

TEST(PamiecScalanie, AnswersOfTheLaterSaveGoOverTheOthers) {
  // Copy A answered Czad and Peru; meanwhile copy B saved Czad and Chile.
  Pamiec plik;
  zapisz_odpowiedz(plik, {"Czad", true, D});
  zapisz_odpowiedz(plik, {"Chile", false, D});
  std::vector<Odpowiedz> a = {{"Czad", true, D}, {"Peru", false, D}};
  Pamiec p = scal(plik, a);
  ASSERT_EQ(3u, p.size());
  EXPECT_EQ(2, p.at("Czad").pudelko) << "both right answers count";
  EXPECT_EQ(2, p.at("Czad").dobre);
  EXPECT_EQ(0, p.at("Chile").pudelko);
  EXPECT_EQ(1, p.at("Chile").zle);
  EXPECT_EQ(1, p.at("Peru").zle);
}
