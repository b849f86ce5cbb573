// Making a class, the rules without a server: the database a class's name
// makes, the code a child types, the administrator's address, the class's
// link, and the printed card.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "jezyk/jezyk.h"
#include "players/karta_klasy.h"
#include "sync/zaloz.h"

TEST(ZalozKlase, DatabaseFromTheClassName) {
  const struct {
    const char *nazwa, *baza;
  } przypadki[] = {
      {"4b", "trezalia-4b"},
      {"  4 B  ", "trezalia-4-b"},
      {"Żółwie 3ą", "trezalia-zolwie-3a"},
      {"ŹREBAKI", "trezalia-zrebaki"},
      {"kl_5-a", "trezalia-kl_5-a"},
      {"4b/../_users", ""},
      {"4b?x", ""},
      {"Юрій", ""},
      {"", ""},
      {"   ", ""},
      {"1234567890123456789012345678901234567890", "trezalia-1234567890123456789012345678901234567890"},
      {"12345678901234567890123456789012345678901", ""},
  };
  for (const auto &p : przypadki) EXPECT_EQ(p.baza, baza_klasy(p.nazwa)) << p.nazwa;
}

TEST(ZalozKlase, CodesAChildCanType) {
  const std::regex wzor("[a-z]{3,6}-[a-z]{3,6}-[0-9]{2}");
  std::set<std::string> kody;
  for (unsigned long long los = 0; los < 4000; los++) {
    const std::string k = kod_klasy(los * 2654435761ull);
    ASSERT_TRUE(std::regex_match(k, wzor)) << k;
    const size_t a = k.find('-'), b = k.find('-', a + 1);
    EXPECT_NE(k.substr(0, a), k.substr(a + 1, b - a - 1)) << k;
    kody.insert(k);
  }
  EXPECT_GT(kody.size(), 3900u);
  EXPECT_NE(nowy_kod_klasy(), nowy_kod_klasy());
}

TEST(ZalozKlase, TheAdministratorsAddress) {
  const struct {
    const char *wpisany;
    bool ok;
    const char *serwer, *login;
  } przypadki[] = {
      {"https://admin@couch.example.org:5984", true, "https://couch.example.org:5984", "admin"},
      {" http://root@127.0.0.1:5984/ ", true, "http://127.0.0.1:5984", "root"},
      {"https://couch.example.org:5984", false, "", ""},
      {"https://@couch.example.org", false, "", ""},
      {"https://admin:haslo@couch.example.org", false, "", ""},
      {"https://admin@couch.example.org/trezalia-4b", false, "", ""},
      {"ftp://admin@couch.example.org", false, "", ""},
      {"admin@couch.example.org", false, "", ""},
  };
  for (const auto &p : przypadki) {
    std::string serwer, login;
    EXPECT_EQ(p.ok, adres_administratora(p.wpisany, serwer, login)) << p.wpisany;
    if (p.ok) {
      EXPECT_EQ(p.serwer, serwer);
      EXPECT_EQ(p.login, login);
    }
  }
}

TEST(ZalozKlase, TheLinkCarriesAddressAndCode) {
  EXPECT_EQ("", link_klasy("", "https://couch.example.org/trezalia-4b", "kot-lis-42"));
  EXPECT_EQ("https://gra.example.org/trezalia/#klasa=https%3A%2F%2Fcouch.example.org%2Ftrezalia-4b&kod=kot-lis-42",
            link_klasy("https://gra.example.org/trezalia/#stary", "https://couch.example.org/trezalia-4b", "kot-lis-42"));
}

TEST(KartaKlasy, QrAndEscapedTexts) {
  const std::string link = "https://gra.example.org/#klasa=https%3A%2F%2Fcouch.example.org%2Ftrezalia-4b&kod=kot-lis-42";
  const KodQr q = kod_qr(link);
  ASSERT_GE(q.bok, 21);
  EXPECT_EQ((size_t)q.bok * q.bok, q.moduly.size());
  // The finder pattern's corner is dark.
  EXPECT_EQ(1, q.moduly[0]);
  EXPECT_EQ(0, kod_qr("").bok);

  jezyk = PL;
  const std::string s = strona_karty_klasy("<b>4b</b>", "kot-lis-42", link, 3);
  EXPECT_EQ(std::string::npos, s.find("<b>4b"));
  EXPECT_NE(std::string::npos, s.find("&lt;b&gt;4b"));
  size_t ile = 0;
  for (size_t i = s.find("class=\"karta\""); i != std::string::npos; i = s.find("class=\"karta\"", i + 1)) ile++;
  EXPECT_EQ(3u, ile);
  EXPECT_NE(std::string::npos, s.find("kot-lis-42"));
  EXPECT_NE(std::string::npos, s.find("<svg class=\"qr\""));
  // The link is written escaped: its '&' as "&amp;".
  EXPECT_NE(std::string::npos, s.find("trezalia-4b&amp;kod=kot-lis-42"));
}
