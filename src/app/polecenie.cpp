/*
 * Turns the command line into a Polecenie and carries out what it asks before any window opens:
 * picking the player, loading progress files and writing a report, joining a class, or making one
 * on its server. z_argumentow is called before the player's settings are read and again after, so
 * its messages come in the chosen language. The other functions each take a parsed Polecenie and
 * an error string to fill; failures that stop the program go into that string, and lesser ones are
 * printed or shown as notes while the call still succeeds.
 */
#include "app/polecenie.h"

#include <cctype>
#include <cstdio>

#include "jezyk/jezyk.h"
#include "platform/platforma_pliki.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "storage/eksport.h"
#include "storage/gracze.h"
#include "storage/uwagi.h"
#include "media/zasoby.h"
#include "players/raport.h"
#include "shell/ekrany.h"
#include "sync/klasa.h"
#include "sync/klasa_gry.h"
#include "sync/zaloz.h"
#include "players/karta_klasy.h"
#include "platform/platforma_system.h"

// Only s is lowercased, so k must be given in lowercase: "Raport.CSV" matches ".csv".
static bool konczy_sie(const std::string &s, const std::string &k) {
  if (s.size() < k.size()) return false;
  for (size_t i = 0; i < k.size(); i++)
    if (std::tolower((unsigned char)s[s.size() - k.size() + i]) != k[i]) return false;
  return true;
}

Polecenie z_argumentow(const std::vector<std::string> &a) {
  Polecenie p;
  // Parsing stops at the first error, which is kept in p.blad.
  for (size_t i = 0; i < a.size() && p.blad.empty(); i++) {
    std::string opcja = a[i], wartosc;
    const size_t rowna = opcja.find('=');
    // The "--opt=value" form counts only for arguments starting with "--"; otherwise the value is
    // the next argument.
    const bool z_rowna = opcja.compare(0, 2, "--") == 0 && rowna != std::string::npos;
    if (z_rowna) {
      wartosc = opcja.substr(rowna + 1);
      opcja = opcja.substr(0, rowna);
    }
    std::string wczytaj;
    std::string *cel = opcja == "--gracz" ? &p.gracz : opcja == "--raport" ? &p.raport
                       : opcja == "--wczytaj" ? &wczytaj : opcja == "--jezyk" ? &p.jezyk
                       : opcja == "--do-gracza" ? &p.do_gracza
                       : opcja == "--klasa" ? &p.klasa : opcja == "--kod" ? &p.kod
                       : opcja == "--link-klasy" ? &p.link_klasy
                       : opcja == "--zaloz-klase" ? &p.zaloz_klase : opcja == "--nazwa" ? &p.nazwa
                       : opcja == "--strona" ? &p.strona : nullptr;
    if (!cel) {
      p.blad = tekst(T_CLI_NIEZNANA_OPCJA) + a[i] + tekst(T_CLI_ZNANE);
      break;
    }
    if (!z_rowna) {
      if (i + 1 >= a.size()) {
        p.blad = opcja + tekst(T_CLI_BEZ_WARTOSCI);
        break;
      }
      wartosc = a[++i];
    }
    if (wartosc.empty()) p.blad = opcja + tekst(T_CLI_BEZ_WARTOSCI);
    // The report's type is chosen by its extension, so any other ending is refused here.
    if (cel == &p.raport && !konczy_sie(wartosc, ".csv") && !konczy_sie(wartosc, ".html") && !konczy_sie(wartosc, ".htm"))
      p.blad = "--raport " + wartosc + tekst(T_CLI_RAPORT_TYP);
    // The language is checked only while no earlier error is set for this option, so an empty
    // value reports that it is missing rather than an unknown code.
    if (cel == &p.jezyk && p.blad.empty() && jezyk_z_kodu(wartosc) < 0) p.blad = tekst(T_CLI_NIEZNANY_JEZYK) + wartosc;
    *cel = wartosc;
    if (cel == &p.gracz) p.jest_gracz = true;
    // Files after "--wczytaj" are gathered up to the next "--" argument, but not after
    // "--wczytaj=a.zip": there "b.zip" that follows is read as an option and refused as unknown. A
    // repeated "--wczytaj" adds to the list.
    if (cel == &wczytaj) {
      p.wczytaj.push_back(wartosc);
      // More files, up to the next option.
      while (!z_rowna && i + 1 < a.size() && a[i + 1].compare(0, 2, "--") != 0) p.wczytaj.push_back(a[++i]);
    }
  }
  // These checks look at the whole command: one file for "--do-gracza", "--klasa" and "--kod"
  // together, "--zaloz-klase" and "--nazwa" together, and "--strona" only with "--zaloz-klase".
  if (p.blad.empty() && !p.do_gracza.empty() && p.wczytaj.size() != 1) p.blad = tekst(T_CLI_DO_GRACZA_JEDEN);
  if (p.blad.empty() && p.klasa.empty() != p.kod.empty())
    p.blad = tekst(p.klasa.empty() ? T_CLI_KOD_BEZ_KLASY : T_CLI_KLASA_BEZ_KODU);
  if (p.blad.empty() && (p.zaloz_klase.empty() != p.nazwa.empty() || (!p.strona.empty() && p.zaloz_klase.empty())))
    p.blad = tekst(T_CLI_ZALOZ_BEZ_NAZWY);
  return p;
}

bool gracz_na_start(const Polecenie &p, std::string &blad) {
  const std::string dane = folder_gracza();
  const ListaGraczy l = wczytaj_graczy(dane);
  if (!l.uwaga.empty()) uwaga_graczy(l.uwaga);
  // A file the list could not read also leaves a note, but it does not stop the start.
  if (!l.gracze.empty()) {
    // Files left at the top (a move cut short, a copy that played on
    // without a player) are the first player's.
    std::string uwaga;
    const std::string pierwszy = folder_gracza_w(dane, l.gracze[0].id);
    if (!przygarnij_pliki(dane, pierwszy, uwaga)) uwaga_graczy(uwaga);
  }
  // A player named on the command line plays without being asked; a name not found gives an error
  // listing every known name.
  if (p.jest_gracz) {
    const int i = gracz_o_imieniu(l.gracze, p.gracz);
    if (i < 0) {
      blad = tekst(T_CLI_NIE_MA_GRACZA) + ("\"" + p.gracz + "\"");
      if (l.gracze.empty()) blad += tekst(T_CLI_BRAK_GRACZY);
      else {
        blad += tekst(T_CLI_GRACZE);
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
    ustawienia_gracza();
    kto_gra_na_start = true;
  } else if (l.gracze.size() == 1) {
    graj_jako(l.gracze[0]);
  }
  return true;
}

bool wykonaj_bez_okna(const Polecenie &p, std::string &blad) {
  // Found as the game finds them, or the game's own message and status 1.
  sprawdz_media();
  bool ok = true;
  // Every file is tried even after one fails.
  for (const std::string &plik : p.wczytaj) {
    Wczytanie w;
    std::string uwaga;
    Odmowa powod = ODMOWA_BLAD;
    const bool wczytany = wczytaj_postepy(plik, folder_gracza(), w, uwaga, &powod, p.do_gracza);
    const std::string linia = plik + ": " + o_wczytaniu(wczytany, w, powod, uwaga);
    // Each file said once: what came in now, what did not at the end.
    if (wczytany) std::fprintf(stderr, "trezalia: %s\n", linia.c_str());
    else blad += (ok ? "" : "\ntrezalia: ") + linia;
    ok = ok && wczytany;
  }
  // The report is written only when every file loaded.
  return ok && (p.raport.empty() || zapisz_raport(p.raport, folder_gracza(), blad));
}

bool dolacz_z_polecenia(const Polecenie &p, std::string &blad) {
  const std::string dane = folder_gracza();
  if (!p.klasa.empty() && !dolacz_do_klasy(dane, p.klasa, p.kod, blad)) return false;
  if (!p.link_klasy.empty()) {
    // The link holds the class's address, then optionally a newline and its code. A bad link is
    // only reported, and the class start goes on.
    const size_t n = p.link_klasy.find('\n');
    std::string uwaga;
    if (!dolacz_do_klasy(dane, p.link_klasy.substr(0, n), n == std::string::npos ? "" : p.link_klasy.substr(n + 1), uwaga)) {
      std::fprintf(stderr, "trezalia: the class's link: %s\n", uwaga.c_str());
      pokaz_uwage_o_linku(uwaga);
    }
  }
  klasa_start(dane);
  return true;
}

bool zaloz_z_polecenia(const Polecenie &p, std::string &blad) {
  std::string serwer, login;
  if (!adres_administratora(p.zaloz_klase, serwer, login)) {
    blad = tekst(T_ZALOZ_ZLY_ADRES);
    return false;
  }
  if (baza_klasy(p.nazwa).empty()) {
    blad = tekst(T_ZALOZ_ZLA_NAZWA);
    return false;
  }
  // The password is read only once the address and the name have passed their checks.
  const std::string haslo = czytaj_haslo(std::string(tekst(T_ZALOZ_HASLO)));
  NowaKlasa k;
  if (!zaloz_klase(serwer, login, haslo, p.nazwa, p.strona, k, blad)) return false;
  std::fprintf(stderr, "%s%s\n%s%s\n", tekst(T_KLASA_ZALOZONA), k.adres.c_str(), tekst(T_KLASA_KOD), k.kod.c_str());
  if (!k.link.empty()) std::fprintf(stderr, "%s%s\n", tekst(T_KLASA_LINK), k.link.c_str());
  if (!k.uwaga.empty()) std::fprintf(stderr, "trezalia: %s\n", k.uwaga.c_str());
  // The class is made whatever becomes of its card.
  std::string plik, uwaga;
  if (zapisz_karte_klasy(folder_dokumentow(), p.nazwa, k.kod, k.link, plik, uwaga))
    std::fprintf(stderr, "%s%s\n", tekst(T_KLASA_KARTA), plik.c_str());
  else
    std::fprintf(stderr, "trezalia: %s\n", uwaga.c_str());
  return true;
}
