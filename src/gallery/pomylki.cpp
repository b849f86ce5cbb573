// The review of the flags missed in the last quiz or test: the learning
// gallery of each continent with misses, showing only the missed flags in
// the continent's order; names on hover, the large flag on a right click,
// the next continent with misses on a click on the globe.
#include <algorithm>

#include "shell/ekrany.h"
#include "platform/platforma_obraz.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "media/zasoby.h"
#include "gallery/galeria.h"
#include "jezyk/jezyk.h"

std::vector<std::string> uloz_pomylki(const std::vector<std::string> &lista,
                                      const std::vector<std::string> &pomylone_k, int komorek) {
  auto jest = [&](const std::string &n) {
    return std::find(pomylone_k.begin(), pomylone_k.end(), n) != pomylone_k.end();
  };
  std::vector<std::string> poza;  // missed names the list lacks, sorted
  for (const std::string &n : pomylone_k)
    if (!n.empty() && std::find(lista.begin(), lista.end(), n) == lista.end()) poza.push_back(n);
  std::sort(poza.begin(), poza.end());
  poza.erase(std::unique(poza.begin(), poza.end()), poza.end());
  std::vector<std::string> v;
  size_t p = 0;
  for (const std::string &n : lista) {
    if (n.empty()) continue;
    while (p < poza.size() && poza[p] < n) v.push_back(poza[p++]);
    if (jest(n) && std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
  }
  while (p < poza.size()) v.push_back(poza[p++]);
  if ((int)v.size() > komorek) v.resize(komorek < 0 ? 0 : komorek);
  return v;
}

int nastepny_z_pomylkami(int k) {
  for (int i = 1; i <= 6; i++) {
    int n = (k + i - 1) % 6 + 1;
    if (!pomylone[n].empty()) return n;
  }
  return 0;
}

int poprzedni_z_pomylkami(int k) {
  for (int i = 1; i <= 6; i++) {
    int n = ((k - 1 - i) % 6 + 6) % 6 + 1;
    if (!pomylone[n].empty()) return n;
  }
  return 0;
}

void zostaw_pomylone() {
  std::vector<std::string> lista(nazwy + 1, nazwy + 60);
  std::vector<std::string> v = uloz_pomylki(lista, pomylone[wyb], komorki(wyb));
  for (int i = 1; i <= 59; i++) nazwy[i] = (size_t)(i - 1) < v.size() ? v[i - 1] : std::string();
  ile = (int)v.size();
}

// After a click on the globe or a key: the next (krok 1) or the previous
// continent with misses, if another has any.
static void nastepny_z_bledami(int krok) {
  int n = krok > 0 ? nastepny_z_pomylkami(wyb) : poprzedni_z_pomylkami(wyb);
  if (n == wyb) return;
  wyb = n;
  szykowanie_danych_rys();
}

void pomylki() {
  // The press that opened the review is no click on the gallery.
  czekaj_na_puszczenie(0.01);
  wyb = nastepny_z_pomylkami(0);
  if (wyb == 0) return;
  zmenu = GALERIA_POMYLKI;
  ekran_galerii(tekst(T_POMYLKI_TYTUL), nastepny_z_bledami);
}
