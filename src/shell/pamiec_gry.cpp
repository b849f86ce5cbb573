#include "shell/pamiec_gry.h"

#include "platform/platforma_pliki.h"
#include "shell/stan.h"
#include "storage/pamiec.h"
#include "storage/uwagi.h"

void odswiez_pamiec() {
  const std::string folder = folder_gracza();
  std::string uwaga = brak_folderu_gracza();
  // On a problem, or with no file, this run's memory stays as it is.
  if (folder.empty() || !wczytaj_ponownie(folder, pamiec, niezapisane, uwaga)) uwaga_pamieci(uwaga);
}

void zapamietaj(const std::string &nazwa, bool dobrze) {
  if (nazwa.empty()) return;
  const Odpowiedz o{nazwa, dobrze, dzisiaj()};
  zapisz_odpowiedz(pamiec, o);
  niezapisane.push_back(o);
}

void zachowaj_pamiec() {
  if (niezapisane.empty()) return;
  std::string uwaga;
  Pamiec zapisana = pamiec;
  if (zapisz_pamiec(folder_gracza(), zapisana, niezapisane, uwaga)) {
    pamiec = zapisana;
    wiesci_pamieci(uwaga);
  } else {
    uwaga_pamieci(uwaga);
  }
}
