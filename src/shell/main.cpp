#include "shell/ekrany.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_system.h"
#include "media/zasoby.h"

int main() {
  lap_sygnaly();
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
