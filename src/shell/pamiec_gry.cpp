#include "shell/pamiec_gry.h"

#include "platform/platforma_pliki.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "storage/pamiec.h"
#include "storage/historia_wynikow.h"
#include "storage/uwagi.h"
#include "sync/klasa_gry.h"

#include <ctime>

Pamiec pamiec;
std::vector<Odpowiedz> niezapisane;
Gracz gracz;

// No player plays while the list cannot be read: the files go apart, and
// stay there for the run, mended list or not, until a player is chosen.
static bool osobno = false;
// The player whose first answer of this turn was noted in the list.
static std::string zagral_juz;

std::string folder_plikow() {
  const std::string dane = folder_gracza();
  if (dane.empty()) return dane;
  if (gracz.id.empty() && !osobno) {
    const ListaGraczy l = wczytaj_graczy(dane);
    if (!l.gracze.empty()) gracz = l.gracze[0];
    else osobno = l.nieczytelna;
  }
  if (gracz.id.empty() && osobno) return dane + "/" + FOLDER_BEZ_LISTY;
  return folder_gracza_w(dane, gracz.id);
}

void graj_jako(const Gracz &g) {
  zachowaj_pamiec();
  osobno = false;
  gracz = g;
  pamiec.clear();
  niezapisane.clear();
  for (auto &p : pomylone) p.clear();
  odswiez_pamiec();
  zagral_juz.clear();
  ustawienia_gracza();
}

void odswiez_pamiec() {
  const std::string folder = folder_plikow();
  std::string uwaga = brak_folderu_gracza();
  // On a problem, or with no file, this run's memory stays as it is.
  if (folder.empty() || !wczytaj_ponownie(folder, pamiec, niezapisane, uwaga)) uwaga_pamieci(uwaga);
}

void zapamietaj(const std::string &nazwa, bool dobrze, const std::string &wybrana) {
  if (nazwa.empty()) return;
  Odpowiedz o;
  o.nazwa = nazwa;
  o.dobrze = dobrze;
  o.dzien = dzisiaj();
  o.wybrana = dobrze ? "" : wybrana;
  // A device of a class notes the moment, which decides between devices.
  if (!urzadzenie_klasy().empty()) {
    o.chwila = (int64_t)std::time(nullptr);
    o.urzadzenie = urzadzenie_klasy();
  }
  zapisz_odpowiedz(pamiec, o);
  niezapisane.push_back(o);
  // "Ostatnio" is when the player last answered, not when chosen.
  std::string uwaga;
  if (!gracz.id.empty() && zagral_juz != gracz.id) {
    zagral_juz = gracz.id;
    if (zagral(folder_gracza(), gracz.id, teraz(), uwaga) == ZMIANA_BLAD) uwaga_graczy(uwaga);
  }
}

// The answers waiting saved, and what the player should know of the rewrite
// (lines kept, flags merged) told; false with the note when they still wait.
static bool zachowaj(std::string &uwaga) {
  if (niezapisane.empty()) return true;
  Pamiec zapisana = pamiec;
  if (!zapisz_pamiec(folder_plikow(), zapisana, niezapisane, uwaga)) return false;
  pamiec = zapisana;
  wiesci_pamieci(uwaga);
  klasa_po_odpowiedzi();
  return true;
}

void zachowaj_odpowiedz() {
  std::string uwaga;
  zachowaj(uwaga);
}

void zachowaj_pamiec() {
  std::string uwaga;
  if (!zachowaj(uwaga)) uwaga_pamieci(uwaga);
}
