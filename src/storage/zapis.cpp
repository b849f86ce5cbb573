/*
 * Reads whole files under a size limit, replaces a file by writing and flushing a temporary file
 * beside it and renaming it over the target, and takes lock files by descriptor. Each failure
 * fills the caller's note with the path and the errno text from opis, so opis must run before
 * another call changes errno.
 */
#include "storage/zapis.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/platforma_pliki.h"

static std::string opis(const std::string &plik) { return plik + ": " + std::strerror(errno); }

bool przeczytaj_caly(const std::string &plik, size_t limit, std::string &tekst, std::string &uwaga) {
  tekst.clear();
  int fd = plik_otworz(plik, PLIK_DO_CZYTANIA);
  if (fd < 0) {
    // Only a missing file, or a missing folder on its path, counts as empty; any other open
    // failure is reported.
    if (errno == ENOENT || errno == ENOTDIR) return true;
    uwaga = opis(plik);
    return false;
  }
  int64_t rozmiar = 0;
  // With limit 100, a 101-byte file is refused before any byte is read.
  bool ok = plik_zwykly(fd, &rozmiar) && rozmiar <= (int64_t)limit;
  if (!ok) uwaga = plik + ": not a regular file of at most " + std::to_string(limit) + " bytes";
  if (ok && !plik_czytaj(fd, 0, (size_t)rozmiar, tekst)) {
    uwaga = opis(plik);
    ok = false;
  }
  plik_zamknij(fd);
  return ok;
}

void (*po_pliku_tymczasowym)(const std::string &) = nullptr;

bool zastap_plik(const std::string &folder, const std::string &nazwa, const std::string &tekst,
                 std::string &uwaga) {
  const std::string plik = folder + "/" + nazwa, tmp = folder + "/." + nazwa + ".tmp";
  int fd = plik_otworz(tmp, PLIK_NOWY_DO_ZAPISU);
  if (fd < 0) {
    uwaga = opis(tmp);
    return false;
  }
  bool ok = plik_zapisz(fd, tekst) && plik_na_dysk(fd);
  if (!ok) uwaga = opis(tmp);
  plik_zamknij(fd);
  if (ok && po_pliku_tymczasowym) po_pliku_tymczasowym(tmp);
  if (ok && !plik_zamien(tmp, plik)) {
    uwaga = opis(plik);
    ok = false;
  }
  // On any failure the temporary file is removed and the target keeps its old contents.
  if (!ok) plik_usun(tmp);
  // Flushing the folder after the rename makes the new name entry durable as well.
  if (ok) folder_na_dysk(folder);
  return ok;
}

int zablokuj(const std::string &folder, const std::string &nazwa, std::string &uwaga) {
  const std::string zamek = folder + "/" + nazwa;
  int fd = plik_otworz(zamek, PLIK_NOWY_DO_ZAPISU);
  if (fd < 0) {
    uwaga = opis(zamek);
    return -1;
  }
  if (!plik_zablokuj_na(fd, 2000)) {
    uwaga = zamek + ": kept locked by another copy of the game";
    plik_zamknij(fd);
    return -1;
  }
  return fd;
}
