// One device of a class driven from the command line, for the sync tests:
//   urzadzenie dolacz DANE ADRES KOD | gracz DANE IMIE
//   | odpowiedz DANE IMIE FLAGA 1|0 CHWILA | wynik DANE IMIE LINIA
//   | sync DANE | karta DANE IMIE FLAGA | wyniki DANE IMIE | gracze DANE | czeka DANE
//   | zmien DANE IMIE NOWE_IMIE GODLO ("-" none) | godlo DANE IMIE
// Prints what it is asked for on standard output; notes go to standard error.
#include <cstdio>
#include <string>
#include <vector>

#include "storage/gracze.h"
#include "storage/historia_wynikow.h"
#include "storage/pamiec.h"
#include "sync/klasa.h"

// Each failure prints one note to standard error and makes the exit status 1.
static int blad(const std::string &s) {
  std::fprintf(stderr, "urzadzenie: %s\n", s.c_str());
  return 1;
}

// The player is looked up by name in the data folder's list; on false, folder is left untouched.
static bool folder_gracza_o(const std::string &dane, const std::string &imie, std::string &folder) {
  const ListaGraczy l = wczytaj_graczy(dane);
  const int i = gracz_o_imieniu(l.gracze, imie);
  if (i < 0) return false;
  folder = folder_gracza_w(dane, l.gracze[i].id);
  return true;
}

int main(int argc, char **argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  // Every command needs at least its name and the data folder; each one then checks its own
  // argument count.
  if (a.size() < 2) return blad("usage: urzadzenie COMMAND DANE ...");
  const std::string &co = a[0], &dane = a[1];
  std::string uwaga, folder;
  // On failure, dolacz_do_klasy's reason in uwaga becomes the printed note.
  if (co == "dolacz" && a.size() == 4) return dolacz_do_klasy(dane, a[2], a[3], uwaga) ? 0 : blad(uwaga);
  if (co == "gracz" && a.size() == 3) {
    Gracz g;
    g.imie = a[2];
    Imie imie;
    return dodaj_gracza(dane, g, imie, uwaga) == ZMIANA_ZROBIONA ? 0 : blad("player not added " + uwaga);
  }
  if (co == "sync" && a.size() == 2) {
    const Przebieg p = synchronizuj(dane);
    // The names are indexed by the pass's state value. "sync" exits 0 whatever the state, and the
    // byte counts always go to standard error.
    static const char *stany[] = {"brak", "zsynchronizowana", "czeka", "bez-polaczenia", "zly-kod"};
    std::printf("%s %d\n", stany[p.stan], p.czeka);
    if (!p.uwaga.empty()) std::fprintf(stderr, "urzadzenie: %s\n", p.uwaga.c_str());
    std::fprintf(stderr, "urzadzenie: sent %zu bytes, received %zu\n", p.wyslane, p.odebrane);
    return 0;
  }
  if (co == "czeka" && a.size() == 2) {
    std::printf("%d\n", czekajace(dane));
    return 0;
  }
  if (co == "gracze" && a.size() == 2) {
    for (const Gracz &g : wczytaj_graczy(dane).gracze) std::printf("%s\n", g.imie.c_str());
    return 0;
  }
  // Every command below this line names a player, and that player must exist.
  if (a.size() < 3 || !folder_gracza_o(dane, a[2], folder)) return blad("no such player");
  // The list is read again to reach the player's own record.
  const ListaGraczy lista = wczytaj_graczy(dane);
  const Gracz &ten = lista.gracze[gracz_o_imieniu(lista.gracze, a[2])];
  if (co == "zmien" && a.size() == 5) {
    Gracz g = ten;
    g.imie = a[3];
    g.godlo = a[4] == "-" ? "" : a[4];
    Imie imie;
    return zmien_gracza(dane, g, imie, uwaga) == ZMIANA_ZROBIONA ? 0 : blad("player not changed " + uwaga);
  }
  if (co == "godlo" && a.size() == 3) {
    std::printf("%s\n", ten.godlo.empty() ? "-" : ten.godlo.c_str());
    return 0;
  }
  if (co == "odpowiedz" && a.size() == 6) {
    Klasa k;
    wczytaj_klase(dane, k);
    Odpowiedz o;
    o.nazwa = a[3];
    o.dobrze = a[4] == "1";
    // CHWILA is in seconds, and the day counts whole days of it: 90000 gives day 1.
    o.chwila = std::stoll(a[5]);
    o.dzien = (int)(o.chwila / 86400);
    o.urzadzenie = k.urzadzenie;
    Pamiec p;
    if (!wczytaj_pamiec(folder, p, uwaga)) return blad(uwaga);
    // The answer is put into the memory first; the memory is then saved with that answer as the
    // only new one.
    zapisz_odpowiedz(p, o);
    std::vector<Odpowiedz> nowe{o};
    return zapisz_pamiec(folder, p, nowe, uwaga) ? 0 : blad(uwaga);
  }
  // A newline is added to the line before it is appended to the player's results.
  if (co == "wynik" && a.size() == 4) return dopisz_wynik(folder, a[3] + "\n", uwaga) ? 0 : blad(uwaga);
  if (co == "karta" && a.size() == 4) {
    Pamiec p;
    if (!wczytaj_pamiec(folder, p, uwaga)) return blad(uwaga);
    auto it = p.find(a[3]);
    // Nothing is printed when the player has no card for that flag.
    if (it != p.end()) std::printf("%s", linia_karty(it->first, it->second).c_str());
    return 0;
  }
  if (co == "wyniki" && a.size() == 3) {
    std::vector<Wynik> w;
    if (!wczytaj_wyniki(folder + "/" + PLIK_WYNIKOW, w, uwaga)) return blad(uwaga);
    // Only the number of results read from the player's results file is printed.
    std::printf("%zu\n", w.size());
    return 0;
  }
  return blad("unknown command " + co);
}
