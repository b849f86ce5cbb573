#include <cstdio>

#include "app/menu.h"
#include "shell/ekrany.h"
#include "app/polecenie.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_pliki.h"
#include "platform/platforma_system.h"
#include "media/zasoby.h"
#include "jezyk/jezyk.h"
#include "shell/wspolne.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "sync/klasa_gry.h"

int main(int argc, char **argv) {
  lap_sygnaly();
  Polecenie p = z_argumentow(argumenty(argc, argv));
  // The language chosen first for the computer: a message at the start and
  // the report's page speak it; the options read again to say what is
  // wrong with them in it.
  jezyk_polecenia = p.jezyk;
  ustawienia_gracza();
  p = z_argumentow(argumenty(argc, argv));
  // Paths as the player meant them, before the working folder may change.
  p.raport = sciezka_uzytkownika(p.raport);
  for (std::string &plik : p.wczytaj) plik = sciezka_uzytkownika(plik);
  zachowuj_gdy_ukryta(zachowaj_pamiec);
  przygotuj_folder();
  std::string blad = p.blad;
  // A class made on its server, no window.
  if (blad.empty() && !p.zaloz_klase.empty()) {
    if (!zaloz_z_polecenia(p, blad)) {
      std::fprintf(stderr, "trezalia: %s\n", blad.c_str());
      pokaz_blad(blad);
      return 1;
    }
    return 0;
  }
  // Progress loaded and a report written without a window: for teachers
  // who script.
  if (blad.empty() && (!p.raport.empty() || !p.wczytaj.empty())) {
    if (!wykonaj_bez_okna(p, blad)) {
      std::fprintf(stderr, "trezalia: %s\n", blad.c_str());
      pokaz_blad(blad);
      return 1;
    }
    return 0;
  }
  // A class joined: its players come first, before who plays is asked.
  if (blad.empty()) dolacz_z_polecenia(p, blad);
  if (blad.empty()) gracz_na_start(p, blad);
  if (!blad.empty()) {
    std::fprintf(stderr, "trezalia: %s\n", blad.c_str());
    pokaz_blad(blad);
    return 2;
  }
  przycisz_biblioteki_dzwieku();
  // The media are checked while the window opens; init takes the result
  // before it loads any of them.
  zacznij_sprawdzanie_mediow();
  init();
  menu();
  zachowaj_pamiec();
  klasa_koniec();
  koniec_programu();
  return 0;
}
