#include "storage/pamiec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/platforma_pliki.h"
#include "storage/uwagi.h"

const char *const NAGLOWEK_PAMIECI = "trezalia-pamiec\t1";
const char *const PLIK_PAMIECI = "pamiec.tsv";
const int INTERWALY[PUDELKA] = {1, 2, 4, 8, 16, 32};

// Days from 1970-01-01 in the proleptic Gregorian calendar.
int dzien(int r, int m, int d) {
  r -= m <= 2;
  const int era = (r >= 0 ? r : r - 399) / 400;
  const int ry = r - era * 400;
  const int dr = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int de = ry * 365 + ry / 4 - ry / 100 + dr;
  return era * 146097 + de - 719468;
}

std::string data_z_dnia(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int de = z - era * 146097;
  const int ry = (de - de / 1460 + de / 36524 - de / 146096) / 365;
  const int dr = de - (365 * ry + ry / 4 - ry / 100);
  const int mp = (5 * dr + 2) / 153;
  const int d = dr - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  const int r = ry + era * 400 + (m <= 2);
  char s[40];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", r, m, d);
  return s;
}

static bool cyfry(const std::string &s, size_t od, size_t n, int &v) {
  v = 0;
  for (size_t i = od; i < od + n; i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  return true;
}

bool dzien_z_daty(const std::string &s, int &z) {
  int r, m, d;
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  if (!cyfry(s, 0, 4, r) || !cyfry(s, 5, 2, m) || !cyfry(s, 8, 2, d)) return false;
  if (r < 1970 || m < 1 || m > 12 || d < 1) return false;
  static const int dni[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = (r % 4 == 0 && r % 100 != 0) || r % 400 == 0;
  if (d > dni[m] || (m == 2 && d == 29 && !przestepny)) return false;
  z = dzien(r, m, d);
  return true;
}

void zapisz_odpowiedz(Pamiec &p, const Odpowiedz &o) {
  if (o.nazwa.empty()) return;
  Karta &k = p[o.nazwa];
  if (o.dobrze) {
    k.termin = o.dzien + INTERWALY[k.pudelko];
    if (k.pudelko < PUDELKA - 1) k.pudelko++;
    k.dobre++;
  } else {
    k.pudelko = 0;
    k.termin = o.dzien;
    k.zle++;
  }
  k.widziana = o.dzien;
}

bool do_powtorki(const Pamiec &p, const std::string &nazwa, int dzis) {
  auto it = p.find(nazwa);
  return it != p.end() && it->second.termin <= dzis;
}

bool nowa(const Pamiec &p, const std::string &nazwa) { return p.find(nazwa) == p.end(); }

bool opanowana(const Pamiec &p, const std::string &nazwa) {
  auto it = p.find(nazwa);
  return it != p.end() && it->second.pudelko >= PUDELKO_OPANOWANE;
}

int ile_do_powtorki(const Pamiec &p, const std::vector<std::string> &nazwy, int dzis) {
  int n = 0;
  for (const std::string &s : nazwy) n += do_powtorki(p, s, dzis);
  return n;
}

int ile_opanowanych(const Pamiec &p, const std::vector<std::string> &nazwy) {
  int n = 0;
  for (const std::string &s : nazwy) n += opanowana(p, s);
  return n;
}

int ile_nowych(const Pamiec &p, const std::vector<std::string> &nazwy) {
  int n = 0;
  for (const std::string &s : nazwy) n += !s.empty() && nowa(p, s);
  return n;
}

int ile_do_powtorki(const Pamiec &p, int dzis) {
  int n = 0;
  for (const auto &e : p) n += e.second.termin <= dzis;
  return n;
}

std::string linia_karty(const std::string &nazwa, const Karta &k) {
  return nazwa + "\t" + std::to_string(k.pudelko) + "\t" + data_z_dnia(k.termin) + "\t" +
         std::to_string(k.dobre) + "\t" + std::to_string(k.zle) + "\t" + data_z_dnia(k.widziana) + "\n";
}

// A count: digits only, at most 6 of them.
static bool liczba(const std::string &s, int &v) {
  return !s.empty() && s.size() <= 6 && cyfry(s, 0, s.size(), v);
}

bool z_linii_karty(const std::string &linia, std::string &nazwa, Karta &k) {
  std::vector<std::string> p;
  size_t od = 0;
  for (;;) {
    size_t tab = linia.find('\t', od);
    p.push_back(linia.substr(od, tab == std::string::npos ? std::string::npos : tab - od));
    if (tab == std::string::npos) break;
    od = tab + 1;
  }
  Karta r;
  if (p.size() != 6 || p[0].empty() || p[0].size() > 200) return false;
  for (unsigned char c : p[0])
    if (c < 0x20 || c == 0x7f) return false;
  if (!liczba(p[1], r.pudelko) || r.pudelko >= PUDELKA) return false;
  if (!dzien_z_daty(p[2], r.termin) || !liczba(p[3], r.dobre) || !liczba(p[4], r.zle)) return false;
  if (!dzien_z_daty(p[5], r.widziana)) return false;
  nazwa = p[0];
  k = r;
  return true;
}

std::string tekst_pamieci(const Pamiec &p) {
  std::string s = std::string(NAGLOWEK_PAMIECI) + "\n";
  for (const auto &e : p) s += linia_karty(e.first, e.second);
  return s;
}

bool z_tekstu_pamieci(const std::string &tekst, Pamiec &p) {
  p.clear();
  size_t nl = tekst.find('\n');
  std::string naglowek = tekst.substr(0, nl);
  if (!naglowek.empty() && naglowek.back() == '\r') naglowek.pop_back();
  if (nl == std::string::npos || naglowek != NAGLOWEK_PAMIECI) return false;
  size_t od = nl + 1;
  // A line counts only with its line break.
  while ((nl = tekst.find('\n', od)) != std::string::npos) {
    std::string linia = tekst.substr(od, nl - od);
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    std::string nazwa;
    Karta k;
    if (z_linii_karty(linia, nazwa, k) && p.find(nazwa) == p.end()) p[nazwa] = k;
    od = nl + 1;
  }
  return true;
}

Pamiec scal(const Pamiec &z_pliku, const std::vector<Odpowiedz> &nowe) {
  Pamiec p = z_pliku;
  for (const Odpowiedz &o : nowe) zapisz_odpowiedz(p, o);
  return p;
}

static std::string plik_w(const std::string &folder) { return folder + "/" + PLIK_PAMIECI; }
static std::string opis(const std::string &plik) { return plik + ": " + std::strerror(errno); }

void (*po_pliku_tymczasowym)(const std::string &) = nullptr;

// The whole file; a missing one (or a folder not there) gives "" and true.
static bool przeczytaj(const std::string &plik, std::string &tekst, std::string &uwaga) {
  tekst.clear();
  int fd = plik_otworz(plik, PLIK_DO_CZYTANIA);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return true;
    uwaga = opis(plik);
    return false;
  }
  int64_t rozmiar = 0;
  bool ok = plik_zwykly(fd, &rozmiar) && rozmiar <= (int64_t)LIMIT_PAMIECI;
  if (!ok) uwaga = plik + ": not a regular file of at most " + std::to_string(LIMIT_PAMIECI) + " bytes";
  if (ok && !plik_czytaj(fd, 0, (size_t)rozmiar, tekst)) {
    uwaga = opis(plik);
    ok = false;
  }
  plik_zamknij(fd);
  return ok;
}

// The text in place of the file: a temporary file in the same folder,
// flushed to disk, then renamed over it. Under the lock: one temporary name
// serves every copy of the game.
static bool zastap(const std::string &folder, const std::string &tekst, std::string &uwaga) {
  const std::string plik = plik_w(folder), tmp = folder + "/." + PLIK_PAMIECI + ".tmp";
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
  if (!ok) plik_usun(tmp);
  return ok;
}

bool wczytaj_pamiec(const std::string &folder, Pamiec &p, std::string &uwaga) {
  std::string tekst;
  if (!przeczytaj(plik_w(folder), tekst, uwaga)) return false;
  // No file, or one made whose first write never came: an empty memory.
  if (tekst.empty()) {
    p.clear();
    return true;
  }
  Pamiec r;
  if (!z_tekstu_pamieci(tekst, r)) {
    uwaga = plik_w(folder) + ": not a learning memory of this program (header), left as it is";
    return false;
  }
  p = r;
  return true;
}

bool zapisz_pamiec(const std::string &folder, Pamiec &p, std::vector<Odpowiedz> &nowe, std::string &uwaga) {
  if (folder.empty()) {
    uwaga = brak_folderu_gracza();
    return false;
  }
  if (!zrob_folder(folder, uwaga)) return false;
  // Two copies saving at once take turns; the later one reads what the
  // earlier one wrote.
  const std::string zamek = folder + "/.pamiec.lock";
  int blokada = plik_otworz(zamek, PLIK_NOWY_DO_ZAPISU);
  if (blokada < 0) {
    uwaga = opis(zamek);
    return false;
  }
  bool ok = plik_zablokuj_na(blokada, 2000);
  if (!ok) uwaga = zamek + ": kept locked by another copy of the game";
  Pamiec z_pliku, nowa_p;
  if (ok) ok = wczytaj_pamiec(folder, z_pliku, uwaga);
  if (ok) {
    nowa_p = scal(z_pliku, nowe);
    ok = zastap(folder, tekst_pamieci(nowa_p), uwaga);
  }
  plik_zamknij(blokada);
  if (!ok) return false;
  pliki_zapisane();
  p = nowa_p;
  nowe.clear();
  return true;
}

int dzisiaj() {
  const std::tm tm = czas_lokalny(std::time(nullptr));
  return dzien(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

