// A device's class in its data folder, without a server: joining keeps the
// address and code for the user only; what waits to go out is counted from
// the files alone, and a server that cannot be reached changes nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

#include "lib/pliki.h"
#include "storage/gracze.h"
#include "storage/historia_wynikow.h"
#include "sync/dokumenty.h"
#include "sync/klasa.h"

namespace fs = std::filesystem;

struct KlasaPlik : ::testing::Test {
  fs::path dir;
  std::string dane;
  void SetUp() override {
    dir = folder_testu("trezalia-klasa");
    fs::create_directories(dir);
    dane = dir.string();
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string dodaj(const std::string &imie) {
    Gracz g;
    g.imie = imie;
    Imie i;
    std::string uwaga;
    EXPECT_EQ(ZMIANA_ZROBIONA, dodaj_gracza(dane, g, i, uwaga)) << uwaga;
    return g.id;
  }
};

static int tryb(const fs::path &p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? (int)(st.st_mode & 0777) : -1;
}

TEST_F(KlasaPlik, JoiningKeepsTheClassForTheUserOnly) {
  std::string uwaga;
  Klasa k;
  EXPECT_FALSE(wczytaj_klase(dane, k));
  EXPECT_FALSE(dolacz_do_klasy(dane, "ftp://szkola.example.org/klasa", "kod", uwaga));
  EXPECT_FALSE(dolacz_do_klasy(dane, "https://szkola.example.org/klasa", "", uwaga));
  EXPECT_FALSE(fs::exists(dir / "klasa" / "klasa.json"));
  ASSERT_TRUE(dolacz_do_klasy(dane, "szkola.example.org/trezalia-4b", "tajny kod", uwaga)) << uwaga;
  EXPECT_EQ(0600, tryb(dir / "klasa" / "klasa.json"));
  EXPECT_EQ(0700, tryb(dir / "klasa"));
  ASSERT_TRUE(wczytaj_klase(dane, k));
  EXPECT_EQ("https://szkola.example.org/trezalia-4b", k.adres);
  EXPECT_EQ("tajny kod", k.kod);
  const std::string urzadzenie = k.urzadzenie;
  EXPECT_TRUE(id_urzadzenia(urzadzenie));
  // Joined again (a new code): the device keeps its id.
  ASSERT_TRUE(dolacz_do_klasy(dane, "szkola.example.org/trezalia-4b", "nowy", uwaga));
  ASSERT_TRUE(wczytaj_klase(dane, k));
  EXPECT_EQ(urzadzenie, k.urzadzenie);
  EXPECT_EQ("nowy", k.kod);
  // A damaged file is no class.
  std::ofstream(dir / "klasa" / "klasa.json") << "{\"adres\": 5";
  EXPECT_FALSE(wczytaj_klase(dane, k));
  ASSERT_TRUE(dolacz_do_klasy(dane, "szkola.example.org/trezalia-4b", "kod", uwaga));
  ASSERT_TRUE(opusc_klase(dane, uwaga));
  EXPECT_FALSE(wczytaj_klase(dane, k));
}

TEST_F(KlasaPlik, TheOutboxIsWhatTheFilesHoldAndSurvivesAFailedPass) {
  std::string uwaga;
  // Port 1 on 127.0.0.1: refused at once.
  ASSERT_TRUE(dolacz_do_klasy(dane, "http://127.0.0.1:1/klasa", "kod", uwaga));
  EXPECT_EQ(0, czekajace(dane));
  const std::string id = dodaj("Ola");
  EXPECT_EQ(1, czekajace(dane));  // the player
  const std::string folder = folder_gracza_w(dane, id);
  Pamiec p;
  std::vector<Odpowiedz> nowe{{"Peru", true, dzien(2026, 12, 14), "", 1797246000, "ab"},
                              {"Chile", false, dzien(2026, 12, 14), "Peru", 1797246001, "ab"}};
  for (const Odpowiedz &o : nowe) zapisz_odpowiedz(p, o);
  ASSERT_TRUE(zapisz_pamiec(folder, p, nowe, uwaga)) << uwaga;
  ASSERT_TRUE(dopisz_wynik(folder, "2026-12-14 10:00:00\tquiz\t40\t10\tdobry\n", uwaga));
  EXPECT_EQ(4, czekajace(dane));
  const std::string pamiec = czytaj_plik(fs::path(folder) / "pamiec.tsv");
  const Przebieg r = synchronizuj(dane);
  EXPECT_EQ(KLASA_BEZ_POLACZENIA, r.stan);
  EXPECT_EQ(4, r.czeka);
  EXPECT_NE(std::string::npos, r.uwaga.find("did not answer")) << r.uwaga;
  EXPECT_EQ(pamiec, czytaj_plik(fs::path(folder) / "pamiec.tsv"));
  // The count stays after a restart: nothing of it lives in memory.
  EXPECT_EQ(4, czekajace(dane));
}

// A player the server has waits to go out again only when renamed or given
// another emblem here; a state from before names were kept sends nothing.
TEST_F(KlasaPlik, ARenameOrANewEmblemWaitsToGoOut) {
  std::string uwaga;
  ASSERT_TRUE(dolacz_do_klasy(dane, "http://127.0.0.1:1/klasa", "kod", uwaga));
  const std::string id = dodaj("Ola");
  struct Przypadek {
    const char *stan, *imie, *godlo;
    int czeka;
  } przypadki[] = {
      {R"({"gracze":{"ID":"g1"},"na_serwerze":["g1"],"imiona":{"g1":["1-a","Ola",""]}})", "Ola", "", 0},
      {R"({"gracze":{"ID":"g1"},"na_serwerze":["g1"],"imiona":{"g1":["1-a","Ola",""]}})", "Ala", "", 1},
      {R"({"gracze":{"ID":"g1"},"na_serwerze":["g1"],"imiona":{"g1":["1-a","Ola",""]}})", "Ola", "Peru", 1},
      {R"({"gracze":{"ID":"g1"},"na_serwerze":["g1"]})", "Ala", "Peru", 0},
      {R"({"gracze":{"ID":"g1"}})", "Ola", "", 1},
  };
  for (const Przypadek &c : przypadki) {
    std::string stan = c.stan;
    stan.replace(stan.find("ID"), 2, id);
    std::ofstream(dir / "klasa" / "stan.json") << stan;
    Gracz g;
    g.id = id;
    g.imie = c.imie;
    g.godlo = c.godlo;
    Imie i;
    ASSERT_EQ(ZMIANA_ZROBIONA, zmien_gracza(dane, g, i, uwaga)) << uwaga;
    EXPECT_EQ(c.czeka, czekajace(dane)) << c.stan << " " << c.imie << " " << c.godlo;
  }
}

// A server's answers made by hand, the pass stepped a request at a time.
static OdpowiedzHttp json_odp(const Json &j) {
  OdpowiedzHttp o;
  o.status = 200;
  o.typ = "application/json";
  o.tresc = j.dump();
  return o;
}

static std::string w_adresie(const std::string &adres, const std::string &pole) {
  const size_t i = adres.find(pole + "=");
  return i == std::string::npos ? "" : adres.substr(i + pole.size() + 1, adres.find('&', i) - i - pole.size() - 1);
}

// A card answered once, on another device.
static Karta karta_testu() {
  Karta k;
  k.pudelko = 1;
  k.termin = k.widziana = dzien(2026, 12, 14);
  k.dobre = 1;
  k.chwila = 1797246000;
  k.urzadzenie = "zz";
  return k;
}

// A fresh device's pull cut off after its first batch (a time-out, the
// server gone): what came is in the files and the next pass asks from where
// it stopped, in batches a fresh device can get within the time limit.
TEST_F(KlasaPlik, APullCutOffKeepsWhatCame) {
  std::string uwaga;
  ASSERT_TRUE(dolacz_do_klasy(dane, "http://127.0.0.1:1/klasa", "kod", uwaga));
  Gracz ola;
  ola.imie = "Ola";
  const Karta k = karta_testu();
  PrzebiegKlasy *c = zacznij_przebieg(dane);
  ZapytanieHttp z;
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ("0", w_adresie(z.adres, "since"));
  const int paczka = std::stoi(w_adresie(z.adres, "limit"));
  EXPECT_LE(paczka, 100);
  Json zmiany = {{"results", Json::array()}, {"last_seq", 7}};
  zmiany["results"].push_back({{"doc", dokument_gracza("g1", ola)}});
  for (int i = 1; i < paczka; i++) zmiany["results"].push_back({{"doc", dokument_karty("g1", "F" + std::to_string(i), k)}});
  przyjmij_odpowiedz(c, true, json_odp(zmiany));
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ("7", w_adresie(z.adres, "since"));
  OdpowiedzHttp brak;
  brak.blad = "time-out";
  przyjmij_odpowiedz(c, false, brak);
  EXPECT_FALSE(nastepne_zapytanie(c, z));
  EXPECT_EQ(KLASA_BEZ_POLACZENIA, zakoncz_przebieg(c).stan);
  // Ola and her cards are here, and the pull goes on from 7.
  const ListaGraczy lista = wczytaj_graczy(dane);
  ASSERT_EQ(1u, lista.gracze.size());
  Pamiec p;
  ASSERT_TRUE(wczytaj_pamiec(folder_gracza_w(dane, lista.gracze[0].id), p, uwaga)) << uwaga;
  EXPECT_EQ((size_t)paczka - 1, p.size());
  c = zacznij_przebieg(dane);
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ("7", w_adresie(z.adres, "since"));
  zakoncz_przebieg(c);
}

// A device's next pass asks for the changes' ids and revisions and then only
// the documents it does not hold at that revision: what it sent or pulled
// does not come back.
TEST_F(KlasaPlik, WhatTheDeviceHoldsDoesNotComeBack) {
  std::string uwaga;
  ASSERT_TRUE(dolacz_do_klasy(dane, "http://127.0.0.1:1/klasa", "kod", uwaga));
  Gracz ola;
  ola.imie = "Ola";
  const Karta k = karta_testu();
  auto dok = [](Json d, const std::string &rev) {
    d["_rev"] = rev;
    return d;
  };
  ZapytanieHttp z;
  PrzebiegKlasy *c = zacznij_przebieg(dane);
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_NE(std::string::npos, z.adres.find("include_docs=true")) << z.adres;
  przyjmij_odpowiedz(c, true, json_odp({{"results", {{{"doc", dok(dokument_gracza("g1", ola), "1-g")}},
                                                     {{"doc", dok(dokument_karty("g1", "Peru", k), "1-a")}}}},
                                        {"last_seq", 2}}));
  EXPECT_FALSE(nastepne_zapytanie(c, z)) << z.adres;
  EXPECT_EQ(KLASA_ZSYNCHRONIZOWANA, zakoncz_przebieg(c).stan);
  c = zacznij_przebieg(dane);
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ(std::string::npos, z.adres.find("include_docs")) << z.adres;
  auto zmiana = [](const std::string &id, const std::string &rev) {
    return Json({{"id", id}, {"changes", {{{"rev", rev}}}}});
  };
  przyjmij_odpowiedz(c, true, json_odp({{"results", {zmiana("karta:g1:Peru", "1-a"), zmiana("karta:g1:Chile", "1-c"),
                                                     zmiana("gracz:g1", "1-g")}},
                                        {"last_seq", 5}}));
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ("POST", z.metoda);
  EXPECT_NE(std::string::npos, z.adres.find("/_all_docs?include_docs=true")) << z.adres;
  EXPECT_EQ(Json({{"keys", {"karta:g1:Chile", "gracz:g1"}}}), Json::parse(z.tresc));
  przyjmij_odpowiedz(c, true, json_odp({{"rows", {{{"id", "karta:g1:Chile"}, {"doc", dok(dokument_karty("g1", "Chile", k), "1-c")}},
                                                  {{"id", "gracz:g1"}, {"doc", dok(dokument_gracza("g1", ola), "1-g")}}}}}));
  EXPECT_FALSE(nastepne_zapytanie(c, z)) << z.adres;
  EXPECT_EQ(KLASA_ZSYNCHRONIZOWANA, zakoncz_przebieg(c).stan);
  Pamiec p;
  ASSERT_TRUE(wczytaj_pamiec(folder_gracza_w(dane, wczytaj_graczy(dane).gracze.at(0).id), p, uwaga)) << uwaga;
  EXPECT_EQ(2u, p.size());
  c = zacznij_przebieg(dane);
  ASSERT_TRUE(nastepne_zapytanie(c, z));
  EXPECT_EQ("5", w_adresie(z.adres, "since"));
  zakoncz_przebieg(c);
}

// A pass with an end: no request lasts beyond it, none starts with less
// than a second left; an end set while the pass runs (the program's)
// holds the same.
TEST_F(KlasaPlik, NoRequestOutlastsThePassesEnd) {
  std::string uwaga;
  ASSERT_TRUE(dolacz_do_klasy(dane, "http://127.0.0.1:1/klasa", "kod", uwaga));
  const double t = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  struct Przypadek {
    double koniec, pozniej;  // at the start, set later (0 none)
    int sekundy;             // the request's limit, 0 none started
  } przypadki[] = {{0, 0, 10}, {t + 60, 0, 10}, {t + 1.9, 0, 1}, {t + 0.5, 0, 0}, {0, t + 0.5, 0}, {t + 60, t + 2.5, 2}};
  for (const Przypadek &p : przypadki) {
    PrzebiegKlasy *c = zacznij_przebieg(dane, p.koniec);
    if (p.pozniej > 0) przebieg_do(c, p.pozniej);
    ZapytanieHttp z;
    const bool jest = nastepne_zapytanie(c, z);
    EXPECT_EQ(p.sekundy > 0, jest) << p.koniec - t << " " << p.pozniej - t;
    if (jest) {
      EXPECT_EQ(p.sekundy, z.sekundy) << p.koniec - t << " " << p.pozniej - t;
    }
    const Przebieg r = zakoncz_przebieg(c);
    if (!jest) {
      EXPECT_EQ(KLASA_BEZ_POLACZENIA, r.stan);
    }
  }
}
