// The learning screen: one continent's gallery at a time, names on hover,
// the large flag on a right click, the next continent on a click on the globe.
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "shell/stan.h"
#include "shell/wspolne.h"
#include "gallery/galeria.h"

#include <allegro5/allegro_font.h>
#include <string>
#include <vector>

#include "practice/powtorka.h"
#include "storage/pamiec.h"

// After a click on the globe (krok 1) or a key: the next or the previous
// continent, after the sixth the first.
static void inny_kontynent(int krok) {
  wyb = kontynent_obok(wyb, krok);
  szykowanie_danych_rys();
  if (wyb > 5) wyb = 0;
}

// The learning memory's word on the continent shown: its flags known, and
// Powtórka for it in the empty box at the bottom left. Counted again when
// the continent changes or a round was played.
static int liczony = -1;       // the continent counted
static int znane, zalegle;     // its flags known, due today
static bool czynna;            // its round has flags (due or new)

static bool na_przycisku(int px, int py) { return 36 < px && px < 156 && 699 < py && py < 735; }

static bool dopiski_nauki() {
  const int k = wyb == 0 ? 6 : wyb;
  if (k != liczony) {
    znane = ile_opanowanych(pamiec, std::vector<std::string>(nazwy + 1, nazwy + 1 + ile));
    zalegle = powtorka_na_dzis(k, czynna);
    liczony = k;
  }
  const std::string opan = "opanowane " + std::to_string(znane) + " / " + std::to_string(ile);
  al_draw_text(f20, al_map_rgb(151, 151, 151), 350, 66, ALLEGRO_ALIGN_CENTRE, opan.c_str());
  const bool pod = czynna && !klawiatura && na_przycisku(mx, my);
  const std::string napis = czynna ? "Powtórka (" + std::to_string(zalegle) + ")" : "Powtórka";
  const ALLEGRO_COLOR c = !czynna ? al_map_rgb(110, 110, 110) : pod ? al_map_rgb(255, 255, 0) : al_map_rgb(200, 250, 250);
  al_draw_text(f10, c, 96, 706, ALLEGRO_ALIGN_CENTRE, napis.c_str());
  if (!pod || mb != 1) return false;
  kontynent_powtorki = k;
  powtorka();
  liczony = -1;
  return true;
}

void nauka() {
  wyb = 1;
  zmenu = GALERIA_NAUKA;
  liczony = -1;
  odswiez_pamiec();
  ekran_galerii("NAUKA", inny_kontynent, dopiski_nauki);
  powrot_do_menu();
}
