/*
 * Keeps the players' list in gracze.tsv and each player's files under gracze/<id>. Names are
 * checked as UTF-8 code points and compared through a small-letter fold for Latin and Cyrillic.
 * The list's lines are parsed and written here, and every change goes through zmien_liste, which
 * takes the lock, reads the list again, applies the change to a copy and replaces the file whole.
 * Removing a player moves its folder to usunieci with its line written inside, and restoring moves
 * it back, undoing the move when the list cannot be written. przygarnij_pliki and the dolacz_
 * functions bring the top-level memory and results files into a player's folder, moving them when
 * the folder has none and merging them otherwise.
 */
#include "storage/gracze.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>

#include "platform/platforma_pliki.h"
#include "storage/historia_wynikow.h"
#include "storage/linie.h"
#include "storage/zapis.h"

const char *const NAGLOWEK_GRACZY = "trezalia-gracze\t1";
const char *const PLIK_GRACZY = "gracze.tsv";
const char *const FOLDER_BEZ_LISTY = "bez_listy";
const char *const PLIK_USUNIETEGO = "gracz.tsv";
// Read cap for the list and for a removed player's line file: 64 << 10 = 65536 bytes.
static const size_t LIMIT_GRACZY = 64 << 10;

// --- Names ---

std::string przytnij(const std::string &s) {
  // Only ASCII spaces are trimmed, not tabs. For example " Ala " gives a=1 and last non-space 3,
  // so substr(1, 3) is "Ala".
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The code points of UTF-8 text; false when it is not valid UTF-8 (overlong
// forms and surrogates too).
static bool znaki(const std::string &s, std::vector<unsigned> &z) {
  z.clear();
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    // n is the number of continuation bytes after the lead byte, so 0xC3 gives 1 and 0xE2 gives 2.
    // A stray continuation byte (0x80–0xBF) or 0xF8 and above gives -1.
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // For n > 0 this needs the last continuation byte at i+n < size; the + (n == 0) makes the test
    // always pass for ASCII. For example "\xC3" alone has i=0, n=1 and 1 >= 1, so it is refused.
    if (n < 0 || i + n >= s.size() + (n == 0)) return false;
    // Keeps the lead byte's payload bits: 0x3F >> 1 = 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    unsigned u = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; k++) {
      const unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      u = u << 6 | (d & 0x3F);
    }
    static const unsigned najmniejszy[4] = {0, 0x80, 0x800, 0x10000};
    // Each length has a smallest code point, so an overlong form is refused: C0 80 decodes to 0,
    // which is below 0x80.
    if (u < najmniejszy[n] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
    z.push_back(u);
    i += n + 1;
  }
  return true;
}

// Encodes one code point as UTF-8 in 1 to 4 bytes, the same ranges znaki decodes.
static void dopisz_znak(std::string &s, unsigned u) {
  if (u < 0x80) {
    s += (char)u;
  } else if (u < 0x800) {
    s += (char)(0xC0 | u >> 6);
    s += (char)(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    s += (char)(0xE0 | u >> 12);
    s += (char)(0x80 | (u >> 6 & 0x3F));
    s += (char)(0x80 | (u & 0x3F));
  } else {
    s += (char)(0xF0 | u >> 18);
    s += (char)(0x80 | (u >> 12 & 0x3F));
    s += (char)(0x80 | (u >> 6 & 0x3F));
    s += (char)(0x80 | (u & 0x3F));
  }
}

bool kody_znakow(const std::string &tekst, std::vector<unsigned> &z) { return znaki(tekst, z); }

int znakow(const std::string &tekst) {
  std::vector<unsigned> z;
  return znaki(tekst, z) ? (int)z.size() : -1;
}

// A small letter for a capital one: Latin (the Polish letters among them)
// and Cyrillic.
static unsigned mala(unsigned u) {
  // Latin-1 capitals 0xC0–0xDE move up by 32; 0xD7, the multiplication sign, is skipped.
  if (u >= 'A' && u <= 'Z') return u + 32;
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return u + 32;
  // In these ranges a capital is even and its small letter the next odd one, so Ą 0x104 | 1 gives
  // ą 0x105.
  if ((u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177)) return u | 1;
  // Here the capital is odd and the small letter follows it: Ł 0x141 + 1 gives ł 0x142.
  if (u >= 0x139 && u <= 0x148 && (u & 1)) return u + 1;
  if (u == 0x178) return 0xFF;
  // Ź 0x179, Ż 0x17B and Ž 0x17D each map to the next code point.
  if (u >= 0x179 && u <= 0x17E && (u & 1)) return u + 1;
  // Basic Cyrillic capitals 0x410–0x42F become 0x430–0x44F, and 0x400–0x40F become 0x450–0x45F
  // through +80.
  if (u >= 0x410 && u <= 0x42F) return u + 32;
  if (u >= 0x400 && u <= 0x40F) return u + 80;
  if (u >= 0x490 && u <= 0x4BF) return u | 1;
  return u;
}

std::string male_litery(const std::string &tekst) {
  std::vector<unsigned> z;
  // Text that is not valid UTF-8 comes back unchanged, so it still compares byte for byte.
  if (!znaki(tekst, z)) return tekst;
  std::string s;
  for (unsigned u : z) dopisz_znak(s, mala(u));
  return s;
}

// C0 controls (tab and line feed among them), DEL, C1 controls, and the Unicode line and paragraph
// separators. Refusing these keeps a name from breaking a tab-separated line.
static bool sterujacy(unsigned u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }

// The name alone, without the others: its length and its characters.
static Imie samo_imie(const std::string &imie) {
  // The validity and control checks cover the whole typed text, spaces included. Emptiness and
  // length are then judged after trimming, with length counted in code points. For example "   "
  // gives IMIE_PUSTE.
  std::vector<unsigned> z;
  if (!znaki(imie, z)) return IMIE_ZLE_ZNAKI;
  for (unsigned u : z)
    if (sterujacy(u)) return IMIE_ZLE_ZNAKI;
  const std::string p = przytnij(imie);
  if (p.empty()) return IMIE_PUSTE;
  if (znakow(p) > DLUGOSC_IMIENIA) return IMIE_ZA_DLUGIE;
  return IMIE_DOBRE;
}

int gracz_o_imieniu(const std::vector<Gracz> &gracze, const std::string &imie) {
  // Both sides are folded; stored names are already trimmed, since z_linii_gracza and the add and
  // rename paths refuse or trim padding. The first match wins.
  const std::string m = male_litery(przytnij(imie));
  for (size_t i = 0; i < gracze.size(); i++)
    if (male_litery(gracze[i].imie) == m) return (int)i;
  return -1;
}

Imie sprawdz_imie(const std::string &imie, const std::vector<Gracz> &gracze, const std::string &pomin) {
  const Imie s = samo_imie(imie);
  if (s != IMIE_DOBRE) return s;
  const int i = gracz_o_imieniu(gracze, imie);
  // `pomin` lets a rename keep its own name, for instance changing only its case from "ala" to
  // "Ala".
  return i >= 0 && gracze[i].id != pomin ? IMIE_ZAJETE : IMIE_DOBRE;
}

// --- The list's text ---

std::string linia_gracza(const Gracz &g) {
  // Fields are not escaped; names hold no tab or line break because sterujacy refuses them. An
  // empty emblem or last-played value is written as "-".
  return g.id + "\t" + g.imie + "\t" + (g.godlo.empty() ? "-" : g.godlo) + "\t" + g.utworzony + "\t" +
         (g.ostatnio.empty() ? "-" : g.ostatnio) + "\n";
}

static bool id_dobre(const std::string &id) {
  // Accepts 1 to 9 digits with no leading zero, so std::stol in nowe_id cannot overflow, and "01"
  // can never stand beside "1".
  if (id.empty() || id.size() > 9 || id[0] == '0') return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

// "YYYY-MM-DD HH:MM:SS" of real numbers.
static bool data_i_czas(const std::string &s) {
  int d;
  // The date part is left to dzien_z_daty and the clock is checked by hand. Seconds up to 60 pass.
  if (s.size() != 19 || s[10] != ' ' || !dzien_z_daty(s.substr(0, 10), d)) return false;
  const std::string c = s.substr(11);
  if (c[2] != ':' || c[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (c[i] < '0' || c[i] > '9') return false;
  return std::stoi(c.substr(0, 2)) < 24 && std::stoi(c.substr(3, 2)) < 60 && std::stoi(c.substr(6, 2)) < 61;
}

bool z_linii_gracza(const std::string &linia, Gracz &g) {
  const std::vector<std::string> p = pola(linia);
  int d;
  // A name with spaces around it is refused, so the list never holds padded names that trimmed
  // input could not match.
  if (p.size() != 5 || !id_dobre(p[0]) || samo_imie(p[1]) != IMIE_DOBRE || przytnij(p[1]) != p[1]) return false;
  if (p[2] != "-" && !nazwa_karty(p[2])) return false;
  if (!dzien_z_daty(p[3], d)) return false;
  if (p[4] != "-" && !data_i_czas(p[4])) return false;
  // "-" read back as "" for the emblem and for last played.
  g = {p[0], p[1], p[2] == "-" ? "" : p[2], p[3], p[4] == "-" ? "" : p[4]};
  return true;
}

bool z_tekstu_graczy(const std::string &tekst, std::vector<Gracz> &gracze, int &zlych) {
  gracze.clear();
  zlych = 0;
  size_t od = poczatek_tekstu(tekst);
  std::string linia;
  bool cala = false;
  // The header must be the first line exactly; any other header, a later version's too, refuses
  // the whole text.
  if (!nastepna_linia(tekst, od, linia, cala) || linia != NAGLOWEK_GRACZY) return false;
  std::set<std::string> id, imiona;
  while (nastepna_linia(tekst, od, linia, cala)) {
    Gracz g;
    // Empty lines are skipped and not counted as bad.
    if (linia.empty()) continue;
    // On a repeated id, a repeated name ignoring case, or a line past the 40th taken player, the
    // earlier line wins and this one counts as bad.
    if (!z_linii_gracza(linia, g) || !id.insert(g.id).second || !imiona.insert(male_litery(g.imie)).second ||
        (int)gracze.size() == NAJWIECEJ_GRACZY) {
      zlych++;
      continue;
    }
    gracze.push_back(g);
  }
  return true;
}

std::string tekst_graczy(const std::vector<Gracz> &gracze) {
  std::string s = std::string(NAGLOWEK_GRACZY) + "\n";
  for (const Gracz &g : gracze) s += linia_gracza(g);
  return s;
}

std::string nowe_id(const std::vector<Gracz> &gracze) {
  long n = 0;
  // The largest id plus one, so an empty list gives "1". Ids passed id_dobre, so std::stol fits.
  for (const Gracz &g : gracze) n = std::max(n, std::stol(g.id));
  return std::to_string(n + 1);
}

int ostatni_gracz(const std::vector<Gracz> &gracze) {
  int o = -1;
  for (size_t i = 0; i < gracze.size(); i++)
    if (o < 0 || gracze[i].ostatnio > gracze[o].ostatnio) o = (int)i;
  return o;
}

// --- In the data folder ---

std::string folder_gracza_w(const std::string &dane, const std::string &id) {
  // An empty id means the data folder itself, where the files of a game with no player live.
  return id.empty() ? dane : dane + "/gracze/" + id;
}

static std::string plik_listy(const std::string &dane) { return dane + "/" + PLIK_GRACZY; }

ListaGraczy wczytaj_graczy(const std::string &dane) {
  ListaGraczy l;
  std::string tekst;
  // With no data folder the result is an empty list that can be written.
  if (dane.empty()) return l;
  if (!przeczytaj_caly(plik_listy(dane), LIMIT_GRACZY, tekst, l.uwaga)) {
    l.zapisywalna = false;
    l.nieczytelna = true;
    return l;
  }
  // An empty file gives an empty list that can be written.
  if (tekst.empty()) return l;
  int zlych = 0;
  if (!z_tekstu_graczy(tekst, l.gracze, zlych)) {
    l.zapisywalna = false;
    l.nieczytelna = true;
    l.uwaga = plik_listy(dane) + ": not a players list of this program (header), left as it is";
  } else if (zlych) {
    l.zapisywalna = false;
    l.nieczytelna = l.gracze.empty();
    l.uwaga = plik_listy(dane) + ": " + std::to_string(zlych) + (zlych == 1 ? " line" : " lines") +
              " not understood; the list is left as it is until mended";
  }
  return l;
}

// A change made to the list under its lock, the list read again first,
// and the list written back when the change says so.
static Zmiana zmien_liste(const std::string &dane, std::string &uwaga,
                          const std::function<Zmiana(std::vector<Gracz> &)> &zmiana) {
  if (dane.empty()) {
    uwaga = brak_folderu_gracza();
    return ZMIANA_BLAD;
  }
  // The lock is taken before the list is read again, so a change by another running game is read
  // rather than written over.
  if (!zrob_folder(dane, uwaga)) return ZMIANA_BLAD;
  const int blokada = zablokuj(dane, ".gracze.lock", uwaga);
  if (blokada < 0) return ZMIANA_BLAD;
  ListaGraczy l = wczytaj_graczy(dane);
  Zmiana z = ZMIANA_BLAD;
  if (!l.zapisywalna) {
    uwaga = l.uwaga;
  } else if (plik_tylko_do_odczytu(plik_listy(dane))) {
    uwaga = plik_listy(dane) + ": read-only, left as it is";
  } else {
    // The change works on a copy. The list file is replaced only on ZMIANA_ZROBIONA, and the lock
    // is closed on every path once it was taken.
    std::vector<Gracz> g = l.gracze;
    z = zmiana(g);
    if (z == ZMIANA_ZROBIONA && !zastap_plik(dane, PLIK_GRACZY, tekst_graczy(g), uwaga)) z = ZMIANA_BLAD;
  }
  if (z == ZMIANA_ZROBIONA) pliki_zapisane();
  plik_zamknij(blokada);
  return z;
}

static int numer(const std::vector<Gracz> &g, const std::string &id) {
  for (size_t i = 0; i < g.size(); i++)
    if (g[i].id == id) return (int)i;
  return -1;
}

Zmiana dodaj_gracza(const std::string &dane, Gracz &nowy, Imie &imie, std::string &uwaga) {
  bool pierwszy = false;
  Zmiana z = zmien_liste(dane, uwaga, [&](std::vector<Gracz> &g) {
    imie = sprawdz_imie(nowy.imie, g);
    if (imie != IMIE_DOBRE) return ZMIANA_ZLE_IMIE;
    if ((int)g.size() >= NAJWIECEJ_GRACZY) return ZMIANA_ZA_DUZO;
    // An id whose folder is nowhere yet (a removed player's stays aside).
    std::string id = nowe_id(g);
    while (plik_jest(folder_gracza_w(dane, id)) || plik_jest(dane + "/usunieci/" + id)) id = std::to_string(std::stol(id) + 1);
    nowy.id = id;
    nowy.imie = przytnij(nowy.imie);
    nowy.utworzony = data_z_dnia(dzisiaj());
    nowy.ostatnio.clear();
    // "First" is judged from the list read under the lock, not an earlier copy.
    pierwszy = g.empty();
    g.push_back(nowy);
    return ZMIANA_ZROBIONA;
  });
  if (z != ZMIANA_ZROBIONA) return z;
  // The list names the player before the files move: a move cut short is
  // finished by the next start (przygarnij_pliki).
  std::string u;
  const std::string folder = folder_gracza_w(dane, nowy.id);
  // The list is already written by now, so a failure here keeps ZMIANA_ZROBIONA and only sets the
  // note.
  if (!zrob_folder(folder, u) || (pierwszy && !przygarnij_pliki(dane, folder, u))) uwaga = u;
  return z;
}

Zmiana zmien_gracza(const std::string &dane, const Gracz &zmieniony, Imie &imie, std::string &uwaga) {
  return zmien_liste(dane, uwaga, [&](std::vector<Gracz> &g) {
    const int i = numer(g, zmieniony.id);
    if (i < 0) return ZMIANA_NIE_MA;
    imie = sprawdz_imie(zmieniony.imie, g, zmieniony.id);
    if (imie != IMIE_DOBRE) return ZMIANA_ZLE_IMIE;
    g[i].imie = przytnij(zmieniony.imie);
    // The emblem is stored as given; it is not checked here.
    g[i].godlo = zmieniony.godlo;
    return ZMIANA_ZROBIONA;
  });
}

Zmiana usun_gracza(const std::string &dane, const std::string &id, std::string &uwaga) {
  return zmien_liste(dane, uwaga, [&](std::vector<Gracz> &g) {
    const int i = numer(g, id);
    if (i < 0) return ZMIANA_NIE_MA;
    const std::string folder = folder_gracza_w(dane, id);
    // The name goes with the folder: written in it before it moves.
    if (!zrob_folder(folder, uwaga) || !zastap_plik(folder, PLIK_USUNIETEGO, tekst_graczy({g[i]}), uwaga))
      return ZMIANA_BLAD;
    if (!zrob_folder(dane + "/usunieci", uwaga)) return ZMIANA_BLAD;
    std::string cel = dane + "/usunieci/" + id;
    // When usunieci/<id> is taken, suffixes -2, -3 and so on follow. With usunieci/4 and 4-2
    // present, the folder goes to 4-3.
    for (int n = 2; plik_jest(cel); n++) cel = dane + "/usunieci/" + id + "-" + std::to_string(n);
    if (!plik_przenies(folder, cel)) {
      uwaga = folder + ": " + std::strerror(errno);
      return ZMIANA_BLAD;
    }
    folder_na_dysk(dane + "/gracze");
    folder_na_dysk(dane + "/usunieci");
    // The player leaves the list only after the folder has moved.
    g.erase(g.begin() + i);
    return ZMIANA_ZROBIONA;
  });
}

std::vector<Usuniety> usunieci_gracze(const std::string &dane) {
  std::vector<Usuniety> u;
  if (dane.empty()) return u;
  for (const std::string &f : plik_lista(dane + "/usunieci")) {
    const std::string folder = dane + "/usunieci/" + f;
    std::string tekst, uwaga;
    std::vector<Gracz> g;
    int zlych = 0;
    // A subfolder whose line file cannot be read is left out.
    if (!przeczytaj_caly(folder + "/" + PLIK_USUNIETEGO, LIMIT_GRACZY, tekst, uwaga)) continue;
    // The kept entry has id and folder both set to the folder's name and an empty name, and it is
    // listed only when a memory or results file is there.
    if (tekst.empty()) {
      // Removed before names were kept: known by its folder alone.
      if (plik_jest(folder + "/" + PLIK_PAMIECI) || plik_jest(folder + "/" + PLIK_WYNIKOW))
        u.push_back({f, {f, "", "", "", ""}});
    } else if (z_tekstu_graczy(tekst, g, zlych) && g.size() == 1) {
      u.push_back({f, g[0]});
    }
  }
  return u;
}

Zmiana przywroc_gracza(const std::string &dane, const std::string &folder, const std::string &imie_bez_nazwy,
                       Imie &imie, std::string &uwaga) {
  Usuniety kto;
  bool jest = false;
  for (const Usuniety &u : usunieci_gracze(dane))
    if (u.folder == folder) kto = u, jest = true;
  if (!jest) return ZMIANA_NIE_MA;
  // A folder with no name kept gets the caller's name and today as its creation day.
  if (kto.gracz.imie.empty()) {
    kto.gracz.imie = imie_bez_nazwy;
    kto.gracz.utworzony = data_z_dnia(dzisiaj());
  }
  const std::string z = dane + "/usunieci/" + folder;
  std::string na;
  const Zmiana wynik = zmien_liste(dane, uwaga, [&](std::vector<Gracz> &g) {
    imie = sprawdz_imie(kto.gracz.imie, g);
    if (imie != IMIE_DOBRE) return ZMIANA_ZLE_IMIE;
    if ((int)g.size() >= NAJWIECEJ_GRACZY) return ZMIANA_ZA_DUZO;
    Gracz p = kto.gracz;
    // The old id is kept only when it is well-formed, not on the list, and has no folder. A
    // suffixed folder such as "4-2" fails id_dobre and gets a fresh id.
    if (!id_dobre(p.id) || numer(g, p.id) >= 0 || plik_jest(folder_gracza_w(dane, p.id))) {
      p.id = nowe_id(g);
      while (plik_jest(folder_gracza_w(dane, p.id)) || plik_jest(dane + "/usunieci/" + p.id))
        p.id = std::to_string(std::stol(p.id) + 1);
    }
    if (!zrob_folder(dane + "/gracze", uwaga)) return ZMIANA_BLAD;
    if (!plik_przenies(z, folder_gracza_w(dane, p.id))) {
      uwaga = z + ": " + std::strerror(errno);
      return ZMIANA_BLAD;
    }
    // `na` is set only after the move succeeded, so it marks that there is a move to undo.
    na = folder_gracza_w(dane, p.id);
    folder_na_dysk(dane + "/gracze");
    folder_na_dysk(dane + "/usunieci");
    g.push_back(p);
    return ZMIANA_ZROBIONA;
  });
  // The list not written: the folder back where it was, name and all.
  if (wynik != ZMIANA_ZROBIONA && !na.empty()) plik_przenies(na, z);
  // The removed player's line file is deleted only once the player is back on the list.
  if (wynik == ZMIANA_ZROBIONA) plik_usun(na + "/" + PLIK_USUNIETEGO);
  return wynik;
}

Zmiana zagral(const std::string &dane, const std::string &id, const std::string &kiedy, std::string &uwaga) {
  return zmien_liste(dane, uwaga, [&](std::vector<Gracz> &g) {
    const int i = numer(g, id);
    if (i < 0) return ZMIANA_NIE_MA;
    // `kiedy` is stored as given.
    g[i].ostatnio = kiedy;
    return ZMIANA_ZROBIONA;
  });
}

// --- The files brought together ---

static const size_t LIMIT_WYNIKOW_CALYCH = 16 << 20;

bool dolacz_pamiec(const std::string &folder, const Pamiec &karty, const std::string &linie, std::string &uwaga) {
  if (!zrob_folder(folder, uwaga)) return false;
  const int blokada = zablokuj(folder, ".pamiec.lock", uwaga);
  if (blokada < 0) return false;
  const std::string plik = folder + "/" + PLIK_PAMIECI;
  std::string tekst;
  Pamiec moja;
  Reszta reszta;
  // A missing or empty memory file leaves `moja` empty, so the incoming cards are written as they
  // are.
  bool ok = przeczytaj_caly(plik, LIMIT_PAMIECI, tekst, uwaga);
  if (ok && !tekst.empty() && !z_tekstu_pamieci(tekst, moja, &reszta)) {
    uwaga = plik + ": not a learning memory of this program (header), left as it is";
    ok = false;
  }
  if (ok && plik_tylko_do_odczytu(plik)) {
    uwaga = plik + ": read-only, left as it is";
    ok = false;
  }
  // The file's own unread lines come first, then the incoming ones, after the merged cards.
  if (ok) ok = zastap_plik(folder, PLIK_PAMIECI, tekst_pamieci(scal_pamieci(moja, karty), reszta.linie + linie), uwaga);
  plik_zamknij(blokada);
  if (ok) pliki_zapisane();
  return ok;
}

bool dolacz_wyniki(const std::string &folder, const std::string &tekst, std::string &uwaga) {
  const std::string plik = folder + "/" + PLIK_WYNIKOW;
  std::string moje;
  if (!przeczytaj_caly(plik, LIMIT_WYNIKOW_CALYCH, moje, uwaga)) return false;
  std::vector<Wynik> mam, dodawane;
  if (!moje.empty() && !z_tekstu(moje, true, mam)) {
    uwaga = plik + ": not a results file of this program (header), left as it is";
    return false;
  }
  if (!z_tekstu(tekst, true, dodawane)) {
    uwaga = "not a results file of this program (header)";
    return false;
  }
  std::set<std::string> linie;
  // Lines are matched by their text as linia_wyniku writes it, so duplicates inside the incoming
  // text are dropped too. With A and B held and B, C, C incoming, only C is appended, once.
  for (const Wynik &w : mam) linie.insert(linia_wyniku(w));
  std::string dopisek;
  for (const Wynik &w : dodawane)
    if (linie.insert(linia_wyniku(w)).second) dopisek += linia_wyniku(w);
  // Nothing new means success with no write.
  return dopisek.empty() || dopisz_wynik(folder, dopisek, uwaga);
}

// One of the top files brought to the folder: moved when the folder has
// none, else merged by `dolacz` and removed.
static bool przygarnij(const std::string &dane, const std::string &do_folderu, const char *nazwa,
                       const std::function<bool(const std::string &tekst, std::string &uwaga)> &dolacz,
                       size_t limit, std::string &uwaga) {
  const std::string z = dane + "/" + nazwa, na = do_folderu + "/" + nazwa;
  // No top-level file means nothing to bring, which counts as success.
  if (!plik_jest(z)) return true;
  if (!plik_jest(na)) {
    if (plik_przenies(z, na)) {
      folder_na_dysk(dane);
      folder_na_dysk(do_folderu);
      return true;
    }
    // EEXIST means the target appeared between the check and the move, so the code falls through
    // to merge.
    if (errno != EEXIST) {
      uwaga = z + ": " + std::strerror(errno);
      return false;
    }
  }
  std::string tekst;
  if (!przeczytaj_caly(z, limit, tekst, uwaga) || !dolacz(tekst, uwaga)) return false;
  // The top file is removed only after a successful merge; on failure it stays for a later try.
  plik_usun(z);
  folder_na_dysk(dane);
  return true;
}

bool przygarnij_pliki(const std::string &dane, const std::string &do_folderu, std::string &uwaga) {
  if (!zrob_folder(do_folderu, uwaga)) return false;
  // A game playing on the top files takes turns with the move.
  const int blokada = zablokuj(dane, ".pamiec.lock", uwaga);
  if (blokada < 0) return false;
  bool ok = przygarnij(dane, do_folderu, PLIK_PAMIECI, [&](const std::string &tekst, std::string &u) {
    Pamiec p;
    Reszta r;
    if (!z_tekstu_pamieci(tekst, p, &r)) {
      u = dane + "/" + PLIK_PAMIECI + ": not a learning memory of this program (header), left as it is";
      return false;
    }
    return dolacz_pamiec(do_folderu, p, r.linie, u);
  }, LIMIT_PAMIECI, uwaga);
  plik_zamknij(blokada);
  std::string u;
  if (!przygarnij(dane, do_folderu, PLIK_WYNIKOW,
                  [&](const std::string &tekst, std::string &u2) { return dolacz_wyniki(do_folderu, tekst, u2); },
                  LIMIT_WYNIKOW_CALYCH, u)) {
    // The results are still tried after a memory failure, but the memory's note is the one kept.
    if (ok) uwaga = u;
    ok = false;
  }
  if (ok) pliki_zapisane();
  return ok;
}
