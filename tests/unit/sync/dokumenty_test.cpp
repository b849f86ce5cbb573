// The class's documents without the network: the card's rule between two
// devices, the documents read back and refused, conflicts resolved, the
// class's address as typed, and the memory's version 3 with answer moments.
#include <gtest/gtest.h>

#include <functional>

#include "sync/dokumenty.h"

// Builds a card that differs between cases only in moment, device and right-answer count: box 1,
// due 2026-12-15, last seen 2026-12-14. This keeps every other field out of the comparison under
// test.
static Karta karta(int64_t chwila, const std::string &urzadzenie, int dobre = 1) {
  Karta k;
  k.pudelko = 1;
  k.termin = dzien(2026, 12, 15);
  k.widziana = dzien(2026, 12, 14);
  k.dobre = dobre;
  k.chwila = chwila;
  k.urzadzenie = urzadzenie;
  return k;
}

// pozniej_odpowiedziana(a, b) is strict. The greater moment wins; on equal moments the greater
// device string wins; a card equal to the other in both returns false. For example, karta(1, "")
// beats karta(0, "", 50), so the count of right answers never decides.
TEST(KlasaKarta, TheLaterAnswerWinsTheDeviceBreaksATie) {
  struct {
    const char *opis;
    Karta a, b;
    bool a_wygrywa;
  } przypadki[] = {
      {"later moment", karta(200, "aaa"), karta(100, "zzz"), true},
      {"earlier moment", karta(100, "zzz"), karta(200, "aaa"), false},
      {"tie: greater device", karta(100, "bbb"), karta(100, "aaa"), true},
      {"tie: smaller device", karta(100, "aaa"), karta(100, "bbb"), false},
      {"the same card", karta(100, "aaa"), karta(100, "aaa"), false},
      {"a moment beats none, whatever the counts", karta(1, ""), karta(0, "", 50), true},
  };
  for (const auto &p : przypadki) EXPECT_EQ(p.a_wygrywa, pozniej_odpowiedziana(p.a, p.b)) << p.opis;
  // Merging two memories follows the same rule whichever comes second.
  Pamiec a{{"Peru", karta(100, "aaa", 9)}}, b{{"Peru", karta(200, "bbb", 1)}};
  // Peru has 9 right answers in a and 1 in b. The merged card still carries moment 200 in both
  // argument orders, so scal_pamieci picks by moment, not by counts or by position.
  EXPECT_EQ(200, scal_pamieci(a, b)["Peru"].chwila);
  EXPECT_EQ(200, scal_pamieci(b, a)["Peru"].chwila);
}

TEST(KlasaKarta, MemoryVersion3KeepsTheMomentAndReadsOlderVersions) {
  Pamiec p{{"Peru", karta(1797246000, "ab12")}};
  p["Czad"] = karta(0, "");
  p["Czad"].mylone["Niger"] = 2;
  const std::string t = tekst_pamieci(p);
  // The header becomes 3 because one card has a moment. Czad has no moment, so its line stops
  // after the wrong-names field. Peru's empty wrong-names field is written as "-" so the moment
  // and device can follow it.
  EXPECT_EQ(
      "trezalia-pamiec\t3\n"
      "Czad\t1\t2026-12-15\t1\t0\t2026-12-14\tNiger=2\n"
      "Peru\t1\t2026-12-15\t1\t0\t2026-12-14\t-\t1797246000\tab12\n",
      t);
  Pamiec q;
  ASSERT_TRUE(z_tekstu_pamieci(t, q));
  EXPECT_EQ(1797246000, q["Peru"].chwila);
  EXPECT_EQ("ab12", q["Peru"].urzadzenie);
  EXPECT_EQ(2, q["Czad"].mylone["Niger"]);
  // No moment anywhere: version 2 exactly as before.
  p.erase("Peru");
  // Once no card has a moment, the writer falls back to the version 2 header at the very start of
  // the text.
  EXPECT_EQ(0u, tekst_pamieci(p).find("trezalia-pamiec\t2\n"));
  // Lines of version 3 that are not whole are kept aside, not taken.
  Reszta r;
  // These lines have a moment that is not a number, a device with a space, no device, and a
  // 13-digit moment. The file is still accepted, and each line is only counted aside in r.ile. q
  // is reused, so the result depends on z_tekstu_pamieci resetting it on each read.
  for (const char *zla : {"Peru\t1\t2026-12-15\t1\t0\t2026-12-14\t-\tx\tab12",
                          "Peru\t1\t2026-12-15\t1\t0\t2026-12-14\t-\t1\ta b",
                          "Peru\t1\t2026-12-15\t1\t0\t2026-12-14\t-\t1",
                          "Peru\t1\t2026-12-15\t1\t0\t2026-12-14\t-\t1234567890123\tab"}) {
    ASSERT_TRUE(z_tekstu_pamieci(std::string("trezalia-pamiec\t3\n") + zla + "\n", q, &r)) << zla;
    EXPECT_EQ(1, r.ile) << zla;
  }
  // An answer with a moment notes it and its device; one without leaves them.
  Pamiec m;
  // The first answer gives a moment and a device. The second leaves both out, and the card keeps
  // 1797246000 and "ab12" rather than clearing them.
  zapisz_odpowiedz(m, {"Peru", true, dzien(2026, 12, 14), "", 1797246000, "ab12"});
  zapisz_odpowiedz(m, {"Peru", false, dzien(2026, 12, 14), "Chile"});
  EXPECT_EQ(1797246000, m["Peru"].chwila);
  EXPECT_EQ("ab12", m["Peru"].urzadzenie);
}

TEST(KlasaDokumenty, ReadBackWholeAndRefusedOtherwise) {
  Karta k = karta(1797246000, "ab12");
  k.mylone["Chile"] = 3;
  // The flag contains non-ASCII letters to check they survive into the document and back.
  const Dokument d = z_dokumentu(dokument_karty("g1", "Wybrzeże Kości Słoniowej", k));
  ASSERT_EQ(DOK_KARTA, d.rodzaj);
  EXPECT_EQ("g1", d.gid);
  EXPECT_EQ("Wybrzeże Kości Słoniowej", d.flaga);
  // Comparing through linia_karty checks every field a memory line holds, wrong names included,
  // without a field-by-field list.
  EXPECT_EQ(linia_karty(d.flaga, k), linia_karty(d.flaga, d.karta));

  Gracz g;
  g.imie = "Ola";
  g.godlo = "Polska";
  const Dokument dg = z_dokumentu(dokument_gracza("g1", g));
  ASSERT_EQ(DOK_GRACZ, dg.rodzaj);
  EXPECT_EQ("Ola", dg.gracz.imie);
  const std::string linia = "2026-12-14 10:00:00\tquiz\t40\t10\tdobry";
  const Dokument dw = z_dokumentu(dokument_wyniku("g1", linia));
  ASSERT_EQ(DOK_WYNIK, dw.rodzaj);
  EXPECT_EQ(linia, dw.linia);

  const Json dobra = dokument_karty("g1", "Peru", k);
  struct {
    const char *opis;
    std::function<void(Json &)> zmiana;
  } zle[] = {
      {"a later version", [](Json &j) { j["wersja"] = 2; }},
      {"another program's", [](Json &j) { j.erase("typ"); }},
      {"a box past the last", [](Json &j) { j["pudelko"] = 6; }},
      {"a count as text", [](Json &j) { j["dobre"] = "1"; }},
      {"a negative count", [](Json &j) { j["zle"] = -1; }},
      {"no real date", [](Json &j) { j["termin"] = "2026-02-30"; }},
      {"a flag not its id's", [](Json &j) { j["flaga"] = "Chile"; }},
      {"a device with a tab", [](Json &j) { j["urzadzenie"] = "a\tb"; }},
      {"a moment past the line's", [](Json &j) { j["chwila"] = 10000000000000LL; }},
      {"a wrong name's count as text", [](Json &j) { j["mylone"]["Chile"] = "x"; }},
      {"deleted", [](Json &j) { j["_deleted"] = true; }},
      {"an id of no player", [](Json &j) { j["_id"] = "karta::Peru"; }},
  };
  // Each change applies to a fresh copy of a valid card document. Any one of them alone must turn
  // the document foreign. The moment 10000000000000 has 14 digits, past what a version 3 line
  // takes.
  for (const auto &z : zle) {
    Json j = dobra;
    z.zmiana(j);
    EXPECT_EQ(DOK_OBCY, z_dokumentu(j).rodzaj) << z.opis;
  }
  Json w = dokument_wyniku("g1", linia);
  // A result document's id is derived from its line, so editing the line after building it breaks
  // the match.
  w["linia"] = "2026-12-14 10:00:00\tquiz\t41\t10\tdobry";  // not the line its id was made of
  EXPECT_EQ(DOK_OBCY, z_dokumentu(w).rodzaj);
  EXPECT_EQ(DOK_OBCY, z_dokumentu(Json::parse("[1,2]")).rodzaj);
}

TEST(KlasaDokumenty, ConflictsResolvedToTheLaterAnswer) {
  auto wersja = [](const char *rev, int64_t chwila, const char *u) {
    Json j = dokument_karty("g1", "Peru", karta(chwila, u));
    j["_rev"] = rev;
    return j;
  };
  // CouchDB's winner is the longer history, not the later answer.
  Json zwyciezca = wersja("2-b", 100, "a");
  zwyciezca["_conflicts"] = {"1-c", "1-d"};
  // The server's winner has moment 100, but conflict 1-c has 300. The output lists the winner's
  // revision first, carrying 1-c's content and no _conflicts, then a bare deletion for each losing
  // revision in the order given.
  Json zmiany = rozstrzygnij(zwyciezca, {wersja("1-c", 300, "b"), wersja("1-d", 200, "c")});
  ASSERT_EQ(3u, zmiany.size());
  EXPECT_EQ("2-b", zmiany[0]["_rev"]);
  EXPECT_EQ(300, zmiany[0]["chwila"]);
  EXPECT_FALSE(zmiany[0].contains("_conflicts"));
  EXPECT_EQ((Json{{"_id", "karta:g1:Peru"}, {"_rev", "1-c"}, {"_deleted", true}}), zmiany[1]);
  EXPECT_EQ("1-d", zmiany[2]["_rev"]);
  // The winner is the latest already: the others only deleted; one not
  // understood loses.
  Json obcy = {{"_id", "karta:g1:Peru"}, {"_rev", "1-e"}, {"typ", "karta"}, {"wersja", 9}, {"chwila", 999}};
  // The winner at 400 is already the latest, so only deletions come back. The version 9 document
  // is not understood and is deleted like any loser. When the winner itself is not understood,
  // nothing is written.
  zmiany = rozstrzygnij(wersja("2-b", 400, "a"), {wersja("1-c", 300, "b"), obcy});
  ASSERT_EQ(2u, zmiany.size());
  EXPECT_TRUE(zmiany[0]["_deleted"]);
  EXPECT_EQ("1-e", zmiany[1]["_rev"]);
  EXPECT_TRUE(rozstrzygnij(obcy, {obcy}).empty());
}

TEST(KlasaAdres, AsTyped) {
  struct {
    const char *wpisany, *adres;
  } przypadki[] = {
      {"https://szkola.example.org:6984/trezalia-4b", "https://szkola.example.org:6984/trezalia-4b"},
      {" szkola.example.org/trezalia-4b/ ", "https://szkola.example.org/trezalia-4b"},
      {"localhost:5984/klasa", "http://localhost:5984/klasa"},
      {"127.0.0.1:5984/klasa", "http://127.0.0.1:5984/klasa"},
      {"http://serwer.example.org:5984/klasa", "http://serwer.example.org:5984/klasa"},
      {"ftp://szkola.example.org/klasa", ""},
      {"https://szkola.example.org", ""},
      {"https://szkola.example.org/_users", ""},
      {"https://u:p@szkola.example.org/klasa", ""},
      {"https://szkola.example.org/klasa?x=1", ""},
      {"", ""},
  };
  for (const auto &p : przypadki) {
    std::string a;
    EXPECT_EQ(*p.adres != 0, adres_klasy(p.wpisany, a)) << p.wpisany;
    if (*p.adres) {
      EXPECT_EQ(p.adres, a) << p.wpisany;
    }
  }
  EXPECT_EQ("trezalia-4b", nazwa_bazy("https://szkola.example.org/trezalia-4b"));
  // do_url percent-encodes ':' as %3A, a space as %20, and each UTF-8 byte of ż separately
  // (%C5%BC).
  EXPECT_EQ("karta%3Ag1%3AWybrze%C5%BCe%20K", do_url("karta:g1:Wybrzeże K"));
}
