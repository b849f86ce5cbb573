/*
 * Reads, writes and locks files in the player's folder through POSIX calls. przeczytaj_plik reads
 * a small regular file whole, zrob_folder makes a path's folders, zablokuj and odblokuj hold a
 * flock, and zastap_plik writes a temporary file beside the target, syncs it and renames it over
 * the target. Each failure leaves a note in blad, built from the path and the errno text.
 */
#include "platform/platforma_zapis.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void (*po_pliku_tymczasowym)(const std::string &) = nullptr;

static std::string opis(const std::string &plik, int blad) { return plik + ": " + std::strerror(blad); }

bool przeczytaj_plik(const std::string &plik, size_t limit, std::string &tekst, bool &jest, std::string &blad) {
  tekst.clear();
  jest = false;
  // Non-blocking: a pipe or a device under the file's name cannot stall the game.
  int fd = open(plik.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file, or a path that runs through a non-folder, counts as absent rather than
    // failed: the call returns true with jest false.
    if (errno == ENOENT || errno == ENOTDIR) return true;
    blad = opis(plik, errno);
    return false;
  }
  struct stat st;
  // The size is checked before reading, so no more than limit bytes are ever allocated. fstat
  // looks at the open descriptor, so it checks the very file that is read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (size_t)st.st_size > limit) {
    close(fd);
    blad = plik + ": not a regular file of at most " + std::to_string(limit) + " bytes";
    return false;
  }
  tekst.resize((size_t)st.st_size);
  size_t mam = 0;
  while (mam < tekst.size()) {
    ssize_t r = read(fd, &tekst[mam], tekst.size() - mam);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      blad = opis(plik, errno);
      close(fd);
      return false;
    }
    // If the file shrank after fstat, reading stops early and the text is cut to what arrived. If
    // it grew, only its fstat size is read.
    if (r == 0) break;
    mam += (size_t)r;
  }
  tekst.resize(mam);
  close(fd);
  jest = true;
  return true;
}

bool zrob_folder(const std::string &folder, std::string &blad) {
  // Each prefix ending before a '/' is made in turn, then the whole path: "a/b/c" tries "a", "a/b"
  // and "a/b/c". Starting at 1 skips the empty prefix of an absolute path. EEXIST is accepted even
  // for a file, so the stat below is what refuses a non-folder.
  for (size_t i = 1; i <= folder.size(); i++) {
    if (i < folder.size() && folder[i] != '/') continue;
    std::string f = folder.substr(0, i);
    if (mkdir(f.c_str(), 0755) != 0 && errno != EEXIST) {
      blad = opis(f, errno);
      return false;
    }
  }
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    blad = folder + ": not a folder";
    return false;
  }
  return true;
}

int zablokuj(const std::string &plik_blokady, int ms, std::string &blad) {
  int fd = open(plik_blokady.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    blad = opis(plik_blokady, errno);
    return -1;
  }
  // Tries once, then about once a millisecond: ms 0 gives one try, ms 50 up to 51. Any error other
  // than the lock being held or an interrupt gives up at once.
  for (int i = 0;; i++) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if ((errno != EWOULDBLOCK && errno != EINTR) || i >= ms) break;
    usleep(1000);
  }
  blad = plik_blokady + ": kept locked by another copy of the game";
  close(fd);
  return -1;
}

void odblokuj(int blokada) {
  if (blokada < 0) return;
  flock(blokada, LOCK_UN);
  close(blokada);
}

// Writes all of it; false on an error (a short write of a full disk included).
static bool zapisz_wszystko(int fd, const std::string &s) {
  size_t mam = 0;
  while (mam < s.size()) {
    ssize_t r = write(fd, s.data() + mam, s.size() - mam);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = ENOSPC;
      return false;
    }
    mam += (size_t)r;
  }
  return true;
}

bool zastap_plik(const std::string &plik, const std::string &tekst, std::string &blad) {
  const size_t ukosnik = plik.rfind('/');
  const std::string folder = ukosnik == std::string::npos ? "." : plik.substr(0, ukosnik);
  const std::string nazwa = ukosnik == std::string::npos ? plik : plik.substr(ukosnik + 1);
  // "dane/pamiec.txt" gives "dane/.pamiec.txt.tmp", and a bare name is placed in ".". Keeping the
  // file in the same folder keeps the rename on one filesystem.
  const std::string tmp = folder + "/." + nazwa + ".tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    blad = opis(tmp, errno);
    return false;
  }
  bool ok = zapisz_wszystko(fd, tekst) && fsync(fd) == 0;
  // errno is saved before close can change it. A failed close only becomes the error when the
  // write itself had succeeded.
  int e = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    unlink(tmp.c_str());
    blad = opis(tmp, e);
    return false;
  }
  if (po_pliku_tymczasowym) po_pliku_tymczasowym(tmp);
  if (rename(tmp.c_str(), plik.c_str()) != 0) {
    blad = opis(plik, errno);
    unlink(tmp.c_str());
    return false;
  }
  // The rename itself on disk.
  int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

void dzisiejsza_data(int &rok, int &miesiac, int &dzien_m) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  rok = tm.tm_year + 1900;
  miesiac = tm.tm_mon + 1;
  dzien_m = tm.tm_mday;
}
