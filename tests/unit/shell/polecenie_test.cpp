// The command line's options.
#include <gtest/gtest.h>

#include "shell/polecenie.h"

// Each case gives the arguments and the expected player, report and loaded file, plus whether a
// refusal is expected. A lone word such as "Ala", a report named .txt, an unknown option, or
// "--gracz" with no value or an empty one must each be refused.
TEST(Polecenie, Options) {
  struct {
    std::vector<std::string> a;
    std::string gracz, raport, wczytaj;
    bool blad;
  } przypadki[] = {
      {{}, "", "", "", false},
      {{"--gracz", "Ala Źdźbło"}, "Ala Źdźbło", "", "", false},
      {{"--gracz=Ola"}, "Ola", "", "", false},
      {{"--raport", "klasa.csv"}, "", "klasa.csv", "", false},
      {{"--raport=Klasa.HTML"}, "", "Klasa.HTML", "", false},
      {{"--wczytaj", "ala.trezalia", "--raport", "a.csv"}, "", "a.csv", "ala.trezalia", false},
      {{"--raport", "klasa.txt"}, "", "", "", true},
      {{"--gracz"}, "", "", "", true},
      {{"--gracz="}, "", "", "", true},
      {{"--nieznana"}, "", "", "", true},
      {{"Ala"}, "", "", "", true},
  };
  // A refused case stops after checking that blad holds a message; its other fields are never
  // compared.
  for (const auto &p : przypadki) {
    const Polecenie r = z_argumentow(p.a);
    const std::string opis = p.a.empty() ? "(none)" : p.a[0];
    EXPECT_EQ(!r.blad.empty(), p.blad) << opis << ": " << r.blad;
    if (p.blad) continue;
    EXPECT_EQ(r.gracz, p.gracz) << opis;
    // jest_gracz has to follow whether a name came through. "--gracz=" is refused, so an empty
    // name never reaches this check.
    EXPECT_EQ(r.jest_gracz, !p.gracz.empty()) << opis;
    EXPECT_EQ(r.raport, p.raport) << opis;
    EXPECT_EQ(r.wczytaj, p.wczytaj) << opis;
  }
}

// An empty expected code marks a refusal. That covers an unknown code, a missing value and the
// upper-case "PL", so codes are matched exactly.
TEST(Polecenie, Language) {
  const struct {
    std::vector<std::string> a;
    std::string jezyk;  // "" for a refused one
  } przypadki[] = {
      {{"--jezyk", "uk"}, "uk"}, {{"--jezyk=en"}, "en"}, {{"--gracz", "Ola", "--jezyk", "pl"}, "pl"},
      {{"--jezyk", "de"}, ""},   {{"--jezyk"}, ""},      {{"--jezyk=PL"}, ""},
  };
  for (const auto &p : przypadki) {
    const Polecenie r = z_argumentow(p.a);
    // p.a.back() labels a failure with the last argument, which is the language value or the bare
    // option.
    EXPECT_EQ(r.blad.empty(), !p.jezyk.empty()) << p.a.back() << ": " << r.blad;
    if (r.blad.empty()) {
      EXPECT_EQ(r.jezyk, p.jezyk) << p.a.back();
    }
  }
}
