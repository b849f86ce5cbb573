#include "storage/ustawienia.h"

#include <initializer_list>

#include "platform/platforma_pliki.h"
#include "storage/gracze.h"
#include "storage/uwagi.h"
#include "storage/zapis.h"

// The folder of the player's settings, "" when there is no data folder.
static std::string folder_ustawien(const std::string &id) {
  const std::string dane = folder_gracza();
  return dane.empty() ? dane : folder_gracza_w(dane, id);
}

// A setting's one word, when it is one of `dozwolone`; else "". A Windows
// editor's byte order mark and CR LF are read as if absent.
static std::string wczytaj_slowo(const std::string &id, const char *nazwa, std::initializer_list<const char *> dozwolone) {
  const std::string folder = folder_ustawien(id);
  if (folder.empty()) return "";
  const int fd = plik_otworz(folder + "/" + nazwa, PLIK_DO_CZYTANIA);
  if (fd < 0) return "";
  std::string s;
  const bool ok = plik_czytaj(fd, 0, 16, s);
  plik_zamknij(fd);
  if (!ok) return "";
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  if (s.size() >= 3 && (unsigned char)s[0] == 0xEF && (unsigned char)s[1] == 0xBB && (unsigned char)s[2] == 0xBF)
    s.erase(0, 3);
  for (const char *d : dozwolone)
    if (s == d) return s;
  return "";
}

// A setting's word written whole by the shared safe writer, under the
// folder's settings lock (two copies of the game take turns).
static void zapisz_slowo(const std::string &id, const char *nazwa, const std::string &slowo) {
  const std::string folder = folder_ustawien(id);
  if (folder.empty()) {
    uwaga_ustawien(brak_folderu_gracza());
    return;
  }
  std::string uwaga;
  if (gracz_usuniety(folder, uwaga) || !zrob_folder(folder, uwaga)) {
    uwaga_ustawien(uwaga);
    return;
  }
  const int blokada = zablokuj(folder, ".ustawienia.lock", uwaga);
  const bool ok = blokada >= 0 && zastap_plik(folder, nazwa, slowo + "\n", uwaga);
  if (blokada >= 0) plik_zamknij(blokada);
  if (!ok) {
    uwaga_ustawien(uwaga);
    return;
  }
  pliki_zapisane();
}

std::string wczytaj_jezyk(const std::string &id) { return wczytaj_slowo(id, "jezyk.txt", {"pl", "uk", "en"}); }

void zapisz_jezyk(const std::string &id, const std::string &kod) { zapisz_slowo(id, "jezyk.txt", kod); }

std::string wczytaj_nazwy_polskie(const std::string &id) { return wczytaj_slowo(id, "nazwy_pl.txt", {"tak", "nie"}); }

void zapisz_nazwy_polskie(const std::string &id, bool tak) { zapisz_slowo(id, "nazwy_pl.txt", tak ? "tak" : "nie"); }
