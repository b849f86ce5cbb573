#include "storage/ustawienia.h"

#include <cerrno>
#include <cstring>

#include "platform/platforma_pliki.h"
#include "storage/uwagi.h"

static std::string plik_jezyka(const std::string &folder) { return folder + "/jezyk.txt"; }

std::string wczytaj_jezyk() {
  const std::string folder = folder_gracza();
  if (folder.empty()) return "";
  const int fd = plik_otworz(plik_jezyka(folder), PLIK_DO_CZYTANIA);
  if (fd < 0) return "";
  std::string s;
  const bool ok = plik_czytaj(fd, 0, 16, s);
  plik_zamknij(fd);
  if (!ok) return "";
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  if (s.size() >= 3 && (unsigned char)s[0] == 0xEF && (unsigned char)s[1] == 0xBB && (unsigned char)s[2] == 0xBF)
    s.erase(0, 3);
  return s == "pl" || s == "uk" || s == "en" ? s : "";
}

void zapisz_jezyk(const std::string &kod) {
  const std::string folder = folder_gracza();
  if (folder.empty()) {
    uwaga_ustawien(brak_folderu_gracza());
    return;
  }
  std::string uwaga;
  if (!zrob_folder(folder, uwaga)) {
    uwaga_ustawien(uwaga);
    return;
  }
  const std::string plik = plik_jezyka(folder), tmp = folder + "/.jezyk.txt.tmp";
  const int fd = plik_otworz(tmp, PLIK_NOWY_DO_ZAPISU);
  bool ok = fd >= 0 && plik_zapisz(fd, kod + "\n") && plik_na_dysk(fd);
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
