/*
 * POSIX side of the file calls, used on Linux and in the browser: each wraps one or a few system
 * calls and reports failure as false or -1, with errno left by the call or set here. Paths go to
 * the calls as the UTF-8 bytes they hold. The player's and documents folders come from environment
 * variables and the user-dirs file. The browser build routes the picker, downloads and persistent
 * storage to the przegladarka calls, and other builds get stubs.
 */
#include "platform/platforma_pliki.h"
#include "platform/platforma_przegladarka.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// XDG_DATA_HOME counts only when it starts with '/'. For example, xdg "rel" with home "/h" gives
// "/h/.local/share/trezalia", and both null or empty give "".
std::string folder_gracza(const char *xdg_data_home, const char *home) {
  if (xdg_data_home && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/trezalia";
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/trezalia";
  return "";
}

#ifdef __EMSCRIPTEN__
// The browser build hands each of these four calls straight to the page's side.
bool wybierz_plik() { return przegladarka_wybierz_plik(); }
void przyjmuj_pliki(bool tak) { przegladarka_przyjmuj_pliki(tak); }
std::string plik_przyniesiony() { return przegladarka_plik(); }
void limit_przyniesionych(size_t bajtow) { przegladarka_limit_plikow(bajtow); }
#else
// Allegro 5.2.8 has no event for a file dropped on the window.
bool wybierz_plik() { return false; }
// These stubs sit outside the _WIN32 guard, so the Windows build uses them too.
void przyjmuj_pliki(bool) {}
std::string plik_przyniesiony() { return ""; }
void limit_przyniesionych(size_t) {}
#endif

#ifndef _WIN32
// POSIX: Linux and the browser. Windows' side: platforma_pliki_windows.cpp.

std::string folder_gracza() { return folder_gracza(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

const char *brak_folderu_gracza() { return "neither XDG_DATA_HOME nor HOME is set"; }

// Empty and absolute paths come back unchanged. For example, "a.txt" with TREZALIA_KATALOG=/g
// gives "/g/a.txt". If getcwd fails (for instance, a folder path longer than 4096 bytes), katalog
// stays empty and the relative path is returned as it was.
std::string sciezka_uzytkownika(const std::string &sciezka) {
  if (sciezka.empty() || sciezka[0] == '/') return sciezka;
  const char *k = std::getenv("TREZALIA_KATALOG");
  std::string katalog;
  if (k && k[0] == '/') {
    katalog = k;
  } else {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) katalog = buf;
  }
  return katalog.empty() ? sciezka : katalog + "/" + sciezka;
}

// An unset or empty HOME gives "". The settings file is read under XDG_CONFIG_HOME only when that
// is absolute, else under ~/.config.
std::string folder_dokumentow() {
  const char *home = std::getenv("HOME");
  if (!home || !home[0]) return "";
  // XDG_DOCUMENTS_DIR="$HOME/Dokumenty" in the user's folders file.
  const char *cfg = std::getenv("XDG_CONFIG_HOME");
  const std::string plik = (cfg && cfg[0] == '/' ? std::string(cfg) : std::string(home) + "/.config") + "/user-dirs.dirs";
  std::FILE *f = std::fopen(plik.c_str(), "r");
  std::string folder;
  char linia[4096];
  // An absent file leaves f null and skips the loop. Each matching line overwrites folder, so the
  // last one wins. The value is cut at the next quote, and a leading $HOME is replaced: with
  // HOME=/h, "$HOME/Docs" gives "/h/Docs". Values that are still not absolute are ignored.
  while (f && std::fgets(linia, sizeof linia, f)) {
    std::string l = linia;
    const std::string klucz = "XDG_DOCUMENTS_DIR=\"";
    if (l.compare(0, klucz.size(), klucz) != 0) continue;
    l = l.substr(klucz.size());
    l = l.substr(0, l.find('"'));
    if (l.compare(0, 5, "$HOME") == 0) l = std::string(home) + l.substr(5);
    if (!l.empty() && l[0] == '/') folder = l;
  }
  if (f) std::fclose(f);
  struct stat st;
  // Falls back to HOME when no entry was found or the named path is not an existing folder.
  if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) folder = home;
  return folder;
}

int plik_otworz(const std::string &plik, TrybPliku tryb) {
  // O_NONBLOCK keeps the open from stalling on a FIFO or device, and O_CLOEXEC keeps the
  // descriptor out of child processes. The 0644 mode applies only with O_CREAT, reduced by the
  // umask.
  int flagi = O_CLOEXEC | O_NONBLOCK;
  switch (tryb) {
    case PLIK_DO_CZYTANIA: flagi |= O_RDONLY; break;
    case PLIK_DO_DOPISYWANIA: flagi |= O_RDWR | O_APPEND; break;
    case PLIK_NOWY_WYLACZNIE: flagi |= O_WRONLY | O_CREAT | O_EXCL | O_APPEND; break;
    case PLIK_NOWY_DO_ZAPISU: flagi |= O_WRONLY | O_CREAT | O_TRUNC; break;
  }
  return open(plik.c_str(), flagi, 0644);
}

void plik_zamknij(int fd) { close(fd); }

// rozmiar is written only when true is returned.
bool plik_zwykly(int fd, int64_t *rozmiar) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *rozmiar = (int64_t)st.st_size;
  return true;
}

// s is sized to n first and pread fills it in place without moving the file offset. The loop
// retries EINTR, continues after short reads and stops at end of file. For example, n=100 at
// offset 0 of a 40-byte file reads 40, then 0, and s ends 40 bytes long. On an error s keeps
// length n.
bool plik_czytaj(int fd, int64_t od, size_t n, std::string &s) {
  s.resize(n);
  size_t mam = 0;
  while (mam < n) {
    ssize_t r = pread(fd, &s[mam], n - mam, (off_t)(od + (int64_t)mam));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    mam += (size_t)r;
  }
  s.resize(mam);
  return true;
}

// A write interrupted before any byte went in is retried, but a short write is not continued: it
// is reported as ENOSPC.
bool plik_zapisz(int fd, const std::string &s) {
  ssize_t r;
  do r = write(fd, s.data(), s.size());
  while (r < 0 && errno == EINTR);
  if (r >= 0 && (size_t)r != s.size()) errno = ENOSPC;
  return r >= 0 && (size_t)r == s.size();
}

// Polls the non-blocking lock up to 50 times with 1 ms sleeps, stopping at success or at any error
// other than EWOULDBLOCK. The caller is not told which happened.
void plik_zablokuj(int fd) {
  for (int i = 0; i < 50 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; i++) usleep(1000);
}

// EINTR also retries and counts as an attempt. ms=0 tries once, and ms=N tries up to N+1 times
// about 1 ms apart.
bool plik_zablokuj_na(int fd, int ms) {
  for (int i = 0;; i++) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if ((errno != EWOULDBLOCK && errno != EINTR) || i >= ms) return false;
    usleep(1000);
  }
}

// fdatasync flushes the data plus the metadata needed to read it back, such as the size, but not
// timestamps.
bool plik_na_dysk(int fd) { return fdatasync(fd) == 0; }

void folder_na_dysk(const std::string &folder) {
#ifndef __EMSCRIPTEN__
  // A folder is fsynced through a read-only descriptor on it; failures to open or flush are
  // ignored.
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#else
  (void)folder;
#endif
}

// A file that cannot be stat'ed counts as not read-only. Otherwise it is read-only when it has no
// write bit at all, or when access refuses with EACCES; other access errors such as EROFS give
// false.
bool plik_tylko_do_odczytu(const std::string &plik) {
  struct stat st;
  if (stat(plik.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || (access(plik.c_str(), W_OK) != 0 && errno == EACCES);
}

bool plik_dowiaz(const std::string &plik, const std::string &nowa_nazwa) {
  // link never replaces the second name.
  return link(plik.c_str(), nowa_nazwa.c_str()) == 0;
}

bool plik_zamien(const std::string &plik, const std::string &na_miejsce) {
  // rename replaces na_miejsce in one step when both are on the same file system.
  return rename(plik.c_str(), na_miejsce.c_str()) == 0;
}

void plik_usun(const std::string &plik) { unlink(plik.c_str()); }

bool plik_jest(const std::string &sciezka) {
  struct stat st;
  // lstat, so a dangling symbolic link counts as there.
  return lstat(sciezka.c_str(), &st) == 0;
}

bool plik_przenies(const std::string &z, const std::string &na) {
  // rename alone would replace a file at na; the check turns that case into EEXIST.
  if (plik_jest(na)) {
    errno = EEXIST;
    return false;
  }
  return rename(z.c_str(), na.c_str()) == 0;
}

bool zrob_folder(const std::string &folder, std::string &uwaga) {
  // Makes each prefix ending before a '/' and then the whole path; starting at 1 skips an empty
  // prefix for a leading '/'. For example, "/a/b" tries "/a", then "/a/b". EEXIST is accepted at
  // every step, even for a file of that name, so the final stat checks for a real folder.
  for (size_t i = 1; i <= folder.size(); i++) {
    if (i < folder.size() && folder[i] != '/') continue;
    std::string f = folder.substr(0, i);
    if (mkdir(f.c_str(), 0755) != 0 && errno != EEXIST) {
      uwaga = f + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    uwaga = folder + ": not a folder";
    return false;
  }
  return true;
}

bool tylko_dla_wlasciciela(const std::string &sciezka) {
  struct stat st;
  if (stat(sciezka.c_str(), &st) != 0) return false;
  // The mode is picked from what stat reports and replaces all permission bits.
  return chmod(sciezka.c_str(), S_ISDIR(st.st_mode) ? 0700 : 0600) == 0;
}

std::vector<std::string> plik_lista(const std::string &folder) {
  std::vector<std::string> l;
  DIR *d = opendir(folder.c_str());
  if (!d) return l;
  // Entries come in readdir's order.
  while (const dirent *e = readdir(d))
    if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) l.push_back(e->d_name);
  closedir(d);
  return l;
}

// The process id, which no two running processes share.
std::string znacznik_procesu() { return std::to_string(getpid()); }

std::tm czas_lokalny(std::time_t t) {
  std::tm tm{};
  // localtime_r writes into the local tm rather than shared storage; tm stays zeroed if it fails.
  localtime_r(&t, &tm);
  return tm;
}

std::FILE *plik_strumien(const std::string &plik, const char *tryb) { return std::fopen(plik.c_str(), tryb); }

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// Reads the file from the Emscripten file system and offers it through a temporary link, named
// after the part after the last '/'. The URL and link are dropped after 10 s so the download can
// start first. Any exception, such as an absent file, gives 0.
EM_JS(int, pobierz_strony, (const char *plik), {
  try {
    var sciezka = UTF8ToString(plik);
    var dane = FS.readFile(sciezka);
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([dane]));
    a.download = sciezka.substring(sciezka.lastIndexOf('/') + 1);
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 10000);
    return 1;
  } catch (e) {
    return 0;
  }
});
bool do_pobrania(const std::string &plik) { return pobierz_strony(plik.c_str()) != 0; }
bool pliki_do_pobrania() { return true; }
#else
bool do_pobrania(const std::string &) { return false; }
bool pliki_do_pobrania() { return false; }
#endif

// Only the browser build has storage to copy to.
void pliki_zapisane() {
#ifdef __EMSCRIPTEN__
  przegladarka_zapisz();
#endif
}

#endif
