/*
 * Holds the language in use and the Polish-names switch. It also maps each Tekst key to its string
 * through an index that is built from the three tables on the first call to tekst. A key a
 * language lacks falls back to Polish, then to "". The language is chosen in this order: the
 * command line's code, the player's, the computer's, then the system's tag list. The plural forms
 * and the %d filling both read the global jezyk.
 */
#include "jezyk/jezyk.h"

#include <cctype>
#include <cstdio>

#include "jezyk/teksty_en.h"
#include "jezyk/teksty_pl.h"
#include "jezyk/teksty_uk.h"

Jezyk jezyk = PL;
bool nazwy_polskie = false;

static const char *const KODY[ILE_JEZYKOW] = {"pl", "uk", "en"};

// The count is the array's length. Any j other than UK or EN gets the Polish table.
const WpisTekstu *tabela(Jezyk j, int &ile) {
  switch (j) {
    case UK: ile = sizeof TEKSTY_UK / sizeof *TEKSTY_UK; return TEKSTY_UK;
    case EN: ile = sizeof TEKSTY_EN / sizeof *TEKSTY_EN; return TEKSTY_EN;
    default: ile = sizeof TEKSTY_PL / sizeof *TEKSTY_PL; return TEKSTY_PL;
  }
}

// Each table by key, laid out once.
struct Indeks {
  // Zero-initialised, so a key a table lacks stays null, and tekst takes null as missing. A key
  // listed twice keeps its later entry.
  const char *t[ILE_JEZYKOW][ILE_TEKSTOW] = {};
  Indeks() {
    for (int j = 0; j < ILE_JEZYKOW; j++) {
      int ile = 0;
      const WpisTekstu *w = tabela(Jezyk(j), ile);
      for (int i = 0; i < ile; i++) t[j][w[i].klucz] = w[i].tekst;
    }
  }
};

const char *tekst(Tekst t, Jezyk j) {
  // Built once, on the first call, as a function-local static.
  static const Indeks indeks;
  const char *s = indeks.t[j][t];
  return s ? s : indeks.t[PL][t] ? indeks.t[PL][t] : "";
}

const char *tekst(Tekst t) { return tekst(t, jezyk); }

const char *kod_jezyka(Jezyk j) { return KODY[j]; }

int jezyk_z_kodu(const std::string &kod) {
  for (int j = 0; j < ILE_JEZYKOW; j++)
    if (kod == KODY[j]) return j;
  return -1;
}

// Tags are cut at ":", ",", " " or ";". For example, "de_DE,en-GB" tries "de", which is not ours,
// and then "en", which gives EN. Empty tokens between separators match no code.
Jezyk jezyk_z_ustawien(const std::string &lista) {
  size_t i = 0;
  while (i < lista.size()) {
    size_t k = lista.find_first_of(":, ;", i);
    if (k == std::string::npos) k = lista.size();
    std::string tag = lista.substr(i, k - i);
    // The language part: up to "_", "-", "." or "@", in small letters.
    tag = tag.substr(0, tag.find_first_of("_-.@"));
    for (char &c : tag) c = (char)std::tolower((unsigned char)c);
    const int j = jezyk_z_kodu(tag);
    if (j >= 0) return Jezyk(j);
    i = k + 1;
  }
  return PL;
}

Jezyk wybierz_jezyk(const std::string &z_polecenia, const std::string &gracza, const std::string &komputera,
                    const std::string &systemu) {
  for (const std::string *k : {&z_polecenia, &gracza, &komputera}) {
    const int j = jezyk_z_kodu(*k);
    if (j >= 0) return Jezyk(j);
  }
  return jezyk_z_ustawien(systemu);
}

bool wybierz_nazwy_polskie(const std::string &gracza, const std::string &komputera) {
  for (const std::string *k : {&gracza, &komputera})
    if (*k == "tak" || *k == "nie") return *k == "tak";
  return false;
}

// Traced for n=21: PL gives wiele (n is not 1, and j=1 is not 2..4), while UK gives jeden (j==1,
// d!=11). With n=12, d=12, so wiele in both. With n=22, kilka in both. A negative n yields a
// negative remainder and so gets wiele.
const char *odmiana_jezyka(int n, Tekst jeden, Tekst kilka, Tekst wiele) {
  const int j = n % 10, d = n % 100;
  switch (jezyk) {
    case EN: return tekst(n == 1 ? jeden : wiele);
    case UK:
      if (j == 1 && d != 11) return tekst(jeden);
      return tekst(j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele);
    default:
      if (n == 1) return tekst(jeden);
      return tekst(j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele);
  }
}

std::string tekst_z_liczba(Tekst t, int n) {
  char s[256];
  // The table's text is the format, so it should hold one %d. The output is cut to 255 bytes.
  std::snprintf(s, sizeof s, tekst(t), n);
  return s;
}
