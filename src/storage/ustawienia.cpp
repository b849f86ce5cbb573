#include "storage/ustawienia.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "platform/platforma_pliki.h"
#include "storage/gracze.h"
#include "storage/uwagi.h"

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

// A setting's word written whole: a temporary file, flushed, renamed over
// the old one.
static void zapisz_slowo(const std::string &id, const char *nazwa, const std::string &slowo) {
  const std::string folder = folder_ustawien(id);
  if (folder.empty()) {
    uwaga_ustawien(brak_folderu_gracza());
    return;
  }
  std::string uwaga;
  if (!zrob_folder(folder, uwaga)) {
    uwaga_ustawien(uwaga);
    return;
  }
  const std::string plik = folder + "/" + nazwa, tmp = folder + "/." + nazwa + ".tmp";
  const int fd = plik_otworz(tmp, PLIK_NOWY_DO_ZAPISU);
  bool ok = fd >= 0 && plik_zapisz(fd, slowo + "\n") && plik_na_dysk(fd);
  const int blad = errno;
  if (fd >= 0) plik_zamknij(fd);
  ok = ok && plik_zamien(tmp, plik);
  if (!ok) {
    uwaga_ustawien(plik + ": " + std::strerror(blad ? blad : errno));
    plik_usun(tmp);
    return;
  }
  folder_na_dysk(folder);
  pliki_zapisane();
}

std::string wczytaj_jezyk(const std::string &id) { return wczytaj_slowo(id, "jezyk.txt", {"pl", "uk", "en"}); }

void zapisz_jezyk(const std::string &id, const std::string &kod) { zapisz_slowo(id, "jezyk.txt", kod); }

std::string wczytaj_nazwy_polskie(const std::string &id) { return wczytaj_slowo(id, "nazwy_pl.txt", {"tak", "nie"}); }

void zapisz_nazwy_polskie(const std::string &id, bool tak) { zapisz_slowo(id, "nazwy_pl.txt", tak ? "tak" : "nie"); }
