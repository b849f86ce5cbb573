#include "storage/historia_wynikow.h"

#include "storage/linie.h"
#include "storage/uwagi.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/platforma_pliki.h"
#include "storage/gracze.h"

const char *const NAGLOWEK_WYNIKOW = "trezalia-wyniki\t1";
const char *const PLIK_WYNIKOW = "wyniki.tsv";

std::string linia_wyniku(const Wynik &w) {
  std::string s = w.kiedy + "\t" + w.gra + "\t" + std::to_string(w.dobre) + "\t" + std::to_string(w.zle) +
                  "\t" + w.ocena;
  if (w.gra == "test")
    for (int k = 1; k <= 6; k++) s += "\t" + std::to_string(w.dobre_k[k]) + "/" + std::to_string(w.zle_k[k]);
  return s + "\n";
}

// A count of answers: digits only, at most 4 of them.
static bool liczba(const std::string &s, int &v) {
  if (s.empty() || s.size() > 4) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

// "YYYY-MM-DD HH:MM:SS"
static bool data_czas(const std::string &s) {
  static const char wzor[] = "dddd-dd-dd dd:dd:dd";
  if (s.size() != sizeof wzor - 1) return false;
  for (size_t i = 0; i < s.size(); i++)
    if (wzor[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != wzor[i]) return false;
  return true;
}

bool z_linii(const std::string &linia, Wynik &w) {
  std::vector<std::string> p = pola(linia);
  Wynik r;
  if (p.size() < 5 || !data_czas(p[0])) return false;
  r.kiedy = p[0];
  r.gra = p[1];
  const size_t ile_pol = r.gra == "quiz" ? 5 : r.gra == "test" ? 11 : 0;
  const int pytan = r.gra == "quiz" ? PYTANIA_QUIZU : PYTANIA_TESTU;
  if (p.size() != ile_pol || !liczba(p[2], r.dobre) || !liczba(p[3], r.zle)) return false;
  if (r.dobre + r.zle > pytan || r.dobre + r.zle == 0 || p[4].empty() || p[4].size() > 40) return false;
  r.ocena = p[4];
  if (r.gra == "test") {
    int d = 0, z = 0;
    for (int k = 1; k <= 6; k++) {
      const std::string &s = p[4 + k];
      size_t u = s.find('/');
      if (u == std::string::npos || !liczba(s.substr(0, u), r.dobre_k[k]) ||
          !liczba(s.substr(u + 1), r.zle_k[k]))
        return false;
      d += r.dobre_k[k];
      z += r.zle_k[k];
    }
    if (d != r.dobre || z != r.zle) return false;
  }
  w = r;
  return true;
}

bool z_tekstu(const std::string &tekst, bool od_poczatku, std::vector<Wynik> &wyniki) {
  size_t od = od_poczatku ? poczatek_tekstu(tekst) : 0;
  std::string linia;
  bool cala = false;
  // The header, or the tail's first line, which may be partial.
  if (!nastepna_linia(tekst, od, linia, cala) || !cala) return !od_poczatku;
  if (od_poczatku && linia != NAGLOWEK_WYNIKOW) return false;
  // A line counts only with its line break: the last one may be torn.
  while (nastepna_linia(tekst, od, linia, cala)) {
    Wynik w;
    if (cala && z_linii(linia, w)) wyniki.push_back(w);
  }
  return true;
}

std::string dopisek(const std::string &koniec, const std::string &linia) {
  const size_t n = koniec.size();
  if (n == 0 || koniec[n - 1] != '\n') return "\n" + linia;
  if (n >= 2 && koniec[n - 2] == '\r' && !linia.empty() && linia.back() == '\n')
    return linia.substr(0, linia.size() - 1) + "\r\n";
  return linia;
}

Porownanie porownaj(const std::vector<Wynik> &wyniki, const std::string &gra) {
  Porownanie p;
  for (const Wynik &w : wyniki) {
    if (w.gra != gra) continue;
    if (!p.jest || w.dobre > p.najlepszy.dobre) p.najlepszy = w;
    p.poprzedni = w;
    p.jest = true;
  }
  return p;
}

std::string tekst_wyniku(const std::string &etykieta, const Wynik &w) {
  return etykieta + ": " + std::to_string(w.dobre) + " / " + std::to_string(w.dobre + w.zle) + " (" +
         w.kiedy.substr(0, 10) + ")";
}

std::string teraz() {
  std::time_t t = std::time(nullptr);
  std::tm tm = czas_lokalny(t);
  char s[32];
  std::strftime(s, sizeof s, "%Y-%m-%d %H:%M:%S", &tm);
  return s;
}

static std::string opis(const std::string &plik, int blad) { return plik + ": " + std::strerror(blad); }

bool wczytaj_wyniki(const std::string &plik, std::vector<Wynik> &wyniki, std::string &uwaga, size_t limit) {
  wyniki.clear();
  int fd = plik_otworz(plik, PLIK_DO_CZYTANIA);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    uwaga = opis(plik, errno);
    return false;
  }
  int64_t dlugosc = 0;
  if (!plik_zwykly(fd, &dlugosc)) {
    plik_zamknij(fd);
    uwaga = plik + ": not a regular file";
    return false;
  }
  const size_t rozmiar = (size_t)dlugosc;
  std::string tekst, ogon;
  // The header may come after a byte order mark and end in CR LF.
  bool ok = plik_czytaj(fd, 0, rozmiar > limit ? std::strlen(NAGLOWEK_WYNIKOW) + 5 : limit, tekst);
  // A large file: its header, and then only its last `limit` bytes.
  if (ok && rozmiar > limit) ok = plik_czytaj(fd, (int64_t)(rozmiar - limit), limit, ogon);
  if (!ok) uwaga = opis(plik, errno);
  plik_zamknij(fd);
  if (!ok) return false;
  if (tekst.empty()) return true;  // made, but its first write failed: taken as new
  if (!z_tekstu(tekst, true, wyniki)) {
    wyniki.clear();
    uwaga = plik + ": not a results file of this program (header), left as it is";
    return false;
  }
  if (rozmiar > limit) z_tekstu(ogon, false, wyniki);
  return true;
}

// A new file appears with its header already in it: the header goes into a
// private file first, which is then linked under the file's name (link()
// refuses to replace a file another game made meanwhile), and the folder is
// flushed so that the name stays.
static bool nowy_plik(const std::string &folder, const std::string &plik, std::string &uwaga) {
  std::string tmp = folder + "/." + PLIK_WYNIKOW + "." + znacznik_procesu();
  int fd = plik_otworz(tmp, PLIK_NOWY_DO_ZAPISU);
  if (fd < 0) {
    uwaga = opis(tmp, errno);
    return false;
  }
  bool ok = plik_zapisz(fd, std::string(NAGLOWEK_WYNIKOW) + "\n");
  int blad = errno;
  plik_zamknij(fd);
  if (ok && !plik_dowiaz(tmp, plik) && errno != EEXIST) {
    blad = errno;
    // A file system without links: made exclusively, the header in one write.
    int fd2 = plik_otworz(plik, PLIK_NOWY_WYLACZNIE);
    if (fd2 >= 0) {
      ok = plik_zapisz(fd2, std::string(NAGLOWEK_WYNIKOW) + "\n");
      blad = errno;
      plik_zamknij(fd2);
    } else {
      ok = errno == EEXIST;
    }
  }
  plik_usun(tmp);
  if (ok) folder_na_dysk(folder);
  if (!ok) uwaga = opis(plik, blad);
  return ok;
}

bool dopisz_wynik(const std::string &folder, const std::string &linia, std::string &uwaga) {
  if (folder.empty()) {
    uwaga = std::string("results not kept: ") + brak_folderu_gracza();
    return false;
  }
  if (gracz_usuniety(folder, uwaga) || !zrob_folder(folder, uwaga)) return false;
  const std::string plik = folder + "/" + PLIK_WYNIKOW;
  if (plik_tylko_do_odczytu(plik)) {
    uwaga = plik + ": read-only, left as it is";
    return false;
  }
  // Opened for reading too: the last byte tells whether a line was torn.
  int fd = plik_otworz(plik, PLIK_DO_DOPISYWANIA);
  if (fd < 0 && errno == ENOENT) {
    if (!nowy_plik(folder, plik, uwaga)) return false;
    fd = plik_otworz(plik, PLIK_DO_DOPISYWANIA);
  }
  if (fd < 0) {
    uwaga = opis(plik, errno);
    return false;
  }
  // Games ending at once take turns between the look at the last byte and
  // the write; a lock another program keeps is waited for 50 ms at most.
  plik_zablokuj(fd);
  int64_t rozmiar = 0;
  std::string tekst = linia;
  if (!plik_zwykly(fd, &rozmiar)) {
    plik_zamknij(fd);
    uwaga = plik + ": not a regular file";
    return false;
  }
  if (rozmiar == 0) {
    // Made by a game whose first write failed: the header goes in with the line.
    tekst = std::string(NAGLOWEK_WYNIKOW) + "\n" + linia;
  } else {
    std::string koniec;
    if (plik_czytaj(fd, rozmiar >= 2 ? rozmiar - 2 : 0, 2, koniec)) tekst = dopisek(koniec, linia);
  }
  // On the disk before the game goes on.
  bool ok = plik_zapisz(fd, tekst) && plik_na_dysk(fd);
  if (!ok) uwaga = opis(plik, errno);
  plik_zamknij(fd);
  if (ok) pliki_zapisane();
  return ok;
}

Porownanie zachowaj_wynik(const std::string &folder, const Wynik &w) {
  std::vector<Wynik> wyniki;
  std::string uwaga;
  bool mozna = !folder.empty() && wczytaj_wyniki(folder + "/" + PLIK_WYNIKOW, wyniki, uwaga);
  if (mozna) mozna = dopisz_wynik(folder, linia_wyniku(w), uwaga);
  if (!mozna) {
    if (uwaga.empty()) uwaga = brak_folderu_gracza();
    uwaga_wynikow(uwaga);
  }
  return porownaj(wyniki, w.gra);
}
