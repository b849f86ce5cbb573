/*
 * Keeps a Leitner card per flag, moves cards between boxes on each answer, and turns the memory
 * into tab-separated lines and back. Day numbers stand in for dates throughout, and every written
 * field is clamped to the range the reader accepts, so each line written reads back. Saving runs
 * under a lock file: zapisz_pamiec reads the file again with wczytaj and z_tekstu_pamieci, replays
 * the unsaved answers over those cards through scal and zapisz_odpowiedz, then writes the header,
 * the cards and the lines it could not parse in one replacement.
 */
#include "storage/pamiec.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <set>

#include "platform/platforma_pliki.h"
#include "storage/gracze.h"
#include "storage/linie.h"
#include "storage/zapis.h"

const char *const NAGLOWEK_PAMIECI = "trezalia-pamiec\t2";
const char *const NAGLOWEK_PAMIECI_1 = "trezalia-pamiec\t1";
const char *const NAGLOWEK_PAMIECI_3 = "trezalia-pamiec\t3";
const char *const PLIK_PAMIECI = "pamiec.tsv";
const int INTERWALY[PUDELKA] = {1, 2, 4, 8, 16, 32};

// Days from 1970-01-01 in the proleptic Gregorian calendar.
int dzien(int r, int m, int d) {
  // Counts years from March so that the leap day falls last. For example, dzien(1970,1,1) shifts
  // to year 1969, era 4, year-of-era 369 and day-of-year 306, giving de 135080;
  // 4*146097+135080-719468 is 0. dzien(2000,3,1) gives 11017.
  r -= m <= 2;
  const int era = (r >= 0 ? r : r - 399) / 400;
  const int ry = r - era * 400;
  const int dr = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int de = ry * 365 + ry / 4 - ry / 100 + dr;
  return era * 146097 + de - 719468;
}

std::string data_z_dnia(int z) {
  // The inverse of dzien: day 0 moves to 719468, era 4, day-of-era 135080, year-of-era 369,
  // day-of-year 306, month index 10, and so prints 1970-01-01.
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

// Reads exactly n characters from od and does not check bounds: callers must ensure od+n is at
// most s.size().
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
  // February passes the table at 29 and is rejected only when the year is not a leap year, so
  // 1900-02-29 fails and 2000-02-29 passes.
  if (m < 1 || m > 12 || d < 1) return false;
  static const int dni[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = (r % 4 == 0 && r % 100 != 0) || r % 400 == 0;
  if (d > dni[m] || (m == 2 && d == 29 && !przestepny)) return false;
  z = dzien(r, m, d);
  return true;
}

// A count: digits only, as many as LICZBA_MAX has.
static bool liczba(const std::string &s, int &v) {
  // At most nine digits, so the value never exceeds LICZBA_MAX and never overflows an int.
  return !s.empty() && s.size() <= 9 && cyfry(s, 0, s.size(), v);
}

// Clamps rather than rejects: a day past 9999-12-31 becomes DZIEN_MAX, so data_z_dnia always
// prints a four-digit year.
static int w_zakresie(int v, int od, int do_) { return v < od ? od : v > do_ ? do_ : v; }
static int dzien_pliku(int d) { return w_zakresie(d, DZIEN_MIN, DZIEN_MAX); }
static int liczba_pliku(int n) { return w_zakresie(n, 0, LICZBA_MAX); }

void zapisz_odpowiedz(Pamiec &p, const Odpowiedz &o) {
  if (!nazwa_karty(o.nazwa)) return;
  const bool pierwszy_raz = nowa(p, o.nazwa);
  Karta &k = p[o.nazwa];
  const int d = dzien_pliku(o.dzien);
  if (o.dobrze) {
    // Before its day a right answer counts, but moves it nowhere: a box up
    // is a day apart from the one before.
    if (pierwszy_raz || k.termin <= d) {
      k.termin = dzien_pliku(d + INTERWALY[k.pudelko]);
      if (k.pudelko < PUDELKA - 1) k.pudelko++;
    }
    k.dobre = liczba_pliku(k.dobre + 1);
  } else {
    // A wrong answer resets the card whatever its due day.
    k.pudelko = 0;
    k.termin = d;
    k.zle = liczba_pliku(k.zle + 1);
    // The chosen name is counted only when a line can hold it and it is not the card's own name.
    if (nazwa_mylona(o.wybrana) && o.wybrana != o.nazwa) {
      int &n = k.mylone[o.wybrana];
      n = liczba_pliku(n + 1);
    }
  }
  k.widziana = d;
  // An answer without a moment leaves the card's earlier moment and device in place.
  if (o.chwila > 0) {
    k.chwila = o.chwila;
    k.urzadzenie = id_urzadzenia(o.urzadzenie) ? o.urzadzenie : "";
  }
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
  // Empty names are never counted as new.
  for (const std::string &s : nazwy) n += !s.empty() && nowa(p, s);
  return n;
}

int ile_do_powtorki(const Pamiec &p, int dzis) {
  int n = 0;
  for (const auto &e : p) n += e.second.termin <= dzis;
  return n;
}

bool id_urzadzenia(const std::string &id) {
  if (id.empty() || id.size() > 40) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
      return false;
  return true;
}

// A moment a line can hold: up to 12 digits.
static bool chwila_z(const std::string &s, int64_t &v) {
  // Twelve digits fit int64_t without overflow.
  if (s.empty() || s.size() > 12) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

// The same upper bound as chwila_z, so any moment written reads back.
static bool z_chwila(const Karta &k) { return k.chwila > 0 && k.chwila <= 999999999999LL; }

bool nazwa_karty(const std::string &nazwa) {
  if (nazwa.empty() || nazwa.size() > 200) return false;
  for (unsigned char c : nazwa)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

bool nazwa_mylona(const std::string &nazwa) {
  return nazwa_karty(nazwa) && nazwa.find_first_of("=|") == std::string::npos;
}

std::string linia_karty(const std::string &nazwa, const Karta &k) {
  std::string s = nazwa + "\t" + std::to_string(w_zakresie(k.pudelko, 0, PUDELKA - 1)) + "\t" +
                  data_z_dnia(dzien_pliku(k.termin)) + "\t" + std::to_string(liczba_pliku(k.dobre)) + "\t" +
                  std::to_string(liczba_pliku(k.zle)) + "\t" + data_z_dnia(dzien_pliku(k.widziana));
  std::string m;
  for (const auto &e : k.mylone)
    if (nazwa_mylona(e.first) && e.second > 0)
      m += (m.empty() ? "" : "|") + e.first + "=" + std::to_string(liczba_pliku(e.second));
  // Nine fields when the card has a moment (wrong names "-" when there are none), seven when it
  // has wrong names only, six otherwise; z_linii_karty accepts exactly these counts.
  if (z_chwila(k))
    s += "\t" + (m.empty() ? "-" : m) + "\t" + std::to_string(k.chwila) + "\t" +
         (id_urzadzenia(k.urzadzenie) ? k.urzadzenie : "-");
  else if (!m.empty())
    s += "\t" + m;
  return s + "\n";
}

// The wrong names field: "name=count|..."; false when it is not one.
static bool z_mylonych(const std::string &pole, std::map<std::string, int> &m) {
  // The loop runs once more after the last '|', so an empty field, a trailing '|', a zero count or
  // a name listed twice all make the field invalid.
  m.clear();
  size_t od = 0;
  while (od <= pole.size()) {
    size_t kreska = pole.find('|', od);
    if (kreska == std::string::npos) kreska = pole.size();
    const std::string e = pole.substr(od, kreska - od);
    const size_t rowna = e.rfind('=');
    int n;
    if (rowna == std::string::npos || !nazwa_mylona(e.substr(0, rowna)) || !liczba(e.substr(rowna + 1), n) || n == 0 ||
        m.count(e.substr(0, rowna)))
      return false;
    m[e.substr(0, rowna)] = n;
    od = kreska + 1;
  }
  return true;
}

bool z_linii_karty(const std::string &linia, std::string &nazwa, Karta &k) {
  const std::vector<std::string> p = pola(linia);
  Karta r;
  // The 7-field form needs a non-empty wrong-names field; "-" is accepted only in the 9-field
  // form.
  if ((p.size() != 6 && p.size() != 7 && p.size() != 9) || !nazwa_karty(p[0])) return false;
  if (!liczba(p[1], r.pudelko) || r.pudelko >= PUDELKA) return false;
  if (!dzien_z_daty(p[2], r.termin) || !liczba(p[3], r.dobre) || !liczba(p[4], r.zle)) return false;
  if (!dzien_z_daty(p[5], r.widziana)) return false;
  if (p.size() == 7 && !z_mylonych(p[6], r.mylone)) return false;
  if (p.size() == 9) {
    if (p[6] != "-" && !z_mylonych(p[6], r.mylone)) return false;
    if (!chwila_z(p[7], r.chwila) || (p[8] != "-" && !id_urzadzenia(p[8]))) return false;
    if (p[8] != "-") r.urzadzenie = p[8];
  }
  nazwa = p[0];
  k = r;
  return true;
}

std::string tekst_pamieci(const Pamiec &p, const std::string &zachowane) {
  bool chwile = false;
  for (const auto &e : p) chwile = chwile || z_chwila(e.second);
  // Version 3 only when some card carries a moment; otherwise version 2, which a version 2 game
  // can still read.
  std::string s = std::string(chwile ? NAGLOWEK_PAMIECI_3 : NAGLOWEK_PAMIECI) + "\n";
  for (const auto &e : p)
    if (nazwa_karty(e.first)) s += linia_karty(e.first, e.second);
  return s + zachowane;
}

// Whether card a, read after b for the same flag, takes its place: seen
// later, or on the same day with at least as many answers.
bool pozniej_odpowiedziana(const Karta &a, const Karta &b) {
  // A card without a moment has 0, so any card with a moment counts as answered later. Equal
  // moments fall to the device id in plain string order.
  if (a.chwila != b.chwila) return a.chwila > b.chwila;
  return a.urzadzenie > b.urzadzenie;
}

static bool pozniejsza(const Karta &a, const Karta &b) {
  // Ties go to a. In z_tekstu_pamieci a is the line read later; in scal_pamieci it is b's card.
  // Without moments: the later day seen, then at least as many answers.
  if (a.chwila > 0 || b.chwila > 0) return !pozniej_odpowiedziana(b, a);
  if (a.widziana != b.widziana) return a.widziana > b.widziana;
  return (int64_t)a.dobre + a.zle >= (int64_t)b.dobre + b.zle;
}

bool z_tekstu_pamieci(const std::string &tekst, Pamiec &p, Reszta *reszta) {
  p.clear();
  Reszta r;
  size_t od = poczatek_tekstu(tekst);
  std::string linia;
  bool cala = false;
  // Any of the three version headers is accepted, but it must be a whole line with its line break.
  if (!nastepna_linia(tekst, od, linia, cala) || !cala || (linia != NAGLOWEK_PAMIECI && linia != NAGLOWEK_PAMIECI_1 && linia != NAGLOWEK_PAMIECI_3))
    return false;
  // The game replaces the file whole, so a last line without its line break
  // was left so by an editor: taken when it is a whole card.
  std::set<std::string> dwa_razy;
  for (size_t poczatek = od; nastepna_linia(tekst, od, linia, cala); poczatek = od) {
    std::string nazwa;
    Karta k;
    if (!z_linii_karty(linia, nazwa, k)) {
      if (!linia.empty()) {
        // An unparsed line is kept byte for byte from its start to past its line end, so it is
        // written back unchanged after the cards; empty lines are dropped.
        r.linie += tekst.substr(poczatek, od - poczatek);
        r.ile++;
      }
      continue;
    }
    auto it = p.find(nazwa);
    if (it == p.end()) {
      p[nazwa] = k;
      continue;
    }
    // The set counts each name once, however many lines it appears on.
    dwa_razy.insert(nazwa);
    if (pozniejsza(k, it->second)) it->second = k;
  }
  r.scalone = (int)dwa_razy.size();
  if (reszta) *reszta = r;
  return true;
}

Pamiec scal_pamieci(const Pamiec &a, const Pamiec &b) {
  Pamiec p = a;
  for (const auto &e : b) {
    auto it = p.find(e.first);
    // pozniejsza(b's card, a's card) lets b's card win ties.
    if (it == p.end() || pozniejsza(e.second, it->second)) p[e.first] = e.second;
  }
  return p;
}

Pamiec scal(const Pamiec &z_pliku, const std::vector<Odpowiedz> &nowe) {
  Pamiec p = z_pliku;
  for (const Odpowiedz &o : nowe) zapisz_odpowiedz(p, o);
  return p;
}

static std::string plik_w(const std::string &folder) { return folder + "/" + PLIK_PAMIECI; }

// The file's cards and what else it holds. `jest`: the file holds anything
// at all (none, or one made whose first write never came, is an empty memory).
static bool wczytaj(const std::string &folder, Pamiec &p, Reszta &reszta, bool &jest, std::string &uwaga) {
  std::string tekst;
  if (!przeczytaj_caly(plik_w(folder), LIMIT_PAMIECI, tekst, uwaga)) return false;
  // An empty file counts as no file, so zapisz_pamiec then writes the whole of the game's memory.
  jest = !tekst.empty();
  Pamiec r;
  if (jest && !z_tekstu_pamieci(tekst, r, &reszta)) {
    uwaga = plik_w(folder) + ": not a learning memory of this program (header), left as it is";
    return false;
  }
  // p is assigned only after a successful parse, so on failure the caller's memory is unchanged.
  p = r;
  return true;
}

bool wczytaj_pamiec(const std::string &folder, Pamiec &p, std::string &uwaga) {
  Reszta reszta;
  bool jest;
  return wczytaj(folder, p, reszta, jest, uwaga);
}

bool wczytaj_ponownie(const std::string &folder, Pamiec &p, const std::vector<Odpowiedz> &nowe,
                      std::string &uwaga) {
  Pamiec z_pliku;
  Reszta reszta;
  bool jest;
  if (!wczytaj(folder, z_pliku, reszta, jest, uwaga)) return false;
  // With no file content p is left as it is.
  if (jest) p = scal(z_pliku, nowe);
  return true;
}

bool zastap_pamiec(const std::string &folder, const Pamiec &p, const std::string &zachowane, std::string &uwaga) {
  const std::string tekst = tekst_pamieci(p, zachowane);
  // Checked before anything is written, so an oversized memory leaves the file as it was.
  if (tekst.size() > LIMIT_PAMIECI) {
    uwaga = plik_w(folder) + ": would grow past " + std::to_string(LIMIT_PAMIECI) + " bytes, left as it is";
    return false;
  }
  return zastap_plik(folder, PLIK_PAMIECI, tekst, uwaga);
}

std::string linie_bez_powtorek(const std::string &mam, const std::string &dodawane) {
  std::set<std::string> sa;
  std::string linia, r;
  bool cala;
  size_t od = 0;
  while (nastepna_linia(mam, od, linia, cala)) sa.insert(linia);
  od = 0;
  while (nastepna_linia(dodawane, od, linia, cala))
    if (!linia.empty() && sa.insert(linia).second) r += linia + "\n";
  return r;
}

bool zapisz_pamiec(const std::string &folder, Pamiec &p, std::vector<Odpowiedz> &nowe, std::string &uwaga) {
  if (folder.empty()) {
    uwaga = brak_folderu_gracza();
    return false;
  }
  if (gracz_usuniety(folder, uwaga) || !zrob_folder(folder, uwaga)) return false;
  // Two copies saving at once take turns; the later one reads what the
  // earlier one wrote.
  const std::string plik = plik_w(folder);
  // Held until after the write so that another copy reads only a finished file; closed on every
  // path below.
  int blokada = zablokuj(folder, ".pamiec.lock", uwaga);
  bool ok = blokada >= 0;
  Pamiec z_pliku, nowa_p;
  Reszta reszta;
  bool jest = false;
  if (ok) ok = wczytaj(folder, z_pliku, reszta, jest, uwaga);
  // Checked after the read, so a foreign header is reported first.
  if (ok && plik_tylko_do_odczytu(plik)) {
    uwaga = plik + ": read-only, left as it is";
    ok = false;
  }
  if (ok) {
    // Without a file (the folder deleted while the game ran) the whole
    // memory the game holds goes in, not only the answers since.
    nowa_p = jest ? scal(z_pliku, nowe) : p;
  }
  if (ok) ok = zastap_pamiec(folder, nowa_p, reszta.linie, uwaga);
  if (blokada >= 0) plik_zamknij(blokada);
  if (!ok) return false;
  pliki_zapisane();
  // p and nowe change only after a successful write, so failed answers stay queued for the next
  // save.
  p = nowa_p;
  nowe.clear();
  uwaga.clear();
  if (reszta.ile)
    uwaga += plik + ": " + std::to_string(reszta.ile) + (reszta.ile == 1 ? " line" : " lines") +
             " not understood, kept as " + (reszta.ile == 1 ? "it was" : "they were") + " at the end of the file\n";
  if (reszta.scalone)
    uwaga += plik + ": " + std::to_string(reszta.scalone) + (reszta.scalone == 1 ? " flag" : " flags") +
             " on more than one line, now one line each (the card seen last)\n";
  // Each note ends in a newline; the last one is dropped so that uwaga does not end in a line
  // break.
  if (!uwaga.empty()) uwaga.pop_back();
  return true;
}

int dzisiaj() {
  const std::tm tm = czas_lokalny(std::time(nullptr));
  // tm_year counts from 1900 and tm_mon from 0.
  return dzien(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

