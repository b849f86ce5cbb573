// Every text of every language, and the widest names a player may have,
// laid out in the boxes the screens draw them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "info/info.h"
#include "jezyk/jezyk.h"
#include "players/kto_gra.h"
#include "postep/postep.h"
#include "pytania/pytania.h"
#include "shell/wspolne.h"
#include "lib/srodowisko.h"

static std::string razy(const std::string &znak, int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += znak;
  return s;
}

// The widest character of a font among the letters, digits and signs a
// name may hold here (Latin with the Polish letters, Cyrillic), as UTF-8.
static std::string najszerszy(ALLEGRO_FONT *f) {
  std::vector<int> znaki;
  for (int c = 0x21; c < 0x7F; c++) znaki.push_back(c);
  for (int c : {0x104, 0x106, 0x118, 0x141, 0x143, 0xD3, 0x15A, 0x179, 0x17B}) znaki.push_back(c);
  for (int c = 0x400; c < 0x460; c++) znaki.push_back(c);
  int naj = 'W', w = -1;
  for (int c : znaki) {
    const int a = al_get_glyph_advance(f, c, ALLEGRO_NO_KERNING);
    if (a > w) w = a, naj = c;
  }
  ALLEGRO_USTR *u = al_ustr_new("");
  al_ustr_append_chr(u, naj);
  std::string s = al_cstr(u);
  al_ustr_free(u);
  return s;
}

// Names of the allowed length at their widest in each font the screens use,
// a long real one and a long one in Cyrillic.
static std::vector<std::string> najszersze_imiona() {
  std::vector<std::string> imiona = {"Aleksandra Kowalczyk", "Олександра Ковальчук", "Ww Ww Ww Ww Ww Ww Ww"};
  for (ALLEGRO_FONT *f : {f30, f20, f10, f16, f14, f12}) imiona.push_back(razy(najszerszy(f), DLUGOSC_IMIENIA));
  return imiona;
}

// One text in one box: the font the screen takes for it and the width
// it must keep within.
struct Napis {
  std::string co, tekst;
  ALLEGRO_FONT *f;
  int szer;
};

static Napis na_przycisku(const std::string &co, const std::string &t, int w) {
  return {co, t, f20, w - 2 * MARGINES_PRZYCISKU};
}

// The Powtórka buttons' words at their longest and in every form.
static std::vector<std::string> napisy_powtorki() {
  std::vector<std::string> w;
  for (CoCzeka c : {CoCzeka{10, 10, 0, 0}, CoCzeka{10, 0, 0, 0}, CoCzeka{0, 10, 0, 0}, CoCzeka{8, 2, 0, 0},
                    CoCzeka{8, 1, 0, 0}, CoCzeka{0, 0, 1, 60}, CoCzeka{0, 0, 28, 60}, CoCzeka{0, 0, 0, 0}})
    w.push_back(napis_powtorki(c));
  return w;
}

static std::vector<Napis> napisy() {
  std::vector<Napis> n;
  // The main menu: its items and its Powtórka button.
  for (Tekst t : {T_TEST, T_QUIZ, T_NAUKA, T_INFO, T_WYJSCIE}) n.push_back(na_przycisku("menu item", tekst(t), MENU_W));
  for (const std::string &t : napisy_powtorki()) {
    n.push_back(na_przycisku("menu's Powtórka", t, POWTORKA_MENU_W));
    // The learning mode's box, in f10.
    n.push_back({"learning mode's Powtórka", t, f10, POWTORKA_NAUKA_W - 2 * MARGINES_PRZYCISKU});
  }
  // "Kto gra?": its row of buttons, the panels' buttons, its lines.
  for (int k = 0; k < PRZYCISKOW_KTO_GRA; k++)
    for (Tekst t : {T_NOWY_GRACZ, T_ZMIEN_IMIE, T_ZMIEN_GODLO, T_USUN, T_POSTEPY, T_ANULUJ, T_DOLACZ_DO_KLASY, T_OPUSC_KLASE})
      n.push_back(na_przycisku("Kto gra? button", tekst(t), przycisk_kto_gra(k).w));
  for (Tekst t : {T_ZAPISZ, T_ANULUJ, T_TAK, T_NIE, T_DOLACZ, T_NOWY_GRACZ})
    n.push_back(na_przycisku("panel button", tekst(t), std::min(POLE_TAK.w, POLE_NIE.w)));
  for (Tekst t : {T_IMIE_NOWEGO, T_NOWE_IMIE, T_ADRES_KLASY, T_KOD_KLASY, T_CZY_OPUSCIC}) n.push_back({"panel question", tekst(t), czcionka_pytania(tekst(t)), PANEL_W - 20});
  for (Tekst t : {T_PODPOWIEDZ_PISANIA, T_USUNIETY_NA_BOK, T_IMIE_PUSTE, T_IMIE_ZA_DLUGIE, T_IMIE_ZLE_ZNAKI,
                  T_IMIE_ZAJETE, T_ZLY_ADRES_KLASY, T_ZLY_KOD_KLASY, T_OPUSC_OPIS})
    n.push_back({"panel line", tekst(t), t == T_PODPOWIEDZ_PISANIA ? f10 : f20, PANEL_W - 20});
  for (Tekst t : {T_KOGO_IMIE, T_KOGO_GODLO, T_KOGO_USUNAC, T_ZA_DUZO_GRACZY, T_LISTA_USZKODZONA, T_NIE_ZAPISANO})
    n.push_back({"Kto gra? line", tekst(t), f20, 1024 - 40});
  // The information page's Postępy button and its keys' lines.
  n.push_back(na_przycisku("info's Postępy", tekst(T_POSTEPY), POSTEPY_W));
  for (Tekst t : {T_KLAWISZE_1, T_KLAWISZE_2, T_KLAWISZE_3, T_KLAWISZE_4}) n.push_back({"info's keys", tekst(t), f10, 1024 - 40});
  // The countries' names in the quiz's answer boxes (the other languages' own lists).
  if (jezyk != PL) {
    std::ifstream l(std::string("media/nazwy_") + kod_jezyka(jezyk) + ".txt");
    std::string linia;
    while (std::getline(l, linia))
      n.push_back({"quiz answer", linia.substr(linia.find('\t') + 1), f20, cel_odpowiedzi(1).w - 2 * MARGINES_PRZYCISKU});
  }
  // The names where they are typed and asked about.
  for (const std::string &i : najszersze_imiona()) {
    n.push_back({"name field", i, czcionka_wpisu(i), POLE_WPISU.w - 24});
    const std::string pytanie = std::string(tekst(T_CZY_USUNAC)) + " " + i + "?";
    n.push_back({"removal question", pytanie, czcionka_pytania(pytanie), PANEL_W - 20});
  }
  return n;
}

// Whether two lines of the information page print over each other: their ink's boxes meet.
static bool zachodza(const LiniaInfo &a, const LiniaInfo &b) {
  auto pudlo = [](const LiniaInfo &l, int &x0, int &y0, int &x1, int &y1) {
    int bx, by, bw, bh;
    al_get_text_dimensions(l.f, l.tekst.c_str(), &bx, &by, &bw, &bh);
    const int w = al_get_text_width(l.f, l.tekst.c_str());
    x0 = (l.wyr == ALLEGRO_ALIGN_CENTRE ? l.x - w / 2 : l.x) + bx;
    y0 = l.y + by;
    x1 = x0 + bw;
    y1 = y0 + bh;
  };
  int ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  pudlo(a, ax0, ay0, ax1, ay1);
  pudlo(b, bx0, by0, bx1, by1);
  return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

TEST(Napisy, EveryTextOfEveryLanguageAndTheWidestNamesFitTheirBoxes) {
  ASSERT_TRUE(przygotuj_allegro());
  const std::vector<std::string> imiona = najszersze_imiona();
  for (int j = 0; j < ILE_JEZYKOW; j++) {
    ustaw_jezyk(Jezyk(j));
    SCOPED_TRACE(kod_jezyka(Jezyk(j)));
    for (const Napis &n : napisy())
      EXPECT_LE(al_get_text_width(n.f, n.tekst.c_str()), n.szer) << n.co << ": " << n.tekst;

    // The information page: no line over another (the headings beside their descriptions).
    const std::vector<LiniaInfo> linie = linie_info();
    for (size_t a = 0; a < linie.size(); a++)
      for (size_t b = 0; b < a; b++) EXPECT_FALSE(zachodza(linie[a], linie[b])) << linie[a].tekst << " / " << linie[b].tekst;

    // "Kto gra?": every name whole on its button, all in one font, with 5
    // players and with 40 of the widest; the menu's sign beside the widest emblem (2:1).
    for (int ile : {5, NAJWIECEJ_GRACZY}) {
      std::vector<std::string> klasa;
      for (int i = 0; i < ile; i++) klasa.push_back(imiona[i % imiona.size()]);
      ALLEGRO_FONT *f = czcionka_siatki(klasa);
      const Pole p = pole_imienia(pole_gracza(ile - 1, ile), ile <= 12);
      std::string l1, l2;
      for (const std::string &i : klasa) EXPECT_TRUE(linie_imienia(f, i, p, l1, l2)) << ile << " players: " << i;
    }
    const Pole znak = pole_imienia_znaku(2 * WYS_GODLA_ZNAKU);
    for (const std::string &i : imiona) {
      std::string l1, l2;
      EXPECT_TRUE(linie_imienia(czcionka_znaku(i, znak), i, znak, l1, l2)) << "sign: " << i;
    }
  }
  ustaw_jezyk(PL);
}
