#include "shell/ekrany.h"
#include "platform/platforma_system.h"
#include "media/zasoby.h"

int main() {
  ustaw_pamiec();
  lap_sygnaly();
  przygotuj_folder();
  sprawdz_media();
  init();
  menu();
  koniec_programu();
  return 0;
}
