#include "ekrany.h"
#include "platforma_system.h"
#include "zasoby.h"

int main() {
  ustaw_pamiec();
  sprawdz_media();
  init();
  menu();
  return 0;
}
