// The learning memory: the calendar, the schedule of the boxes, and the
// file's lines read and written: as people edit them (a byte order mark, CR
// LF), lines it does not take kept, a flag on two lines, the extremes.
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
      // The clock at the epoch west of UTC, and the ends of the file's range.
      {"1969-12-31", -1}, {"0000-01-01", DZIEN_MIN}, {"0000-02-29", DZIEN_MIN + 59}, {"9999-12-31", DZIEN_MAX},
  };
  for (const auto &p : przypadki) {
    int z = -1;
    EXPECT_TRUE(dzien_z_daty(p.data, z)) << p.data;
    EXPECT_EQ(p.nr, z) << p.data;
    EXPECT_EQ(p.data, data_z_dnia(p.nr));
  }
  for (const char *zla : {"2027-02-29", "2026-13-01", "2026-04-31", "2026-00-10", "2026-1-10", "20261210xx",
                          "2026-12-1a", "-001-12-31", "10000-01-01", "0100-02-29", ""}) {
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
      // Known means three times right, each on a different day: answers
      // before the day due count, but move the card nowhere.
      {"three times right on one day: box 1, due the next day", {{0, true, 1, 1}, {0, true, 1, 1}, {0, true, 1, 1}}},
      {"right again before its day, then on it", {{0, true, 1, 1}, {1, true, 2, 3}, {2, true, 2, 3}, {3, true, 3, 7}}},
      {"missed and right again the same day, then right next day",
       {{0, true, 1, 1}, {0, false, 0, 0}, {0, true, 1, 1}, {0, true, 1, 1}, {1, true, 2, 3}}},
      {"overdue: one box up, the interval from the day answered", {{0, true, 1, 1}, {9, true, 2, 11}}},
  };
  for (const auto &p : przypadki) {
    Pamiec pam;
    int dobre = 0, zle = 0;
    for (const Krok &k : p.kroki) {
      zapisz_odpowiedz(pam, {"Czad", k.dobrze, D + k.dzien, ""});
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
  pam["Polska"] = {3, D + 4, 3, 0, D, {}};   // known, due in four days
  pam["Czad"] = {0, D, 1, 2, D, {}};         // missed today
  pam["Chile"] = {2, D - 3, 2, 0, D - 5, {}}; // overdue
  pam["Peru"] = {5, D + 1, 9, 1, D, {}};      // known, due tomorrow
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
  zapisz_odpowiedz(pam, {"Chile", true, D, ""});
  EXPECT_TRUE(opanowana(pam, "Chile"));
}

TEST(PamiecPlik, LinesRoundTrip) {
  Pamiec pam;
  pam["Wybrzeze Kosci Sloniowej"] = {4, dzien(2027, 1, 3), 12, 3, dzien(2026, 12, 26), {}};
  pam["Slowacja."] = {0, D, 0, 1, D, {}};
  pam["Sahara Zachodnia"] = {5, dzien(2028, 2, 29), 100, 0, dzien(2028, 1, 28), {}};
  const std::string t = tekst_pamieci(pam);
  EXPECT_EQ(
      "trezalia-pamiec\t2\n"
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
  // A last line cut short (no line break) is no card.
  Pamiec pam;
  ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t1\n" + dobra + "Peru\t1\t2026-12-13", pam));
  EXPECT_EQ(1u, pam.size());
}

// The same memory as a Windows editor saves it: a byte order mark, CR LF
// line ends, no line break after the last line. Each reads as the plain
// file; a later version or a foreign file stays refused however it is saved.
TEST(PamiecPlik, ByteOrderMarkAndCrLfReadAsAbsent) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::vector<std::string> linie = {"trezalia-pamiec\t1", "Czad\t2\t2026-12-15\t2\t1\t2026-12-13",
                                          "Rumunia\t0\t2026-12-13\t0\t1\t2026-12-13",
                                          "Zambia\t5\t2027-01-20\t40\t2\t2026-12-19"};
  auto plik = [&](const std::string &poczatek, const std::string &koniec, bool ostatni_koniec) {
    std::string t = poczatek;
    for (size_t i = 0; i < linie.size(); i++) t += linie[i] + (i + 1 < linie.size() || ostatni_koniec ? koniec : "");
    return t;
  };
  Pamiec wzor;
  ASSERT_TRUE(z_tekstu_pamieci(plik("", "\n", true), wzor));
  ASSERT_EQ(3u, wzor.size());
  struct {
    const char *opis;
    std::string tekst;
  } przypadki[] = {
      {"byte order mark", plik(bom, "\n", true)},
      {"CR LF", plik("", "\r\n", true)},
      {"byte order mark and CR LF", plik(bom, "\r\n", true)},
      {"byte order mark, CR LF, no break after the last line", plik(bom, "\r\n", false)},
  };
  for (const auto &p : przypadki) {
    Pamiec pam;
    Reszta r;
    ASSERT_TRUE(z_tekstu_pamieci(p.tekst, pam, &r)) << p.opis;
    EXPECT_EQ(tekst_pamieci(wzor), tekst_pamieci(pam)) << p.opis;
    EXPECT_EQ(0, r.ile) << p.opis;
  }
  for (const std::string &obcy : {bom + "trezalia-pamiec\t4\r\n" + linie[1] + "\r\n",
                                  bom + "name\tbox\r\n", bom + bom + plik("", "\n", true)}) {
    Pamiec pam;
    EXPECT_FALSE(z_tekstu_pamieci(obcy, pam)) << obcy;
  }
}

// Every line the reader does not take comes back, byte for byte and in its
// order, after the cards; blank lines are no content and go.
TEST(PamiecPlik, LinesNotTakenKeptByteForByte) {
  const std::string naglowek = "trezalia-pamiec\t1\n";
  const std::string czad = "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  const std::vector<std::string> obce = {
      "# notatki: Ola ma problem z Afryką\n",
      "Peru\t6\t2026-12-13\t1\t0\t2026-12-12\r\n",             // box past the last, CR LF
      std::string("\0\xff\xfe\t1\n", 6),                          // binary junk
      "Chile\t1\t2026-12-13\t1\t0\t2026-12-12\tdodatek\n",      // a field too many
      "Peru\t1\t2026-12-13",                                     // cut short, the last line
  };
  const std::string tekst = naglowek + obce[0] + czad + obce[1] + "\n\r\n" + obce[2] + obce[3] + obce[4];
  Pamiec pam;
  Reszta r;
  ASSERT_TRUE(z_tekstu_pamieci(tekst, pam, &r));
  EXPECT_EQ(1u, pam.size());
  EXPECT_EQ(5, r.ile);
  std::string wszystkie;
  for (const std::string &o : obce) wszystkie += o;
  EXPECT_EQ(wszystkie, r.linie);
  EXPECT_EQ(std::string(NAGLOWEK_PAMIECI) + "\n" + czad + wszystkie, tekst_pamieci(pam, r.linie));
}

// Two lines for one flag (two files put together, an edit): the card seen
// last counts, whichever line comes first; on the same day the one with
// more answers, then the later line.
TEST(PamiecPlik, FlagOnTwoLinesTheCardSeenLastCounts) {
  const std::string stara = "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  const std::string nowsza = "Czad\t5\t2027-01-20\t40\t2\t2026-12-19\n";
  const std::string ten_dzien_wiecej = "Czad\t0\t2026-12-12\t3\t4\t2026-12-12\n";
  const std::string ten_dzien_tyle_samo = "Czad\t2\t2026-12-14\t1\t0\t2026-12-12\n";
  struct {
    const char *opis;
    std::string pierwsza, druga;
    int pudelko;
  } przypadki[] = {
      {"the later day last seen, second", stara, nowsza, 5},
      {"the later day last seen, first", nowsza, stara, 5},
      {"the same day, more answers, second", stara, ten_dzien_wiecej, 0},
      {"the same day, more answers, first", ten_dzien_wiecej, stara, 0},
      {"the same day and answers: the later line", stara, ten_dzien_tyle_samo, 2},
  };
  for (const auto &p : przypadki) {
    Pamiec pam;
    Reszta r;
    ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t1\n" + p.pierwsza + "Peru\t0\t2026-12-12\t0\t1\t2026-12-12\n" +
                                     p.druga, pam, &r)) << p.opis;
    ASSERT_EQ(2u, pam.size()) << p.opis;
    EXPECT_EQ(p.pudelko, pam.at("Czad").pudelko) << p.opis;
    EXPECT_EQ(1, r.scalone) << p.opis;
    EXPECT_EQ(0, r.ile) << p.opis << ": merged, not kept as a line";
  }
}

// The writer never writes what its own reader refuses: every card at the
// ends of the range, and answers that would carry a card past them (the
// clock at the epoch west of UTC, the last day, a count at its top), read
// back as the memory holds it.
TEST(PamiecPlik, ExtremesRoundTrip) {
  Pamiec pam;
  pam["A"] = {0, DZIEN_MIN, 0, 0, DZIEN_MIN, {}};
  pam["B"] = {PUDELKA - 1, DZIEN_MAX, LICZBA_MAX, LICZBA_MAX, DZIEN_MAX, {}};
  pam[std::string(200, 'x')] = {3, 0, 999999, 1000000, 0, {}};
  pam["Wybrzeże Kości Słoniowej"] = {2, -1, 1, 1, -1, {}};
  zapisz_odpowiedz(pam, {"Przed epoka", true, -1, ""});           // 1969-12-31
  zapisz_odpowiedz(pam, {"Przed zakresem", false, DZIEN_MIN - 5, ""});
  pam["Ostatni dzien"] = {PUDELKA - 1, DZIEN_MAX, 7, 0, DZIEN_MAX - 1, {}};
  zapisz_odpowiedz(pam, {"Ostatni dzien", true, DZIEN_MAX, ""});  // due 32 days after the last
  pam["Licznik"] = {1, D, LICZBA_MAX, LICZBA_MAX, D, {}};
  zapisz_odpowiedz(pam, {"Licznik", true, D, ""});
  zapisz_odpowiedz(pam, {"Licznik", false, D, ""});
  // Names a line cannot hold are never noted.
  zapisz_odpowiedz(pam, {std::string(201, 'y'), true, D, ""});
  zapisz_odpowiedz(pam, {"Tab\tulator", true, D, ""});
  EXPECT_EQ(8u, pam.size());
  EXPECT_EQ(DZIEN_MAX, pam.at("Ostatni dzien").termin);
  EXPECT_EQ(LICZBA_MAX, pam.at("Licznik").dobre);
  EXPECT_EQ(DZIEN_MIN, pam.at("Przed zakresem").widziana);
  Pamiec wczytana;
  Reszta r;
  ASSERT_TRUE(z_tekstu_pamieci(tekst_pamieci(pam), wczytana, &r));
  EXPECT_EQ(0, r.ile) << r.linie;
  ASSERT_EQ(pam.size(), wczytana.size());
  for (const auto &e : pam) {
    const Karta &a = e.second, &b = wczytana.at(e.first);
    EXPECT_EQ(a.pudelko, b.pudelko) << e.first;
    EXPECT_EQ(a.termin, b.termin) << e.first;
    EXPECT_EQ(a.dobre, b.dobre) << e.first;
    EXPECT_EQ(a.zle, b.zle) << e.first;
    EXPECT_EQ(a.widziana, b.widziana) << e.first;
  }
  // A card set past the range by hand is written within it, never refused.
  Karta k;
  std::string nazwa;
  const std::string linia = linia_karty("Reka", {9, DZIEN_MIN - 1, -3, LICZBA_MAX + 1, DZIEN_MAX + 1, {}});
  ASSERT_TRUE(z_linii_karty(linia.substr(0, linia.size() - 1), nazwa, k)) << linia;
  EXPECT_EQ("Reka\t5\t0000-01-01\t0\t999999999\t9999-12-31\n", linia);
}

TEST(PamiecPlik, ForeignHeaderIsRefused) {
  const std::string linia = "Czad\t1\t2026-12-13\t1\t0\t2026-12-12\n";
  for (const char *naglowek : {"trezalia-pamiec\t4\n", "trezalia-wyniki\t1\n", "name\tbox\n", "", "trezalia-pamiec"}) {
    Pamiec pam;
    pam["x"] = {};
    EXPECT_FALSE(z_tekstu_pamieci(naglowek + (naglowek[0] ? linia : ""), pam)) << naglowek;
    EXPECT_TRUE(pam.empty());
  }
}

TEST(PamiecScalanie, AnswersOfTheLaterSaveGoOverTheOthers) {
  // Copy A answered Czad and Peru; meanwhile copy B saved Czad and Chile.
  Pamiec plik;
  zapisz_odpowiedz(plik, {"Czad", true, D, ""});
  zapisz_odpowiedz(plik, {"Chile", false, D, ""});
  std::vector<Odpowiedz> a = {{"Czad", true, D, ""}, {"Peru", false, D, ""}};
  Pamiec p = scal(plik, a);
  ASSERT_EQ(3u, p.size());
  EXPECT_EQ(2, p.at("Czad").dobre) << "both right answers count";
  EXPECT_EQ(1, p.at("Czad").pudelko) << "one day, one box";
  EXPECT_EQ(0, p.at("Chile").pudelko);
  EXPECT_EQ(1, p.at("Chile").zle);
  EXPECT_EQ(1, p.at("Peru").zle);
}

// Version 2 keeps, for each flag, the wrong names chosen for it: a wrong
// answer counts the name chosen, a right one none; a version 1 file is read
// alike and written as version 2; the field is refused when it is not one.
TEST(PamiecWersja, WrongNamesKeptAndVersionOneUpgraded) {
  Pamiec pam;
  zapisz_odpowiedz(pam, {"Czad", false, D, "Rumunia"});
  zapisz_odpowiedz(pam, {"Czad", false, D, "Rumunia"});
  zapisz_odpowiedz(pam, {"Czad", false, D, "Andora"});
  zapisz_odpowiedz(pam, {"Czad", true, D, ""});
  zapisz_odpowiedz(pam, {"Czad", false, D, "Czad"});        // not a confusion
  zapisz_odpowiedz(pam, {"Czad", false, D, "Zla|nazwa"});   // a name the field cannot hold
  const std::map<std::string, int> want = {{"Andora", 1}, {"Rumunia", 2}};
  EXPECT_EQ(pam.at("Czad").mylone, want);
  EXPECT_EQ(pam.at("Czad").zle, 5);
  const std::string t = tekst_pamieci(pam);
  EXPECT_EQ("trezalia-pamiec\t2\nCzad\t0\t2026-12-12\t1\t5\t2026-12-12\tAndora=1|Rumunia=2\n", t);
  Pamiec q;
  ASSERT_TRUE(z_tekstu_pamieci(t, q));
  EXPECT_EQ(q.at("Czad").mylone, want);

  const std::string v1 = "trezalia-pamiec\t1\nPeru\t2\t2026-12-15\t2\t1\t2026-12-13\n";
  Reszta r;
  ASSERT_TRUE(z_tekstu_pamieci(v1, q, &r));
  EXPECT_EQ(0, r.ile);
  EXPECT_EQ("trezalia-pamiec\t2\nPeru\t2\t2026-12-15\t2\t1\t2026-12-13\n", tekst_pamieci(q));
  for (const char *pole : {"", "Rumunia", "Rumunia=0", "Rumunia=x", "=3", "Rumunia=1|", "Rumunia=1|Rumunia=2",
                           "Rumunia=1234567890"}) {
    ASSERT_TRUE(z_tekstu_pamieci("trezalia-pamiec\t2\nPeru\t2\t2026-12-15\t2\t1\t2026-12-13\t" + std::string(pole) + "\n", q, &r));
    EXPECT_EQ(1, r.ile) << "'" << pole << "' taken";
  }
}

// Progress brought from another computer: per flag the card seen last.
TEST(PamiecWersja, TwoMemoriesMerged) {
  Pamiec a, b;
  a["Czad"] = {2, D + 2, 2, 0, D - 1, {}};
  a["Peru"] = {3, D + 4, 3, 0, D, {}};
  b["Czad"] = {0, D, 2, 1, D, {{"Rumunia", 1}}};  // seen later
  b["Peru"] = {1, D + 1, 1, 0, D - 5, {}};        // seen earlier
  b["Mali"] = {1, D + 1, 1, 0, D, {}};
  const Pamiec p = scal_pamieci(a, b);
  EXPECT_EQ(3u, p.size());
  EXPECT_EQ(0, p.at("Czad").pudelko);
  EXPECT_EQ(1, p.at("Czad").mylone.at("Rumunia"));
  EXPECT_EQ(3, p.at("Peru").pudelko);
  EXPECT_EQ(1, p.at("Mali").pudelko);
  EXPECT_EQ(tekst_pamieci(scal_pamieci(p, p)), tekst_pamieci(p)) << "merging twice adds nothing";
}
