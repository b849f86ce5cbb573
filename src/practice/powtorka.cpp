// Powtórka: spaced repetition of the flags the player does not know yet, on
// the quiz's screen, and the round's end.
#include "jezyk/jezyk.h"
#include "practice/powtorka.h"
#include "practice/podobne.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "kraje/kraje.h"
#include "media/zasoby.h"
#include "platform/platforma_wejscie.h"
#include "pytania/pytania.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

std::vector<std::string> kolejka_rundy(const Pamiec &p, const std::vector<std::string> listy[7], int kontynent,
                                       int dzis, const std::function<int()> &rnd, int ile) {
  const std::vector<std::string> flagi = flagi_rundy(listy, kontynent);
  std::vector<std::tuple<int, int, size_t>> zalegle;  // due day, box, place in the galleries' order
  for (size_t i = 0; i < flagi.size(); i++) {
    auto it = p.find(flagi[i]);
    if (it != p.end() && it->second.termin <= dzis) zalegle.emplace_back(it->second.termin, it->second.pudelko, i);
  }
  std::sort(zalegle.begin(), zalegle.end());
  std::vector<std::string> v;
  for (size_t i = 0; i < zalegle.size() && (int)v.size() < ile; i++) v.push_back(flagi[std::get<2>(zalegle[i])]);
  // New ones: a continent's in a drawn order, so that the alphabet gives no answer away.
  for (int k = 1; k <= 6 && (int)v.size() < ile; k++) {
    if (kontynent != 0 && k != kontynent) continue;
    std::vector<std::string> nowe;
    for (const std::string &n : flagi_rundy(listy, k))
      if (nowa(p, n) && std::find(v.begin(), v.end(), n) == v.end()) nowe.push_back(n);
    for (size_t i = nowe.size(); i > 1; i--) std::swap(nowe[i - 1], nowe[(size_t)rnd() % i]);
    for (size_t i = 0; i < nowe.size() && (int)v.size() < ile; i++) v.push_back(nowe[i]);
  }
  return v;
}

void jeszcze_raz(std::vector<std::string> &kolejka, size_t poz) {
  if (poz >= kolejka.size()) return;
  const size_t gdzie = std::min(poz + 1 + ODSTEP_POWROTU, kolejka.size());
  kolejka.insert(kolejka.begin() + gdzie, kolejka[poz]);
}

std::vector<std::string> podobne(const std::string &nazwa) { return partnerzy(podobienstwa(), nazwa); }

// One name drawn from a pool, taken out of it.
static std::string wez(std::vector<std::string> &pula, const std::function<int()> &rnd) {
  size_t i = (size_t)rnd() % pula.size();
  std::string n = pula[i];
  pula.erase(pula.begin() + i);
  return n;
}

int odpowiedzi_powtorki(const std::string &nazwa, const std::vector<std::string> &kontynentu,
                        const std::vector<std::string> &wszystkie, std::string odp[5],
                        const std::function<int()> &rnd, const std::map<std::string, int> &mylone) {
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
  // A look-alike the player took for it goes first.
  std::vector<std::string> pomylona;
  for (const std::string &n : podobna)
    if (mylone.count(n)) pomylona.push_back(n);
  if (!pomylona.empty())
    zle.push_back(wez(pomylona, rnd));
  else if (!podobna.empty())
    zle.push_back(wez(podobna, rnd));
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

void napisy_odpowiedzi(const std::string odp[5], std::string napisy[5]) {
  for (int i = 1; i <= 4; i++) napisy[i] = nazwa_w_jezyku(odp[i], jezyk);
}

// --- The screen ---

static std::vector<std::string> listy[7], wszystkie;
static std::vector<std::string> kolejka;   // the round, a missed flag again later
static std::vector<std::string> runda;     // its flags, each once
static std::vector<std::string> poprawiane;  // those missed at the first try
static Pamiec przed;                       // the memory as the round began
static size_t poz;                         // the question on screen
static std::string odp[5], napisy[5];      // list names and display names of answers 1..4
static int dobra;                          // the slot of the right answer

static int los_z_rand() { return std::rand(); }

// The next flag of the round: its picture in el and four names.
static void nowe_pytanie() {
  const std::string &n = kolejka[poz];
  const int k = kontynent_nazwy(n, listy);
  const auto karta = pamiec.find(n);
  dobra = odpowiedzi_powtorki(n, k >= 1 ? listy[k] : wszystkie, wszystkie, odp, los_z_rand,
                              karta != pamiec.end() ? karta->second.mylone : std::map<std::string, int>{});
  napisy_odpowiedzi(odp, napisy);
  wczytaj(el, "media/gfx/" + n + ".png");
  zapomnij_klawisze();  // keys pressed before it shows do not answer it
}

// Under the panel while an answer is judged: the flag's stage now, or that
// a missed one comes back.
static void po_odpowiedzi(const std::string &nazwa, bool dobrze) {
  if (dobrze)
    rysuj_etap(nazwa, 425, 622);
  else
    al_draw_text(f20, al_map_rgb(250, 170, 60), 425, 622, ALLEGRO_ALIGN_CENTRE, tekst(T_WROCI));
}

// One line of the end, centred.
static void linia(ALLEGRO_FONT *f, ALLEGRO_COLOR c, int y, const std::string &t) {
  al_draw_text(f, c, 512, y, ALLEGRO_ALIGN_CENTRE, t.c_str());
}

// The round's end, a picture of its own into bufor: a word of praise, the
// flags answered today, right at once and corrected, the flags further
// along, known and on their way, and how many come back tomorrow.
static void koniec_rundy() {
  const std::vector<std::string> flagi = flagi_rundy(listy, kontynent_powtorki);
  const Podsumowanie s = podsumuj(przed, pamiec, runda, poprawiane, flagi, dzisiaj());
  // The information page's background: no answer boxes, no counter's plate.
  wczytaj(bufor, "media/tlo1.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  rysuj_przycisk_menu();
  cele_dotyku({cel_przycisku_menu()});
  al_draw_text(f30, al_map_rgb(71, 171, 171), 30, 20, ALLEGRO_ALIGN_LEFT, tekst(T_POWTORKA_TYTUL));
  al_draw_tinted_scaled_bitmap(tlo, al_map_rgba(0, 30, 50, 150), 10, 10, 10, 10, 212, 140, 600, 450, 0);
  al_draw_rectangle(212, 140, 812, 590, al_map_rgb(0, 150, 150), 2);
  const char *slowo = pochwala(s.od_razu, (int)runda.size());
  for (int d = -1; d <= 1; d += 2) linia(f40, al_map_rgb(0, 0, 0), 160 + d, slowo);
  linia(f40, al_map_rgb(250, 250, 0), 160, slowo);
  const ALLEGRO_COLOR jasny = al_map_rgb(200, 250, 250), szary = al_map_rgb(200, 200, 200);
  auto flag = [](int n) { return std::to_string(n) + " " + odmiana_jezyka(n, T_FLAGA_1, T_FLAGA_KILKA, T_FLAGA_WIELE); };
  linia(f30, jasny, 235, tekst(T_DZIS) + flag(s.dzis));
  linia(f20, al_map_rgb(25, 225, 25), 295, tekst(T_OD_RAZU) + std::to_string(s.od_razu));
  linia(f20, al_map_rgb(200, 200, 25), 325, tekst(T_POPRAWIONE) + std::to_string(s.poprawione));
  linia(f20, jasny, 355, tekst(T_KROK_DALEJ) + flag(s.dalej));
  linia(f20, szary, 415, tekst(T_OPANOWANE) + std::to_string(s.opanowane) + " / " + std::to_string(s.wszystkie));
  linia(f20, szary, 445, tekst(T_W_DRODZE) + std::to_string(s.w_drodze));
  linia(f30, al_map_rgb(250, 250, 0), 525, tekst(T_WROC_JUTRO) + flag(s.jutro));
  cel_tylny();
}

void powtorka() {
  znikanie_obrazu();
  al_set_target_bitmap(bufor);
  wczytaj(el, "media/el.png");
  uklad_pytan(tekst(T_POWTORKA_TYTUL));
  cel_tylny();
  ukazywanie_obrazu();

  wczytaj_katalog(listy);
  wszystkie = flagi_rundy(listy, 0);
  odswiez_pamiec();
  przed = pamiec;
  kolejka = kolejka_rundy(pamiec, listy, kontynent_powtorki, dzisiaj(), los_z_rand);
  runda = kolejka;
  poprawiane.clear();
  poz = 0;

  int traf = 0, pech = 0, cc = 100, wybor = 0;
  bool pytanie = false;  // a question is on screen
  bool koniec = false;   // the round's end is on screen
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
        const std::string n = kolejka[poz];
        const bool dobrze = t == dobra;
        policz_odpowiedz(dobrze, traf, pech);
        if (!dobrze) {
          jeszcze_raz(kolejka, poz);
          if (std::find(poprawiane.begin(), poprawiane.end(), n) == poprawiane.end()) poprawiane.push_back(n);
        }
        zapamietaj(n, dobrze, odp[t]);
        poz++;
        ile = (int)(kolejka.size() - poz);
        po_odpowiedzi(n, dobrze);
        pokaz_odpowiedz(dobra, t, n, ile, traf, pech, cc);
        if (dobrze) pauza(0.5);  // the stars stay a moment longer
        pytanie = false;
      }
    } else {
      klawisze_ekranu(EKRAN_QUIZ, wybor, 0);
    }
    if (ile == 0 && !koniec) {
      koniec_rundy();
      koniec = true;
      ss3();
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (!koniec) {
      if (pytanie) {
        const char *const o[5] = {"", napisy[1].c_str(), napisy[2].c_str(), napisy[3].c_str(), napisy[4].c_str()};
        rysuj_pytanie(el, kolejka[poz], o, mz);
      }
      liczniki(ile, traf, pech, cc);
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
