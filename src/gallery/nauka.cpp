// The learning screen: one continent's gallery at a time, names on hover,
// the large flag on a right click, the next continent on a click on the globe.
#include "jezyk/jezyk.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "gallery/galeria.h"
#include "kraje/miejsca.h"

#include <cstdio>
#include <allegro5/allegro_font.h>
#include <string>
#include <vector>

#include "postep/postep.h"
#include "platform/platforma_dotyk.h"
#include "platform/platforma_wejscie.h"
#include "storage/pamiec.h"

// The gallery of continent k (1..6); after the sixth wyb is 0, as the globe leaves it.
static void pokaz_kontynent(int k) {
  wyb = k;
  szykowanie_danych_rys();
  if (wyb > 5) wyb = 0;
}

// After a click on the globe (krok 1) or a key: the next or the previous
// continent, after the sixth the first.
static void inny_kontynent(int krok) { pokaz_kontynent(kontynent_obok(wyb, krok)); }

// The learning memory's word on the continent shown: its flags known and on
// their way, the hovered flag's stage, and Powtórka for it in the box at the
// bottom left. Counted again when the continent changes or a round was played.
static int liczony = -1;   // the continent counted
static int znane, w_drodze;
static CoCzeka czeka;      // what its round holds

// "Podobne flagi" left of the "menu" button, while the media know
// look-alikes; a click or the key P starts the round.
static const CelDotyku CEL_PODOBNYCH_NAUKI = {714, 20, 196, 30, false};
static bool podobne_sa = false;

static void przycisk_podobnych(bool pod) {
  const CelDotyku &c = CEL_PODOBNYCH_NAUKI;
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, c.x, c.y, c.w, c.h, 0);
  const ALLEGRO_COLOR kolor = pod ? al_map_rgb(255, 255, 0) : al_map_rgb(105, 160, 105);
  al_draw_text(f20, kolor, c.x + c.w / 2, c.y + 3, ALLEGRO_ALIGN_CENTRE, tekst(T_PODOBNE));
}

// Back from a round the screen opened: its gallery again; true when the
// game is to end.
static bool po_rundzie(int k) {
  czekaj_na_puszczenie(0.01);
  mz = 0;
  mb = 0;
  liczony = -1;
  if (!ekran_trwa()) return true;
  znikanie_obrazu();
  pokaz_kontynent(k);
  ukazywanie_obrazu();
  return false;
}

static bool dopiski_nauki() {
  const int k = wyb == 0 ? 6 : wyb;
  if (k != liczony) {
    const std::vector<std::string> flagi(nazwy + 1, nazwy + 1 + ile);
    znane = ile_opanowanych(pamiec, flagi);
    w_drodze = 0;
    for (const std::string &n : flagi) w_drodze += etap(pamiec, n) == ETAP_W_DRODZE;
    czeka = powtorka_na_dzis(k);
    pole_powtorki = czynna(czeka);
    cele_galerii();
    if (podobne_sa) {
      std::vector<CelDotyku> c = cele_dotyku();
      c.push_back(CEL_PODOBNYCH_NAUKI);
      cele_dotyku(c);
    }
    liczony = k;
  }
  if (podobne_sa) {
    if (mz == 0 && !klawiatura && w_celu(CEL_PODOBNYCH_NAUKI, mx, my)) mz = POLE_PODOBNYCH;
    przycisk_podobnych(mz == POLE_PODOBNYCH);
    if (mz == POLE_PODOBNYCH && mb == 1) {
      podobne_flagi();
      return po_rundzie(k);
    }
  }
  char opan_[160];
  std::snprintf(opan_, sizeof opan_, tekst(T_NAUKA_LINIA), znane, ile, w_drodze);
  const std::string opan = opan_;
  al_draw_text(f20, al_map_rgb(151, 151, 151), 350, 66, ALLEGRO_ALIGN_CENTRE, opan.c_str());
  if (1 <= mz && mz <= ile) {
    rysuj_etap(nazwy[mz], 850, 66);
    rysuj_miejsce(k, nazwy[mz]);  // where the hovered flag's country lies
  }
  const bool pod = mz == POLE_POWTORKI;
  const ALLEGRO_COLOR c = !pole_powtorki ? al_map_rgb(150, 150, 150)
                          : pod          ? al_map_rgb(255, 255, 0)
                                         : al_map_rgb(200, 250, 250);
  al_draw_text(f10, c, POWTORKA_NAUKA_X + POWTORKA_NAUKA_W / 2, 706, ALLEGRO_ALIGN_CENTRE,
               napis_powtorki(czeka).c_str());
  if (!pod || mb != 1) return false;
  // The continent's round, then back to its gallery (Escape, or the game
  // asked to end, ends the screen).
  kontynent_powtorki = k;
  powtorka();
  return po_rundzie(k);
}

void nauka() {
  wyb = 1;
  zmenu = GALERIA_NAUKA;
  liczony = -1;
  podobne_sa = sa_podobne();
  odswiez_pamiec();
  ekran_galerii(tekst(T_NAUKA), inny_kontynent, dopiski_nauki);
  pole_powtorki = false;
  powrot_do_menu();
}
