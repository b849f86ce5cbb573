// Powtórka: spaced repetition of the flags the player does not know yet, on
// the quiz's screen.
#include "practice/powtorka.h"

#include <allegro5/allegro_font.h>
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "gallery/galeria.h"
#include "media/zasoby.h"
#include "platform/platforma_wejscie.h"
#include "quiz/quiz.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "shell/stan.h"
#include "shell/wspolne.h"

std::vector<std::string> kolejka_rundy(const Pamiec &p, const std::vector<std::string> listy[7],
                                       const std::vector<std::string> &quizowe, int kontynent, int dzis,
                                       int ile) {
  // The catalogue in its order: the continents' lists, then the quiz's own names.
  std::vector<std::string> katalog;
  for (int k = 1; k <= 6; k++)
    for (const std::string &n : listy[k])
      if (!n.empty()) katalog.push_back(n);
  const size_t w_listach = katalog.size();
  for (const std::string &n : quizowe)
    if (!n.empty() && std::find(katalog.begin(), katalog.end(), n) == katalog.end()) katalog.push_back(n);

  std::vector<std::tuple<int, int, size_t>> zalegle;  // due day, box, place in the catalogue
  std::vector<std::string> v;
  for (size_t i = 0; i < katalog.size(); i++) {
    if (kontynent != 0 && kontynent_nazwy(katalog[i], listy) != kontynent) continue;
    auto it = p.find(katalog[i]);
    if (it != p.end() && it->second.termin <= dzis) zalegle.emplace_back(it->second.termin, it->second.pudelko, i);
  }
  std::sort(zalegle.begin(), zalegle.end());
  for (const auto &z : zalegle) {
    if ((int)v.size() >= ile) return v;
    v.push_back(katalog[std::get<2>(z)]);
  }
  for (size_t i = 0; i < w_listach && (int)v.size() < ile; i++) {
    if (kontynent != 0 && kontynent_nazwy(katalog[i], listy) != kontynent) continue;
    if (nowa(p, katalog[i])) v.push_back(katalog[i]);
  }
  return v;
}

void jeszcze_raz(std::vector<std::string> &kolejka, size_t poz) {
  if (poz >= kolejka.size()) return;
  const size_t gdzie = std::min(poz + 1 + ODSTEP_POWROTU, kolejka.size());
  kolejka.insert(kolejka.begin() + gdzie, kolejka[poz]);
}

std::vector<std::string> podobne(const std::string &nazwa) {
  static const std::vector<std::vector<std::string>> grupy = {
      {"Czad", "Rumunia", "Andora", "Moldawia"},
      {"Indonezja1", "Monako", "Polska"},
      {"Irlandia", "Wybrzeze Kosci Sloniowej", "Wlochy"},
      {"Holandia", "Luksemburg"},
      {"Senegal", "Mali", "Gwinea"},
      {"Australia", "Nowa Zelandia"},
      {"Kolumbia", "Ekwador", "Wenezuela"},
      {"Slowenia", "Slowacja.", "Rosja"},
      {"Norwegia", "Islandia"},
      {"Egipt", "Syria", "Irak", "Jemen"},
      {"Bahrajn", "Katar"},
  };
  for (const auto &g : grupy)
    if (std::find(g.begin(), g.end(), nazwa) != g.end()) {
      std::vector<std::string> v;
      for (const std::string &n : g)
        if (n != nazwa) v.push_back(n);
      return v;
    }
  return {};
}

// One name drawn from a pool, taken out of it.
static std::string wez(std::vector<std::string> &pula, const std::function<int()> &rnd) {
  size_t i = (size_t)rnd() % pula.size();
  std::string n = pula[i];
  pula.erase(pula.begin() + i);
  return n;
}

int odpowiedzi_powtorki(const std::string &nazwa, const std::vector<std::string> &kontynentu,
                        const std::vector<std::string> &wszystkie, std::string odp[5],
                        const std::function<int()> &rnd) {
  std::vector<std::string> zle;
  auto wolna = [&](const std::string &n) {
    return !n.empty() && n != nazwa && std::find(zle.begin(), zle.end(), n) == zle.end();
  };
  auto pula_z = [&](const std::vector<std::string> &skad) {
    std::vector<std::string> p;
    for (const std::string &n : skad)
      if (wolna(n) && std::find(p.begin(), p.end(), n) == p.end()) p.push_back(n);
    return p;
  };
  std::vector<std::string> podobna;
  for (const std::string &n : podobne(nazwa))
    if (std::find(wszystkie.begin(), wszystkie.end(), n) != wszystkie.end()) podobna.push_back(n);
  if (!podobna.empty()) zle.push_back(wez(podobna, rnd));
  std::vector<std::string> pula = pula_z(kontynentu);
  while (zle.size() < 3 && !pula.empty()) zle.push_back(wez(pula, rnd));
  pula = pula_z(wszystkie);
  while (zle.size() < 3 && !pula.empty()) zle.push_back(wez(pula, rnd));
  while (zle.size() < 3) zle.push_back("");  // a catalogue of fewer than four flags
  // The look-alike in any of the wrong slots.
  for (size_t i = zle.size() - 1; i > 0; i--) std::swap(zle[i], zle[(size_t)rnd() % (i + 1)]);
  const int dobra = rnd() % 4 + 1;
  for (int k = 1, z = 0; k <= 4; k++) odp[k] = k == dobra ? nazwa : zle[z++];
  return dobra;
}

int ile_zaleglych(const Pamiec &p, const std::vector<std::string> listy[7], const std::vector<std::string> &quizowe,
                  int kontynent, int dzis) {
  int n = 0;
  for (const std::string &s : kolejka_rundy(p, listy, quizowe, kontynent, dzis, 1 << 30)) n += do_powtorki(p, s, dzis);
  return n;
}

void wczytaj_katalog(std::vector<std::string> listy[7], std::vector<std::string> &quizowe) {
  for (int k = 1; k <= 6; k++) czytaj_linie("media/n" + std::to_string(k) + ".txt", 59, listy[k]);
  czytaj_linie("media/wn.txt", 200, quizowe);
}

int powtorka_na_dzis(int kontynent, bool &czynna) {
  std::vector<std::string> l[7], q;
  wczytaj_katalog(l, q);
  const int dzis = dzisiaj();
  czynna = !kolejka_rundy(pamiec, l, q, kontynent, dzis, 1).empty();
  return ile_zaleglych(pamiec, l, q, kontynent, dzis);
}

// --- The screen ---

static std::vector<std::string> listy[7], quizowe, wszystkie;
static std::vector<std::string> kolejka;  // the round, a missed flag again later
static size_t poz;                        // the question on screen
static std::string odp[5], napisy[5];     // list names and display names of answers 1..4
static int dobra;                         // the slot of the right answer

static int los_z_rand() { return std::rand(); }

// The next flag of the round: its picture in el and four names.
static void nowe_pytanie() {
  const std::string &n = kolejka[poz];
  const int k = kontynent_nazwy(n, listy);
  dobra = odpowiedzi_powtorki(n, k >= 1 ? listy[k] : wszystkie, wszystkie, odp, los_z_rand);
  for (int i = 1; i <= 4; i++) napisy[i] = nazwa_wyswietlana(odp[i]);
  wczytaj(el, "media/gfx/" + n + ".png");
  zapomnij_klawisze();  // keys pressed before it shows do not answer it
}

// The round's end over the panel, into bufor: the flags known now, in all
// and by continent, and how many are due tomorrow.
static void podsumowanie() {
  const ALLEGRO_COLOR jasny = al_map_rgb(200, 250, 250), szary = al_map_rgb(171, 171, 171);
  std::vector<std::string> razem;
  for (int k = 1; k <= 6; k++) razem.insert(razem.end(), listy[k].begin(), listy[k].end());
  const std::string ogolem = "Opanowane flagi: " + std::to_string(ile_opanowanych(pamiec, razem)) + " / " +
                             std::to_string(razem.size());
  al_draw_text(f30, jasny, 425, 300, ALLEGRO_ALIGN_CENTRE, ogolem.c_str());
  for (int k = 1; k <= 6; k++) {
    const std::string w = std::to_string(ile_opanowanych(pamiec, listy[k])) + " / " + std::to_string(listy[k].size());
    al_draw_text(f20, szary, 415, 320 + 30 * k, ALLEGRO_ALIGN_RIGHT, kontynent[k].c_str());
    al_draw_text(f20, al_map_rgb(200, 200, 25), 435, 320 + 30 * k, ALLEGRO_ALIGN_LEFT, w.c_str());
  }
  const std::string jutro =
      "Jutro do powtórki: " + std::to_string(ile_zaleglych(pamiec, listy, quizowe, 0, dzisiaj() + 1));
  al_draw_text(f20, jasny, 425, 545, ALLEGRO_ALIGN_CENTRE, jutro.c_str());
}

void powtorka() {
  znikanie_obrazu();
  al_set_target_bitmap(bufor);
  wczytaj(el, "media/el.png");
  uklad_pytan("POWTÓRKA");
  cel_tylny();
  ukazywanie_obrazu();

  for (auto &l : listy) l.clear();
  quizowe.clear();
  wczytaj_katalog(listy, quizowe);
  wszystkie.clear();
  for (int k = 1; k <= 6; k++) wszystkie.insert(wszystkie.end(), listy[k].begin(), listy[k].end());
  for (const std::string &n : quizowe)
    if (std::find(wszystkie.begin(), wszystkie.end(), n) == wszystkie.end()) wszystkie.push_back(n);
  odswiez_pamiec();
  kolejka = kolejka_rundy(pamiec, listy, quizowe, kontynent_powtorki, dzisiaj());
  poz = 0;

  int traf = 0, pech = 0, cc = 100, wybor = 0;
  bool pytanie = false;  // a question is on screen
  bool koniec = false;   // the round's end is composed
  while (ekran_trwa()) {
    mouse();
    if (mz != POLE_MENU) mz = 0;
    czytaj_klawisze();
    int ile = (int)(kolejka.size() - poz);
    if (ile > 0) {
      int k = odpowiedz_pod(mx, my);
      if (k != 0) mz = k;
      if (!pytanie) {
        pytanie = true;
        nowe_pytanie();
      }
      klawisze_ekranu(EKRAN_QUIZ, wybor, 4);
      if (1 <= mz && mz <= 4 && mb == 1) {
        const int t = mz;
        const bool dobrze = t == dobra;
        policz_odpowiedz(dobrze, traf, pech);
        if (!dobrze) jeszcze_raz(kolejka, poz);
        zapamietaj(kolejka[poz], dobrze);
        poz++;
        ile = (int)(kolejka.size() - poz);
        pokaz_odpowiedz(dobra, t, ile, traf, pech, cc);
        pytanie = false;
      }
    } else {
      klawisze_ekranu(EKRAN_QUIZ, wybor, 0);
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (ile > 0 && pytanie) {
      const char *const o[5] = {"", napisy[1].c_str(), napisy[2].c_str(), napisy[3].c_str(), napisy[4].c_str()};
      rysuj_pytanie(el, kolejka[poz], o, mz);
    }
    liczniki(ile, traf, pech, cc);
    if (ile == 0 && !koniec) {
      al_set_target_bitmap(bufor);
      podsumowanie();
      cel_tylny();
      koniec = true;
      ss3();
    }
    if (koniec_klatki()) break;
  }
  zachowaj_pamiec();
}

void powtorka_z_menu() {
  kontynent_powtorki = 0;
  powtorka();
  powrot_do_menu();
}
