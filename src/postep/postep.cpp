// The player's progress in words a child reads.
#include "jezyk/jezyk.h"
#include "postep/postep.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "kraje/kraje.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"

// Kontynent 0 takes all six lists. Empty names are skipped, and a name in several lists is kept
// once, in first-seen order.
std::vector<std::string> flagi_rundy(const std::vector<std::string> listy[7], int kontynent) {
  std::vector<std::string> v;
  for (int k = 1; k <= 6; k++)
    if (kontynent == 0 || kontynent == k)
      for (const std::string &n : listy[k])
        if (!n.empty() && std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
  return v;
}

// The new check comes first, so a card that is still new is never judged known or on its way.
Etap etap(const Pamiec &p, const std::string &nazwa) {
  if (nowa(p, nazwa)) return ETAP_NOWA;
  return opanowana(p, nazwa) ? ETAP_OPANOWANA : ETAP_W_DRODZE;
}

const char *slowo_etapu(Etap e) {
  // Indexed by Etap, so ETAP_NOWA, ETAP_W_DRODZE and ETAP_OPANOWANA must be 0, 1 and 2. The
  // colours below rely on the same order.
  static const Tekst slowa[3] = {T_ETAP_NOWA, T_ETAP_W_DRODZE, T_ETAP_OPANOWANA};
  return tekst(slowa[e]);
}

int gwiazdki(const Pamiec &p, const std::string &nazwa) {
  auto it = p.find(nazwa);
  // A flag with no card gets no stars.
  return it == p.end() ? 0 : it->second.pudelko;
}

// A five-pointed star of outer radius r centred on (cx, cy): filled, or its outline.
static void gwiazda(float cx, float cy, float r, bool pelna, ALLEGRO_COLOR c) {
  float px[10], py[10];
  for (int j = 0; j < 10; j++) {
    // Ten points, 36 degrees apart, start straight up and alternate between the outer radius and
    // 0.42 of it.
    const float kat = -1.5707963f + j * 0.62831853f, d = j % 2 ? r * 0.42f : r;
    px[j] = cx + d * std::cos(kat);
    py[j] = cy + d * std::sin(kat);
  }
  for (int j = 0; j < 10; j++) {
    const int k = (j + 1) % 10;
    // The filled star is ten triangles fanned from the centre. The outline joins the same points.
    if (pelna)
      al_draw_filled_triangle(cx, cy, px[j], py[j], px[k], py[k], c);
    else
      al_draw_line(px[j], py[j], px[k], py[k], c, 1.5f);
  }
}

void rysuj_etap(const std::string &nazwa, int x, int y) {
  const Etap e = etap(pamiec, nazwa);
  static const ALLEGRO_COLOR kolory[3] = {al_map_rgb(171, 171, 171), al_map_rgb(200, 200, 25),
                                          al_map_rgb(25, 225, 25)};
  al_draw_text(f20, kolory[e], x, y, ALLEGRO_ALIGN_CENTRE, slowo_etapu(e));
  const int n = gwiazdki(pamiec, nazwa);
  // One star per box but the last, 20 pixels apart, placed around x by (i - 2). The first n stars
  // are filled gold.
  for (int i = 0; i < PUDELKA - 1; i++)
    gwiazda(x + 20 * (i - 2), y + 36, 8, i < n, i < n ? al_map_rgb(250, 210, 0) : al_map_rgb(130, 130, 130));
}

CoCzeka co_czeka(const Pamiec &p, const std::vector<std::string> &flagi, int dzis) {
  CoCzeka c;
  // Due flags come first, up to the round's size, and new flags only fill the room left. With a
  // round of 10, 7 due and 5 new give 7 + 3.
  c.zalegle = std::min(ile_do_powtorki(p, flagi, dzis), FLAG_W_RUNDZIE);
  c.nowe = std::min(ile_nowych(p, flagi), FLAG_W_RUNDZIE - c.zalegle);
  if (czynna(c)) return c;
  // When nothing is waiting, the earliest review date among the cards is found. A date of 0 counts
  // as no date.
  int pierwszy = 0;
  for (const std::string &n : flagi) {
    auto it = p.find(n);
    if (it != p.end() && (pierwszy == 0 || it->second.termin < pierwszy)) pierwszy = it->second.termin;
  }
  if (pierwszy == 0) return c;
  c.za_dni = pierwszy - dzis;
  // wtedy counts the flags due on that earliest day.
  for (const std::string &n : flagi) c.wtedy += do_powtorki(p, n, pierwszy);
  return c;
}

const char *odmiana(int n, const char *jeden, const char *kilka, const char *wiele) {
  if (n == 1) return jeden;
  // Polish plural forms: endings 2–4 take kilka, except 12–14. So 22 gives kilka, while 12, 5 and
  // 0 give wiele.
  const int j = n % 10, d = n % 100;
  return j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele;
}

std::string napis_powtorki(const CoCzeka &c) {
  const std::string s = std::string(tekst(T_POWTORKA)) + ": ";
  const std::string nowe = std::to_string(c.nowe) + " " + odmiana_jezyka(c.nowe, T_NOWA_1, T_NOWA_KILKA, T_NOWA_WIELE);
  if (c.zalegle > 0 && c.nowe > 0) return s + std::to_string(c.zalegle) + " + " + nowe;
  if (c.zalegle > 0) return s + std::to_string(c.zalegle);
  if (c.nowe > 0) return s + nowe;
  // With nothing to do today, the line gives how soon the next review comes and how many flags it
  // holds.
  if (c.za_dni == 1) return s + tekst(T_JUTRO) + " " + std::to_string(c.wtedy);
  if (c.za_dni > 1) return s + tekst_z_liczba(T_ZA_DNI, c.za_dni) + " " + std::to_string(c.wtedy);
  return tekst(T_POWTORKA);
}

Podsumowanie podsumuj(const Pamiec &przed, const Pamiec &po, const std::vector<std::string> &runda,
                      const std::vector<std::string> &pomylone, const std::vector<std::string> &flagi, int dzis) {
  Podsumowanie s;
  for (const std::string &n : runda) {
    const bool pomylona = std::find(pomylone.begin(), pomylone.end(), n) != pomylone.end();
    (pomylona ? s.poprawione : s.od_razu)++;
    // A new flag is a step below box 0.
    const int byla = nowa(przed, n) ? -1 : gwiazdki(przed, n), jest = nowa(po, n) ? -1 : gwiazdki(po, n);
    // A flag counts as moved on only if its box rose. Going from new to box 0 counts too.
    s.dalej += jest > byla;
  }
  for (const std::string &n : flagi) {
    auto it = po.find(n);
    s.dzis += it != po.end() && it->second.widziana == dzis;
    s.w_drodze += etap(po, n) == ETAP_W_DRODZE;
  }
  s.opanowane = ile_opanowanych(po, flagi);
  s.wszystkie = (int)flagi.size();
  // jutro counts what will be due tomorrow, judged from the memory after the round.
  s.jutro = ile_do_powtorki(po, flagi, dzis + 1);
  return s;
}

const char *pochwala(int od_razu, int flag) {
  // All right first time, then at least 80%, then at least half. For example, 8 of 10 gives
  // T_POCHWALA_1, and a round of 0 flags gives T_POCHWALA_0.
  if (od_razu >= flag) return tekst(T_POCHWALA_0);
  if (od_razu * 10 >= flag * 8) return tekst(T_POCHWALA_1);
  if (od_razu * 2 >= flag) return tekst(T_POCHWALA_2);
  return tekst(T_POCHWALA_3);
}

CoCzeka powtorka_na_dzis(int kontynent) {
  std::vector<std::string> l[7];
  wczytaj_katalog(l);
  return co_czeka(pamiec, flagi_rundy(l, kontynent), dzisiaj());
}

std::vector<MylonaPara> klasa_myli(const std::vector<Pamiec> &dzieci) {
  std::map<std::pair<std::string, std::string>, MylonaPara> pary;
  for (const Pamiec &p : dzieci) {
    std::set<std::pair<std::string, std::string>> tego_dziecka;
    for (const auto &[flaga, karta] : p)
      for (const auto &[wybrana, ile] : karta.mylone) {
        if (wybrana == flaga || ile <= 0) continue;
        // The pair is stored in name order, so A taken for B and B taken for A count as one.
        const std::pair<std::string, std::string> klucz =
            flaga < wybrana ? std::make_pair(flaga, wybrana) : std::make_pair(wybrana, flaga);
        MylonaPara &m = pary[klucz];
        m.a = klucz.first;
        m.b = klucz.second;
        m.razy += ile;
        // tego_dziecka makes each child count once per pair, however often that child confused it.
        if (tego_dziecka.insert(klucz).second) m.dzieci++;
      }
  }
  std::vector<MylonaPara> r;
  for (auto &[k, m] : pary) r.push_back(m);
  // Pairs confused by more children come first, then those confused more times. The stable sort
  // keeps ties in the map's name order.
  std::stable_sort(r.begin(), r.end(), [](const MylonaPara &x, const MylonaPara &y) {
    return x.dzieci != y.dzieci ? x.dzieci > y.dzieci : x.razy > y.razy;
  });
  return r;
}
