#include "platform/platforma_pliki.h"

#include <cerrno>
#include <cstdlib>

std::string folder_wynikow(const char *xdg_data_home, const char *home) {
  if (xdg_data_home && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/trezalia";
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/trezalia";
  return "";
}

#ifndef _WIN32
// POSIX (Linux). Windows' side is platforma_pliki_windows.cpp.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Plik otworz_plik(const std::string &nazwa, TrybPliku tryb) {
  static const int flagi[] = {O_RDONLY, O_RDWR | O_APPEND, O_WRONLY | O_CREAT | O_TRUNC,
                              O_RDWR | O_APPEND | O_CREAT | O_EXCL};
  return open(nazwa.c_str(), flagi[tryb] | O_CLOEXEC | O_NONBLOCK, 0644);
}

void zamknij_plik(Plik p) {
  if (p != BRAK_PLIKU) close((int)p);
}

bool rozmiar_pliku(Plik p, long long *rozmiar) {
  struct stat st;
  if (fstat((int)p, &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return false;
  }
  *rozmiar = st.st_size;
  return true;
}

long long czytaj_z(Plik p, long long od, void *dane, size_t n) {
  ssize_t r;
  do r = pread((int)p, dane, n, (off_t)od);
  while (r < 0 && errno == EINTR);
  return r;
}

long long zapisz(Plik p, const void *dane, size_t n) {
  ssize_t r;
  do r = write((int)p, dane, n);
  while (r < 0 && errno == EINTR);
  return r;
}

bool zablokuj(Plik p) { return flock((int)p, LOCK_EX | LOCK_NB) == 0; }

bool utrwal(Plik p) { return fsync((int)p) == 0; }

bool zrob_foldery(const std::string &folder, std::string &nieudany) {
  for (size_t i = 1; i <= folder.size(); i++) {
    if (i < folder.size() && folder[i] != '/') continue;
    std::string f = folder.substr(0, i);
    if (mkdir(f.c_str(), 0755) != 0 && errno != EEXIST) {
      nieudany = f;
      return false;
    }
  }
  struct stat st;
  const bool jest = stat(folder.c_str(), &st) == 0;
  if (jest && S_ISDIR(st.st_mode)) return true;
  if (jest) errno = ENOTDIR;
  nieudany = folder;
  return false;
}

bool dowiaz(const std::string &plik, const std::string &nowa_nazwa) {
  return link(plik.c_str(), nowa_nazwa.c_str()) == 0;
}

bool zamien(const std::string &plik, const std::string &nazwa) {
  return std::rename(plik.c_str(), nazwa.c_str()) == 0;
}

bool usun(const std::string &plik) { return unlink(plik.c_str()) == 0; }

std::FILE *otworz_strumien(const std::string &nazwa, const char *tryb) {
  return std::fopen(nazwa.c_str(), tryb);
}

std::string folder_gracza(std::string &uwaga) {
  std::string f = folder_wynikow(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (f.empty()) uwaga = "neither XDG_DATA_HOME nor HOME is set";
  return f;
}

std::tm czas_lokalny(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

int numer_procesu() { return (int)getpid(); }

void odczekaj_ms(int ms) { usleep((useconds_t)ms * 1000); }

#endif
