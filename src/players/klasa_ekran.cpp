// "Dołącz do klasy" and "Opuść klasę" on "Kto gra?": the class's address and
// code typed in the screen's name field, the same join as --klasa/--kod.
#include "jezyk/jezyk.h"
#include "platform/platforma_pliki.h"
#include "players/kto_gra.h"
#include "shell/ekrany.h"
#include "shell/wspolne.h"
#include "sync/klasa.h"
#include "sync/klasa_gry.h"

std::string sprawdz_adres_klasy(const std::string &adres) { return adres_klasy_dobry(adres) ? "" : tekst(T_ZLY_ADRES_KLASY); }

std::string sprawdz_kod_klasy(const std::string &kod) { return kod_klasy_dobry(kod) ? "" : tekst(T_ZLY_KOD_KLASY); }

// An address's length at most (adres_klasy takes no more).
static const int NAJDLUZSZY_ADRES = 500;

static void dolacz(std::string &komunikat) {
  std::string adres, kod, uwaga;
  if (!wpisz_imie(tekst(T_ADRES_KLASY), adres, sprawdz_adres_klasy, NAJDLUZSZY_ADRES) || !ekran_trwa()) return;
  if (!wpisz_imie(tekst(T_KOD_KLASY), kod, sprawdz_kod_klasy, NAJDLUZSZY_KOD) || !ekran_trwa()) return;
  if (!dolacz_do_klasy(folder_gracza(), adres, kod, uwaga)) {
    komunikat = tekst(T_NIE_DOLACZONO) + uwaga;
    return;
  }
  klasa_start(folder_gracza());
  komunikat = tekst(T_DOLACZONO);
}

static void opusc(std::string &komunikat) {
  Klasa k;
  wczytaj_klase(folder_gracza(), k);
  if (zapytaj(tekst(T_CZY_OPUSCIC), k.adres + "\n" + tekst(T_OPUSC_OPIS), {tekst(T_TAK), tekst(T_NIE)}) != 0) return;
  // The sync stopped first: no pass writes into the class's folder after it goes.
  klasa_stop();
  std::string uwaga;
  komunikat = opusc_klase(folder_gracza(), uwaga) ? tekst(T_OPUSZCZONO) : tekst(T_NIE_UDALO_SIE) + uwaga;
}

void przycisk_klasy(std::string &komunikat) {
  komunikat.clear();
  if (klasa_znak().stan == KLASA_BRAK) dolacz(komunikat);
  else opusc(komunikat);
}
