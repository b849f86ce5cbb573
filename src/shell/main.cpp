#include "shell/ekrany.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_system.h"
#include "media/zasoby.h"
#include "jezyk/jezyk.h"
#include "shell/wspolne.h"
#include "storage/ustawienia.h"
#include "shell/pamiec_gry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// --jezyk pl|uk|en (or --jezyk=...): the language of this game; the code
// given, "" without the option, or exit status 2 with a note for a wrong one.
static std::string jezyk_z_polecenia(int argc, char **argv) {
  std::string kod;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (std::strcmp(a, "--jezyk") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "trezalia: --jezyk needs a language: pl, uk or en\n");
        std::exit(2);
      }
      kod = argv[++i];
    } else if (std::strncmp(a, "--jezyk=", 8) == 0) {
      kod = a + 8;
    } else {
      continue;
    }
    if (jezyk_z_kodu(kod) < 0) {
      std::fprintf(stderr, "trezalia: unknown language '%s' for --jezyk: pl, uk or en\n", kod.c_str());
      std::exit(2);
    }
  }
  return kod;
}

int main(int argc, char **argv) {
  const std::string kod = jezyk_z_polecenia(argc, argv);
  lap_sygnaly();
  zachowuj_gdy_ukryta(zachowaj_pamiec);
  przygotuj_folder();
  przycisz_biblioteki_dzwieku();
  // The media are checked while the window opens; init takes the result
  // before it loads any of them.
  zacznij_sprawdzanie_mediow();
  ustaw_jezyk(wybierz_jezyk(kod, wczytaj_jezyk(), jezyki_systemu()));
  init();
  menu();
  koniec_programu();
  return 0;
}
