// The words of the players' screens, together.
#pragma once

#include "storage/gracze.h"

// The button labels, in the same order as przycisk_kto_gra numbers them: 0 for "Nowy gracz"
// through 4 for "Postępy".
constexpr const char *KTO_GRA = "Kto gra?";
constexpr const char *NOWY_GRACZ = "Nowy gracz";
constexpr const char *ZMIEN_IMIE = "Zmień imię";
constexpr const char *ZMIEN_GODLO = "Zmień godło";
constexpr const char *USUN = "Usuń";
constexpr const char *POSTEPY = "Postępy";

constexpr const char *KOGO_IMIE = "Kliknij gracza, któremu zmienić imię";
constexpr const char *KOGO_GODLO = "Kliknij gracza, któremu zmienić godło";
constexpr const char *KOGO_USUNAC = "Kliknij gracza do usunięcia";
constexpr const char *ANULUJ = "Anuluj";

constexpr const char *IMIE_NOWEGO = "Imię nowego gracza:";
constexpr const char *NOWE_IMIE = "Nowe imię:";
constexpr const char *ZAPISZ = "Zapisz";
// The hint names the two keys wpisz_imie acts on, Enter to keep the name and Escape to drop it.
constexpr const char *PODPOWIEDZ_PISANIA = "Enter - zapisz,  Esc - anuluj";

constexpr const char *CZY_USUNAC = "Usunąć gracza";  // + " <imię>?"
constexpr const char *TAK = "Tak";
constexpr const char *NIE = "Nie";
constexpr const char *USUNIETY_NA_BOK = "Jego postępy zostaną odłożone, nie skasowane.";

// The limit of 40 is written into the text, so it has to change along with the largest grid
// pole_gracza lays out.
constexpr const char *ZA_DUZO_GRACZY = "Najwyżej 40 graczy.";
constexpr const char *LISTA_USZKODZONA = "Lista graczy jest uszkodzona: zmiany nie zostaną zapisane.";
constexpr const char *NIE_ZAPISANO = "Nie udało się zapisać listy graczy.";

// Why a name was refused, in a child's words.
inline const char *powod_imienia(Imie i) {
  // IMIE_DOBRE, and any value not listed, falls through to "". As with sprawdz in wpisz_imie, an
  // empty reason means the name is accepted.
  switch (i) {
    case IMIE_PUSTE: return "Wpisz imię.";
    // The 20 is part of the message and must match the length check that yields IMIE_ZA_DLUGIE.
    case IMIE_ZA_DLUGIE: return "Imię może mieć najwyżej 20 znaków.";
    case IMIE_ZLE_ZNAKI: return "Tych znaków nie może być w imieniu.";
    case IMIE_ZAJETE: return "Jest już gracz o tym imieniu.";
    case IMIE_DOBRE: break;
  }
  return "";
}
