#include "shell/ekrany.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_system.h"
#include "media/zasoby.h"
#include "shell/pamiec_gry.h"

int main() {
  lap_sygnaly();
  zachowuj_gdy_ukryta(zachowaj_pamiec);
  przygotuj_folder();
  przycisz_biblioteki_dzwieku();
  // The media are checked while the window opens; init takes the result
  // before it loads any of them.
  zacznij_sprawdzanie_mediow();
  init();
  menu();
  koniec_programu();
  return 0;
}
