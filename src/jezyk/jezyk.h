// The game's languages: every text it draws for the player, a table a
// language (teksty_pl.h, teksty_uk.h, teksty_en.h), the language in use
// and how it is chosen.
#pragma once

#include <string>

enum Jezyk { PL = 0, UK = 1, EN = 2, ILE_JEZYKOW = 3 };

// The keys of the texts; every table holds each once.
enum Tekst {
  T_TEST, T_QUIZ, T_NAUKA, T_INFO, T_WYJSCIE, T_MENU, T_F11_PELNY, T_F11_OKNO,
  T_EUROPA, T_AZJA, T_AMERYKA_PN, T_AMERYKA_PD, T_AFRYKA, T_OCEANIA,
  T_PYTANIE, T_WSKAZNIK, T_OCENA_QUIZU,
  T_Q_OCENA_0, T_Q_OCENA_1, T_Q_OCENA_2, T_Q_OCENA_3, T_Q_OCENA_4, T_Q_OCENA_5,
  T_ETAP, T_WYNIK_TESTU, T_PODPOWIEDZ_PPM, T_PODPOWIEDZ_LPM, T_PODPOWIEDZ_PALEC, T_PODPOWIEDZ_DOTKNIJ,
  T_WYNIKI_TESTU, T_ODPOWIEDZI, T_DOBRE, T_ZLE, T_DOBRYCH, T_OCENA,
  T_T_OCENA_0, T_T_OCENA_1, T_T_OCENA_2, T_T_OCENA_3, T_T_OCENA_4, T_T_OCENA_5, T_T_OCENA_6,
  T_NAJLEPSZY, T_POPRZEDNI, T_POMYLKI, T_BEZ_POMYLEK,
  T_POWTORKA, T_POWTORKA_TYTUL, T_WROCI, T_DZIS, T_OD_RAZU, T_POPRAWIONE, T_KROK_DALEJ,
  T_OPANOWANE, T_W_DRODZE, T_WROC_JUTRO,
  T_FLAGA_1, T_FLAGA_KILKA, T_FLAGA_WIELE, T_NOWA_1, T_NOWA_KILKA, T_NOWA_WIELE, T_JUTRO, T_ZA_DNI,
  T_POCHWALA_0, T_POCHWALA_1, T_POCHWALA_2, T_POCHWALA_3,
  T_ETAP_NOWA, T_ETAP_W_DRODZE, T_ETAP_OPANOWANA, T_NAUKA_LINIA,
  T_INFO_1, T_INFO_2, T_INFO_3, T_INFO_4, T_INFO_5, T_INFO_6, T_INFO_TEST, T_INFO_QUIZ, T_INFO_NAUKA,
  T_INFO_POWTORKA, T_INFO_OPANOWANA, T_INFO_ALLEGRO, T_INFO_ZRODLA, T_INFO_ZESPOL,
  T_KLAWISZE_1, T_KLAWISZE_2, T_KLAWISZE_3, T_KLAWISZE_4, T_INFO_TYTUL, T_POMYLKI_TYTUL,
  // "Kto gra?": its buttons and questions, the name panel and the removal question.
  T_KTO_GRA, T_NOWY_GRACZ, T_ZMIEN_IMIE, T_ZMIEN_GODLO, T_USUN, T_POSTEPY, T_KOGO_IMIE, T_KOGO_GODLO,
  T_KOGO_USUNAC, T_ANULUJ, T_IMIE_NOWEGO, T_NOWE_IMIE, T_ZAPISZ, T_PODPOWIEDZ_PISANIA, T_CZY_USUNAC, T_TAK,
  T_NIE, T_USUNIETY_NA_BOK,
  // "Kto gra?": why a change of the list was refused.
  T_ZA_DUZO_GRACZY, T_LISTA_USZKODZONA, T_NIE_ZAPISANO, T_IMIE_PUSTE, T_IMIE_ZA_DLUGIE, T_IMIE_ZLE_ZNAKI,
  T_IMIE_ZAJETE,
  // "Postępy": the table's columns, its buttons, a player's page, the files saved.
  T_KOL_GRACZ, T_KOL_AM_PN, T_KOL_AM_PD, T_KOL_OCEANIA, T_KOL_OSTATNIO, T_KOL_QUIZ, T_KOL_TEST, T_KOL_DZIS,
  T_LEGENDA_POSTEPOW, T_STRONA, T_ZAPISZ_RAPORT, T_MYLONE_FLAGI, T_BRANE_ZA_INNE, T_BEZ_POMYLKI,
  T_ZAPISZ_POSTEPY, T_NIE_UDALO_SIE, T_NIE_UDALO_SIE_RAPORTU, T_BRAK_FOLDERU, T_POBRANY_PLIK, T_ZAPISANO,
  T_CSV_I_HTML,
  // The emblem picker.
  T_KLIKNIJ_GODLO,
  // "Postępy": a progress file loaded, or why not.
  T_WCZYTAJ_POSTEPY, T_WCZYTANO_POSTEPY, T_NIE_WCZYTANO_USZKODZONY, T_NIE_WCZYTANO_NOWSZY, T_NIE_WCZYTANO_OBCY,
  T_NIE_WCZYTANO_ZA_DUZO, T_NIE_UDALO_SIE_WCZYTAC, T_JAK_WCZYTAC,
  // The command line's messages.
  T_CLI_NIEZNANA_OPCJA, T_CLI_ZNANE, T_CLI_BEZ_WARTOSCI, T_CLI_RAPORT_TYP, T_CLI_NIEZNANY_JEZYK,
  T_CLI_NIE_MA_GRACZA, T_CLI_BRAK_GRACZY, T_CLI_GRACZE, T_CLI_DO_GRACZA_JEDEN, T_CLI_JEST_GRACZ,
  T_CLI_JEST_GRACZ_JAK, T_CLI_NOWY_GRACZ, T_CLI_FLAGI, T_CLI_WYNIKI,
  // "Postępy": a load refused, a player not read, every player saved, a player joined.
  T_NIE_WCZYTANO_ZA_DUZY, T_NIECZYTELNY, T_ZAPISZ_WSZYSTKICH, T_ZAPISANO_PLIKOW, T_DOLACZYC_DO,
  T_DOLACZYC_OPIS, T_NIE_WCZYTANO,
  // The information page's switch of the Polish names; the report; the emblem picker's title.
  T_NAZWY_PO_POLSKU, T_RAPORT_TYTUL, T_RAPORT_OPIS, T_RAZEM, T_NAJLEPSZY_QUIZ, T_NAJLEPSZY_TEST, T_DO_POWTORKI_DZIS,
  T_RAPORT_CSV, T_NIE_POBRANO, T_WYBIERZ_GODLO,
  // "Podobne flagi".
  T_PODOBNE, T_PODOBNE_TYTUL, T_KTORY_TO,
  // The class's sign on the menu and "Kto gra?" (a device that joined a class).
  T_KLASA_ZSYNCHRONIZOWANA, T_KLASA_CZEKA, T_KLASA_BEZ_POLACZENIA, T_KLASA_ZLY_KOD,
  T_CLI_KOD_BEZ_KLASY, T_CLI_KLASA_BEZ_KODU,
  // Making a class (--zaloz-klase) and its printed card.
  T_ZALOZ_BRAK_SERWERA, T_ZALOZ_NIE_COUCHDB, T_ZALOZ_ZLE_HASLO, T_ZALOZ_NIE_ADMIN, T_ZALOZ_ZLA_NAZWA, T_ZALOZ_ZAJETA, T_ZALOZ_NIE_UDALO, T_ZALOZ_BEZ_CORS, T_ZALOZ_NIE_MA_KLASY, T_ZALOZ_NIE_TU,
  T_ZALOZ_HASLO, T_ZALOZ_ZLY_ADRES, T_CLI_ZALOZ_BEZ_NAZWY, T_KLASA_ZALOZONA, T_KLASA_KOD, T_KLASA_LINK, T_KLASA_KARTA, T_KARTA_TYTUL, T_KARTA_JAK, T_KARTA_KOD,
  // The browser's page around the game (tools/web/strona.py puts them in it) and
  // Windows' start-up message.
  T_WWW_OBROC, T_WWW_WCZYTYWANIE, T_WWW_BEZ_JS, T_WWW_DO_ZOBACZENIA, T_WWW_JESZCZE_RAZ, T_WWW_BLAD_GRY,
  T_WWW_BEZ_WEBGL, T_WWW_CO_ZROBIC, T_WWW_RADA_1, T_WWW_RADA_2, T_WWW_RADA_3, T_WWW_ZAINSTALUJ,
  T_WWW_BEZ_ZAPISU, T_WWW_NIE_WSZYSTKO, T_WWW_GRAJ_TUTAJ, T_WWW_CZEKAM, T_WWW_INNA_KARTA, T_WWW_PRZENIESIONA,
  T_WWW_IMIE_GRACZA, T_WWW_ZLY_LINK_KLASY, T_NIE_STARTUJE,
  // Players: a list that cannot be read, a removed player brought back; Postępy's columns explained.
  T_LISTA_NIECZYTELNA, T_PRZYWROC, T_KOGO_PRZYWROCIC, T_NIKT_USUNIETY, T_OPANOWANE_W_DRODZE, T_LEGENDA_POSTEPOW_2, T_LEGENDA_POSTEPOW_3,
  // A progress file for a player of its name: what it holds, and its third answer.
  T_W_PLIKU, T_DOLACZ,
  // "Kto gra?": joining a class and leaving it.
  T_DOLACZ_DO_KLASY, T_OPUSC_KLASE, T_ADRES_KLASY, T_KOD_KLASY, T_ZLY_ADRES_KLASY, T_ZLY_KOD_KLASY, T_NIE_DOLACZONO,
  T_DOLACZONO, T_CZY_OPUSCIC, T_OPUSC_OPIS, T_OPUSZCZONO,
  ILE_TEKSTOW
};

struct WpisTekstu {
  Tekst klucz;
  const char *tekst;
};

// The language in use; Polish until chosen.
extern Jezyk jezyk;

// A text in the language in use, or in another one.
const char *tekst(Tekst t);
const char *tekst(Tekst t, Jezyk j);

// A table's entries and count, for the checks.
const WpisTekstu *tabela(Jezyk j, int &ile);

// "pl", "uk", "en" and back; -1 for any other code.
const char *kod_jezyka(Jezyk j);
int jezyk_z_kodu(const std::string &kod);

// The language a system's setting asks for: a list of tags in order of
// preference, separated by colons, commas or spaces ("uk_UA.UTF-8",
// "en-GB,pl", LANGUAGE's "uk:en"); the first of ours wins, else Polish.
Jezyk jezyk_z_ustawien(const std::string &lista);

// The language a game plays in, chosen at the start and again when another
// player plays: the command line's code, else the one the player kept, else
// the one the computer kept, else the system's (jezyk_z_ustawien); codes not
// ours count as none, and so does "" (no player, nothing kept).
Jezyk wybierz_jezyk(const std::string &z_polecenia, const std::string &gracza, const std::string &komputera,
                    const std::string &systemu);

// Whether the countries' Polish names show under the names of the language
// in use (never in Polish itself): on or off as the player kept it ("tak",
// "nie"), else as the computer kept it, else off.
extern bool nazwy_polskie;
bool wybierz_nazwy_polskie(const std::string &gracza, const std::string &komputera);

// The word for n things in the language in use: one, a few (2-4 in Polish
// and Ukrainian), many.
const char *odmiana_jezyka(int n, Tekst jeden, Tekst kilka, Tekst wiele);

// A table text with %d filled in.
std::string tekst_z_liczba(Tekst t, int n);
