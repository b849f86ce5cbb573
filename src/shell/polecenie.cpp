/*
 * Turns the command-line words into a Polecenie and carries it out. z_argumentow parses the
 * options and keeps the first problem in blad. gracz_na_start reads the players list, hands stray
 * top-level files to the first player, and either picks who plays or asks for "Kto gra?".
 * wykonaj_bez_okna imports and writes a report with no window, and dolacz_z_polecenia joins a
 * class before calling klasa_start on the data folder.
 */
#include "shell/polecenie.h"

#include <cctype>

#include "jezyk/jezyk.h"
#include "platform/platforma_pliki.h"
#include "shell/pamiec_gry.h"
#include "shell/stan.h"
#include "shell/wspolne.h"
#include "storage/eksport.h"
#include "storage/gracze.h"
#include "storage/uwagi.h"
#include "shell/ekrany.h"
#include "sync/klasa.h"
#include "sync/klasa_gry.h"

// Only s is lowered, so k must be given in lower case: "MAP.CSV" ends with ".csv", but nothing
// ends with ".CSV".
static bool konczy_sie(const std::string &s, const std::string &k) {
  if (s.size() < k.size()) return false;
  for (size_t i = 0; i < k.size(); i++)
    if (std::tolower((unsigned char)s[s.size() - k.size() + i]) != k[i]) return false;
  return true;
}

Polecenie z_argumentow(const std::vector<std::string> &a) {
  Polecenie p;
  // The loop stops after the first word that sets blad, so only the first problem is reported.
  for (size_t i = 0; i < a.size() && p.blad.empty(); i++) {
    std::string opcja = a[i], wartosc;
    const size_t rowna = opcja.find('=');
    // Only a word starting with "--" splits at the first "=": "--raport=a.csv" gives option
    // "--raport" and value "a.csv", and "--raport=" gives an empty value, caught below.
    const bool z_rowna = opcja.compare(0, 2, "--") == 0 && rowna != std::string::npos;
    if (z_rowna) {
      wartosc = opcja.substr(rowna + 1);
      opcja = opcja.substr(0, rowna);
    }
    // Each option maps to the field it fills; a repeated option overwrites the earlier value.
    std::string *cel = opcja == "--gracz" ? &p.gracz : opcja == "--raport" ? &p.raport
                       : opcja == "--wczytaj" ? &p.wczytaj : opcja == "--jezyk" ? &p.jezyk
                       : opcja == "--klasa" ? &p.klasa : opcja == "--kod" ? &p.kod : nullptr;
    if (!cel) {
      p.blad = "unknown option: " + a[i] +
               " (known: --gracz NAME, --raport FILE.csv|FILE.html, --wczytaj FILE, --jezyk pl|uk|en, --klasa URL --kod KOD)";
      break;
    }
    // Without "=" the next word is taken as the value whatever it is, even another option.
    if (!z_rowna) {
      if (i + 1 >= a.size()) {
        p.blad = opcja + " needs a value";
        break;
      }
      wartosc = a[++i];
    }
    if (wartosc.empty()) p.blad = opcja + " needs a value";
    if (cel == &p.raport && !konczy_sie(wartosc, ".csv") && !konczy_sie(wartosc, ".html") && !konczy_sie(wartosc, ".htm"))
      p.blad = "--raport " + wartosc + ": the report is written as .csv or .html";
    // The language is checked only when no message is set yet, so an empty --jezyk keeps its
    // "needs a value" note.
    if (cel == &p.jezyk && p.blad.empty() && jezyk_z_kodu(wartosc) < 0)
      p.blad = "unknown language '" + wartosc + "' for --jezyk: pl, uk or en";
    *cel = wartosc;
    if (cel == &p.gracz) p.jest_gracz = true;
  }
  // --klasa and --kod must come together: exactly one of them empty is an error.
  if (p.blad.empty() && p.klasa.empty() != p.kod.empty())
    p.blad = p.klasa.empty() ? "--kod needs --klasa URL" : "--klasa needs --kod KOD";
  return p;
}

bool gracz_na_start(const Polecenie &p, std::string &blad) {
  const std::string dane = folder_gracza();
  const ListaGraczy l = wczytaj_graczy(dane);
  if (!l.uwaga.empty()) uwaga_graczy(l.uwaga);
  if (!l.gracze.empty()) {
    // Files left at the top (a move cut short, a copy that played on
    // without a player) are the first player's.
    std::string uwaga;
    const std::string pierwszy = folder_gracza_w(dane, l.gracze[0].id);
    if (!przygarnij_pliki(dane, pierwszy, uwaga)) uwaga_graczy(uwaga);
  }
  // --gracz takes precedence over the list's own choice; an unknown name fails and lists every
  // player's name.
  if (p.jest_gracz) {
    const int i = gracz_o_imieniu(l.gracze, p.gracz);
    if (i < 0) {
      blad = "no player named \"" + p.gracz + "\"";
      if (l.gracze.empty()) blad += " (there are no players yet)";
      else {
        blad += "; the players:";
        for (const Gracz &g : l.gracze) blad += " \"" + g.imie + "\"";
      }
      return false;
    }
    graj_jako(l.gracze[i]);
  } else if (l.nieczytelna) {
    // Said on "Kto gra?" at once; no player of it plays.
    kto_gra_na_start = true;
  } else if (l.gracze.size() >= 2) {
    // "Kto gra?" opens in the language of the player lit.
    gracz = l.gracze[ostatni_gracz(l.gracze)];
    // Unlike graj_jako, this reads no memory; it only sets the language and the Polish names'
    // choice for the player set just above.
    ustawienia_gracza();
    kto_gra_na_start = true;
  } else if (l.gracze.size() == 1) {
    graj_jako(l.gracze[0]);
  }
  return true;
}

bool wykonaj_bez_okna(const Polecenie &p, std::string &blad) {
  std::string kto;
  // The import runs before the report, and a failed import returns before any report is written.
  if (!p.wczytaj.empty() && !wczytaj_postepy(p.wczytaj, folder_gracza(), kto, blad)) return false;
  // With neither option given this succeeds without doing anything.
  return p.raport.empty() || zapisz_raport(p.raport, folder_gracza(), blad);
}

bool dolacz_z_polecenia(const Polecenie &p, std::string &blad) {
  const std::string dane = folder_gracza();
  // klasa_start also runs without --klasa, but not after a failed join.
  if (!p.klasa.empty() && !dolacz_do_klasy(dane, p.klasa, p.kod, blad)) return false;
  klasa_start(dane);
  return true;
}
