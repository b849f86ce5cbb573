// "Kto gra?"'s geometry and the progress the teacher's view shows.
#include <gtest/gtest.h>

#include "jezyk/jezyk.h"
#include "players/kto_gra.h"
#include "players/raport.h"
#include "shell/flagi_jezykow.h"
#include "shell/wspolne.h"
#include "stan/stan.h"

// Every player's button on the screen, above the buttons' row, none
// overlapping another, for any class size; a position finds its item.
TEST(KtoGra, ButtonsFitAndAreFound) {
  for (int n = 0; n <= NAJWIECEJ_GRACZY; n++) {
    for (int i = 0; i < n; i++) {
      const Pole p = pole_gracza(i, n);
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x + p.w, 1024);
      EXPECT_GE(p.y, 100) << "below the heading";
      EXPECT_LT(p.y + p.h, przycisk_kto_gra(0).y) << n << " players, " << i;
      for (int j = 0; j < i; j++) {
        const Pole q = pole_gracza(j, n);
        EXPECT_TRUE(p.x >= q.x + q.w || q.x >= p.x + p.w || p.y >= q.y + q.h || q.y >= p.y + p.h) << n << ": " << i << ", " << j;
      }
      // The languages' flags above the players, a finger's gap between.
      for (int j = 0; j < ILE_JEZYKOW; j++) {
        const CelDotyku f = cel_flagi_jezyka(j);
        EXPECT_GE(p.y - (f.y + f.h), 12) << n << " players, " << i;
      }
      EXPECT_EQ(pozycja_kto_gra(p.x + p.w / 2, p.y + p.h / 2, n), i + 1);
    }
    for (int k = 0; k < PRZYCISKOW_KTO_GRA; k++) {
      const Pole b = przycisk_kto_gra(k);
      EXPECT_LE(b.x + b.w, 1024);
      EXPECT_EQ(pozycja_kto_gra(b.x + b.w / 2, b.y + b.h / 2, n), n + 1 + k);
    }
  }
  EXPECT_EQ(pozycja_kto_gra(960, 35, 3), POLE_MENU);
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku f = cel_flagi_jezyka(j);
    EXPECT_EQ(pozycja_kto_gra(f.x + f.w / 2, f.y + f.h / 2, 40), 0) << "a flag is no player";
  }
  EXPECT_EQ(pozycja_kto_gra(512, 600, 3), 0);
  EXPECT_EQ(pole_gracza(0, 12).w, 300) << "large buttons up to 12";
  EXPECT_LT(pole_gracza(0, 13).w, 300);
}

TEST(Raport, ProgressOfAPlayer) {
  const std::vector<std::string> listy[7] = {{}, {"Polska", "Niemcy", "Czechy"}, {"Japonia"}, {}, {}, {"Czad", "Mali"}, {}};
  const int D = dzien(2026, 12, 13);
  Pamiec p;
  p["Polska"] = {3, D + 4, 3, 0, D - 1, {}};
  p["Niemcy"] = {5, D + 9, 5, 0, D - 1, {}};
  p["Japonia"] = {2, D, 2, 1, D - 2, {{"Chiny", 1}}};
  p["Czad"] = {0, D - 1, 0, 4, D - 1, {{"Rumunia", 3}, {"Mali", 1}}};
  p["Niue"] = {0, D - 1, 0, 1, D - 1, {}};  // the quiz's own: no gallery counts it
  std::vector<Wynik> w(3);
  w[0].gra = "quiz", w[0].dobre = 40, w[1].gra = "quiz", w[1].dobre = 47, w[2].gra = "test", w[2].dobre = 100;
  const PostepGracza r = postep_gracza({"1", "Ala", "", "", "2026-12-12 10:00:00"}, p, w, listy, D, 2);
  EXPECT_EQ(r.znane[1], 2);
  EXPECT_EQ(r.flag[1], 3);
  EXPECT_EQ(r.znane[2], 0);
  EXPECT_EQ(r.znane[0], 2);
  EXPECT_EQ(r.flag[0], 6);
  EXPECT_EQ(r.do_powtorki, 2) << "Japonia and Czad, not Niue";
  EXPECT_EQ(r.quiz.dobre, 47);
  EXPECT_EQ(r.test.dobre, 100);
  ASSERT_EQ(r.mylone.size(), 2u) << "at most as many as asked";
  EXPECT_EQ(r.mylone[0].flaga, "Czad");
  EXPECT_EQ(r.mylone[0].ile, 4);
  ASSERT_EQ(r.pary.size(), 2u);
  EXPECT_EQ(r.pary[0].wybrana, "Rumunia");
  EXPECT_EQ(r.pary[0].ile, 3);
  const std::string csv = raport_csv({r}, "2026-12-13");
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(csv.find("\r\nAla;2;0;0;0;0;0;2;33,3;2026-12-12;47;100;2\r\n"), std::string::npos) << csv;
  const std::string html = raport_html({r}, "2026-12-13");
  EXPECT_NE(html.find("Czad &rarr; Rumunia (3)"), std::string::npos);
}

// The report in English: the page's headings and the countries' names in
// English, the CSV the same bytes as in Polish (a spreadsheet's column
// names stay); the player of no name is "Gracz" in the CSV, "Player" on
// the page.
TEST(Raport, ThePageInTheLanguageInUseTheCsvInPolish) {
  const std::vector<std::string> listy[7] = {{}, {"Wegry"}, {}, {}, {}, {"Czad"}, {}};
  const int D = dzien(2026, 12, 13);
  Pamiec p;
  p["Wegry"] = {0, D, 0, 2, D - 1, {{"Wlochy", 2}}};
  const PostepGracza r = postep_gracza({"", "", "", "", ""}, p, {}, listy, D);
  jezyk = PL;
  const std::string csv_pl = raport_csv({r}, "2026-12-13"), html_pl = raport_html({r}, "2026-12-13");
  jezyk = EN;
  const std::string csv_en = raport_csv({r}, "2026-12-13"), html_en = raport_html({r}, "2026-12-13");
  jezyk = PL;
  EXPECT_EQ(csv_en, csv_pl);
  EXPECT_NE(csv_en.find("\r\nGracz;Europa (z 1);"), std::string::npos) << csv_en;
  EXPECT_NE(html_pl.find("<html lang=\"pl\">"), std::string::npos);
  EXPECT_NE(html_pl.find("Węgry &rarr; Włochy (2)"), std::string::npos) << html_pl;
  for (const char *t : {"<html lang=\"en\">", "<th>Player</th><th>Europe</th>", "<th>Best quiz</th>",
                        "<td class=\"imie\">Player</td>", "Flags most often mixed up: Hungary (2)",
                        "Mistaken for: Hungary &rarr; Italy (2)", "<title>Trezalia: progress, 2026-12-13</title>"})
    EXPECT_NE(html_en.find(t), std::string::npos) << t << "\n" << html_en;
  for (const char *t : {"Gracz", "Najczęściej", "Węgry", "Razem"}) EXPECT_EQ(html_en.find(t), std::string::npos) << t;
}

// "Zapisz raport" makes one file where one download is all a click may
// start (the browser): the page holds the CSV as a link that saves it,
// byte for byte, named by the day, and left out of the print.
TEST(Raport, ThePageHoldsTheCsv) {
  const std::vector<std::string> listy[7] = {{}, {"Wegry"}, {}, {}, {}, {"Czad"}, {}};
  const int D = dzien(2026, 12, 13);
  Pamiec p;
  p["Wegry"] = {3, D, 3, 0, D - 1, {}};
  const PostepGracza r = postep_gracza({"1", "Zośka", "Polska", "", ""}, p, {}, listy, D);
  for (Jezyk j : {PL, UK, EN}) {
    jezyk = j;
    const std::string html = raport_html({r}, "2026-12-13");
    const std::string a = "<a download=\"Trezalia-postepy-2026-12-13.csv\" href=\"data:text/csv;charset=utf-8;base64,";
    const size_t i = html.find(a);
    ASSERT_NE(i, std::string::npos) << html;
    const size_t k = html.find('"', i + a.size());
    const std::string b64 = html.substr(i + a.size(), k - i - a.size());
    std::string csv;
    unsigned v = 0;
    int bity = 0;
    for (char c : b64) {
      if (c == '=') break;
      const std::string z = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      v = v << 6 | (unsigned)z.find(c);
      bity += 6;
      if (bity >= 8) {
        bity -= 8;
        csv += (char)((v >> bity) & 255);
      }
    }
    EXPECT_EQ(csv, raport_csv({r}, "2026-12-13")) << kod_jezyka(j);
    EXPECT_NE(html.find(std::string("\">") + tekst(T_RAPORT_CSV, j) + "</a>", k), std::string::npos);
    EXPECT_NE(html.find(".csv { display: none; }"), std::string::npos);
  }
  jezyk = PL;
}

// Players in the alphabetical order of the language in use, capitals or not.
TEST(KtoGra, PlayersInAlphabeticalOrder) {
  struct {
    Jezyk j;
    std::vector<std::string> imiona;  // in order
  } przypadki[] = {
      {PL, {"Adam", "ala", "Ąda", "Basia", "Lena", "łucja", "Łukasz", "Marek", "Zosia", "Źdźbło", "Żaneta", "Андрій"}},
      {EN, {"Ąda", "Adam", "ala", "Basia", "Lena", "Łucja", "lucyna", "Marek", "Zosia", "Андрій"}},
      {UK, {"Андрій", "Гліб", "Ґанна", "Дмитро", "Євген", "Иван", "Іра", "Їжак", "Йосип", "Яна", "Ala", "Zosia"}},
  };
  for (const auto &p : przypadki) {
    std::vector<Gracz> g;
    for (auto it = p.imiona.rbegin(); it != p.imiona.rend(); ++it) g.push_back({"1", *it, "", "", ""});
    po_alfabecie(g, p.j);
    std::vector<std::string> wynik;
    for (const Gracz &x : g) wynik.push_back(x.imie);
    EXPECT_EQ(wynik, p.imiona) << kod_jezyka(p.j);
  }
}

// Names as a child may type them reach the report as plain text: a ';' or a
// quote stays inside its CSV field, markup is shown on the page, not run.
TEST(Raport, NamesStayInTheirCells) {
  const std::vector<std::string> listy[7] = {{}, {"Polska"}, {}, {}, {}, {}, {}};
  std::vector<PostepGracza> klasa;
  for (const char *imie : {"Kowalski; Jan", "Ala \"Mała\"", "<i>Ola</i> & \"Ela\""})
    klasa.push_back(postep_gracza({"1", imie, "", "2026-12-01", ""}, {}, {}, listy, dzien(2026, 12, 13)));
  const std::string csv = raport_csv(klasa, "2026-12-13");
  const std::string wiersze = "\"Kowalski; Jan\";0;0;0;0;0;0;0;0,0;;;;0\r\n"
                              "\"Ala \"\"Mała\"\"\";0;0;0;0;0;0;0;0,0;;;;0\r\n"
                              "\"<i>Ola</i> & \"\"Ela\"\"\";0;0;0;0;0;0;0;0,0;;;;0\r\n";
  EXPECT_EQ(csv.substr(csv.size() - wiersze.size()), wiersze) << csv;
  const std::string html = raport_html(klasa, "2026-12-13");
  for (const char *t : {"<td class=\"imie\">Kowalski; Jan</td>", "<td class=\"imie\">Ala &quot;Mała&quot;</td>",
                        "<td class=\"imie\">&lt;i&gt;Ola&lt;/i&gt; &amp; &quot;Ela&quot;</td>"})
    EXPECT_NE(html.find(t), std::string::npos) << t << "\n" << html;
  EXPECT_EQ(html.find("<i>"), std::string::npos);
}

// A name a spreadsheet would take for a formula reaches the CSV as text:
// behind an apostrophe, in quotes (how Calc and Excel are told "text").
TEST(Raport, NoFormulaReachesTheSpreadsheet) {
  const std::vector<std::string> listy[7] = {{}, {"Polska"}, {}, {}, {}, {}, {}};
  const struct {
    const char *imie, *pole;
  } przypadki[] = {
      {"=HYPERLINK(\"//x.pl\")", "\"'=HYPERLINK(\"\"//x.pl\"\")\""},
      {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
      {"+48 123", "\"'+48 123\""},
      {"-Ola-", "\"'-Ola-\""},
      {"@SUMA(A1)", "\"'@SUMA(A1)\""},
      {"\tAla", "\"'\tAla\""},
      {"\rAla", "\"'\rAla\""},
      {"Ala=Ola", "Ala=Ola"},  // only a field's start counts
      {"Ala", "Ala"},
  };
  for (const auto &p : przypadki) {
    const std::string csv =
        raport_csv({postep_gracza({"1", p.imie, "", "", ""}, {}, {}, listy, dzien(2026, 12, 13))}, "2026-12-13");
    EXPECT_NE(csv.find("\r\n" + std::string(p.pole) + ";0;"), std::string::npos) << p.imie << "\n" << csv;
  }
}

// A player whose files cannot be read shows "?" with the note, never a
// row of zeros that looks real.
TEST(Raport, APlayerNotReadShowsQuestionMarks) {
  const std::vector<std::string> listy[7] = {{}, {"Polska"}, {}, {}, {}, {}, {}};
  PostepGracza r = postep_gracza({"1", "Ala", "", "", ""}, {}, {}, listy, dzien(2026, 12, 13));
  r.uwaga = "pamiec.tsv: not a learning memory of this program";
  const std::string csv = raport_csv({r}, "2026-12-13");
  EXPECT_NE(csv.find("\r\nAla;?;?;?;?;?;?;?;?;;;;?\r\n"), std::string::npos) << csv;
  jezyk = PL;
  const std::string html = raport_html({r}, "2026-12-13");
  EXPECT_NE(html.find("<td>?</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("not a learning memory"), std::string::npos) << html;
  EXPECT_EQ(html.find(" / 1</td>"), std::string::npos) << html;
}

// "Dołącz do klasy" stands where nothing else is: clear of every player's
// button for any class size, of "Przywróć", the "menu" button and the
// languages' flags, and is found where it is drawn.
TEST(KtoGra, TheClassButtonInAPlaceOfItsOwn) {
  const Pole k = przycisk_kto_gra(6);
  auto rozne = [](const Pole &a, int x, int y, int w, int h) { return a.x >= x + w || x >= a.x + a.w || a.y >= y + h || y >= a.y + a.h; };
  for (int n = 0; n <= NAJWIECEJ_GRACZY; n++) {
    for (int i = 0; i < n; i++) {
      const Pole p = pole_gracza(i, n);
      EXPECT_TRUE(rozne(k, p.x, p.y, p.w, p.h)) << n << " players, " << i;
    }
    EXPECT_EQ(pozycja_kto_gra(k.x + k.w / 2, k.y + k.h / 2, n), n + 7);
  }
  for (int b = 0; b < 6; b++) {
    const Pole p = przycisk_kto_gra(b);
    EXPECT_TRUE(rozne(k, p.x, p.y, p.w, p.h)) << b;
  }
  const CelDotyku m = cel_przycisku_menu();
  EXPECT_TRUE(rozne(k, m.x, m.y, m.w, m.h));
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    const CelDotyku f = cel_flagi_jezyka(j);
    EXPECT_TRUE(rozne(k, f.x, f.y, f.w, f.h)) << j;
  }
  EXPECT_EQ(przyciskow_kto_gra(), 7) << "a build with classes shows it";
}

// The class's form takes what --klasa/--kod take: an address with no scheme
// is https (http for localhost), http:// only as typed, no other scheme, a
// database named; a code of 1 to 200 bytes. Refused with the reason.
TEST(KtoGra, TheClassFormsRules) {
  jezyk = PL;
  const struct {
    const char *adres;
    bool dobry;
  } adresy[] = {
      {"szkola.example.org/trezalia-4b", true}, {"https://szkola.example.org:6984/klasa", true},
      {"http://szkola.example.org:5984/klasa", true}, {"127.0.0.1:5984/klasa", true},
      {"localhost:5984/klasa/", true}, {"ftp://szkola.example.org/klasa", false},
      {"szkola.example.org", false}, {"https://szkola.example.org/_users", false},
      {"https://u:p@szkola.example.org/klasa", false}, {"", false}, {"   ", false},
  };
  for (const auto &a : adresy)
    EXPECT_EQ(sprawdz_adres_klasy(a.adres), a.dobry ? "" : "To nie jest adres klasy: https://serwer/klasa") << a.adres;
  EXPECT_EQ(sprawdz_kod_klasy("tajny kod"), "");
  EXPECT_EQ(sprawdz_kod_klasy(std::string(200, 'k')), "");
  EXPECT_EQ(sprawdz_kod_klasy(""), "Kod klasy: od 1 do 200 znaków.");
  EXPECT_EQ(sprawdz_kod_klasy(std::string(201, 'k')), "Kod klasy: od 1 do 200 znaków.");
  jezyk = EN;
  EXPECT_EQ(sprawdz_kod_klasy(""), "A class code is 1 to 200 characters.");
  jezyk = PL;
}
