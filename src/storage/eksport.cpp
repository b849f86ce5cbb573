#include "storage/eksport.h"

#include <cerrno>
#include <cstring>

#include "platform/platforma_pliki.h"
#include "storage/historia_wynikow.h"
#include "storage/linie.h"
#include "storage/zapis.h"

const char *const NAGLOWEK_EKSPORTU = "trezalia-postepy\t1";
static const size_t LIMIT_EKSPORTU = 32 << 20;

// The lines of a text, each with LF (CR LF read as LF, a BOM dropped).
static std::vector<std::string> linie_tekstu(const std::string &t) {
  std::vector<std::string> l;
  size_t od = poczatek_tekstu(t);
  std::string linia;
  bool cala;
  while (nastepna_linia(t, od, linia, cala)) l.push_back(linia);
  return l;
}

static std::string sekcja(const char *nazwa, const std::string &tekst) {
  const std::vector<std::string> l = linie_tekstu(tekst);
  std::string s = std::string(nazwa) + "\t" + std::to_string(l.size()) + "\n";
  for (const std::string &x : l) s += x + "\n";
  return s;
}

std::string tekst_eksportu(const Przenosiny &p) {
  return std::string(NAGLOWEK_EKSPORTU) + "\n" + "imie\t" + p.imie + "\n" + "godlo\t" +
         (p.godlo.empty() ? "-" : p.godlo) + "\n" + sekcja("pamiec", p.pamiec) + sekcja("wyniki", p.wyniki) +
         "koniec\n";
}

bool z_tekstu_eksportu(const std::string &tekst, Przenosiny &p, std::string &uwaga, Odmowa *powod) {
  auto odmowa = [&](Odmowa o, const char *dlaczego) {
    if (powod) *powod = o;
    uwaga = dlaczego;
    return false;
  };
  const std::vector<std::string> l = linie_tekstu(tekst);
  size_t i = 0;
  auto pole = [&](const char *klucz, std::string &wartosc) {
    if (i >= l.size()) return false;
    const std::vector<std::string> f = pola(l[i]);
    if (f.size() != 2 || f[0] != klucz) return false;
    wartosc = f[1];
    i++;
    return true;
  };
  auto linie = [&](const char *klucz, std::string &tresc) {
    std::string n;
    if (!pole(klucz, n) || n.empty() || n.size() > 7 || n.find_first_not_of("0123456789") != std::string::npos)
      return false;
    const size_t ile = std::stoul(n);
    if (l.size() - i < ile) return false;
    tresc.clear();
    for (size_t k = 0; k < ile; k++) tresc += l[i++] + "\n";
    return true;
  };
  if (l.empty() || l[0].compare(0, 17, "trezalia-postepy\t") != 0)
    return odmowa(ODMOWA_NIE_NASZ, "not a progress file of this program");
  if (l[0] != NAGLOWEK_EKSPORTU) return odmowa(ODMOWA_POZNIEJSZY, "a progress file of a later version of the game");
  i = 1;
  Przenosiny r;
  if (!pole("imie", r.imie) || !pole("godlo", r.godlo) || !linie("pamiec", r.pamiec) || !linie("wyniki", r.wyniki) ||
      i >= l.size() || l[i] != "koniec")
    return odmowa(ODMOWA_USZKODZONY, "a damaged progress file (cut short or edited)");
  if (r.godlo == "-") r.godlo.clear();
  if (sprawdz_imie(r.imie, {}) != IMIE_DOBRE || (!r.godlo.empty() && !nazwa_karty(r.godlo)))
    return odmowa(ODMOWA_USZKODZONY, "a damaged progress file (the player's name or emblem)");
  Pamiec pam;
  std::vector<Wynik> w;
  // A section under our header of another version: a later game wrote it.
  if (!r.pamiec.empty() && !z_tekstu_pamieci(r.pamiec, pam))
    return odmowa(r.pamiec.compare(0, 16, "trezalia-pamiec\t") == 0 ? ODMOWA_POZNIEJSZY : ODMOWA_USZKODZONY,
                  "its learning memory is of a later version or not this program's");
  if (!r.wyniki.empty() && !z_tekstu(r.wyniki, true, w))
    return odmowa(r.wyniki.compare(0, 16, "trezalia-wyniki\t") == 0 ? ODMOWA_POZNIEJSZY : ODMOWA_USZKODZONY,
                  "its results are not this program's");
  r.imie = przytnij(r.imie);
  p = r;
  return true;
}

std::string nazwa_eksportu(const std::string &imie) {
  std::string s;
  for (char c : przytnij(imie)) s += std::strchr("/\\:*?\"<>|", c) && c ? '_' : c;
  return (s.empty() ? "gracz" : s) + ".trezalia";
}

bool zapisz_postepy(const Gracz &g, const std::string &folder, const std::string &plik, std::string &uwaga) {
  Przenosiny p{g.imie, g.godlo, "", ""};
  if (!przeczytaj_caly(folder + "/" + PLIK_PAMIECI, LIMIT_PAMIECI, p.pamiec, uwaga) ||
      !przeczytaj_caly(folder + "/" + PLIK_WYNIKOW, LIMIT_EKSPORTU, p.wyniki, uwaga))
    return false;
  const int fd = plik_otworz(plik, PLIK_NOWY_DO_ZAPISU);
  if (fd < 0) {
    uwaga = plik + ": " + std::strerror(errno);
    return false;
  }
  const bool ok = plik_zapisz(fd, tekst_eksportu(p)) && plik_na_dysk(fd);
  if (!ok) uwaga = plik + ": " + std::strerror(errno);
  plik_zamknij(fd);
  if (ok) pliki_zapisane();
  return ok;
}

bool wczytaj_postepy(const std::string &plik, const std::string &dane, std::string &kto, std::string &uwaga,
                     Odmowa *powod) {
  std::string tekst;
  Przenosiny p;
  Odmowa o;
  if (!powod) powod = &o;
  *powod = ODMOWA_BLAD;
  if (!przeczytaj_caly(plik, LIMIT_EKSPORTU, tekst, uwaga)) return false;
  if (tekst.empty()) {
    if (plik_jest(plik)) *powod = ODMOWA_NIE_NASZ;
    uwaga = plik + ": " + (plik_jest(plik) ? "empty" : std::strerror(ENOENT));
    return false;
  }
  if (!z_tekstu_eksportu(tekst, p, uwaga, powod)) {
    uwaga = plik + ": " + uwaga + "; nothing loaded";
    return false;
  }
  ListaGraczy l = wczytaj_graczy(dane);
  int i = gracz_o_imieniu(l.gracze, p.imie);
  Gracz g;
  if (i >= 0) {
    g = l.gracze[i];
  } else {
    g.imie = p.imie;
    g.godlo = p.godlo;
    Imie imie;
    const Zmiana z = dodaj_gracza(dane, g, imie, uwaga);
    if (z != ZMIANA_ZROBIONA) {
      *powod = z == ZMIANA_ZA_DUZO ? ODMOWA_ZA_DUZO : ODMOWA_BLAD;
      if (uwaga.empty()) uwaga = z == ZMIANA_ZA_DUZO ? "there are 40 players already" : "the player cannot be added";
      uwaga = plik + ": " + uwaga + "; nothing loaded";
      return false;
    }
  }
  kto = g.imie;
  const std::string folder = folder_gracza_w(dane, g.id);
  Pamiec pam;
  Reszta r;
  if (!p.pamiec.empty()) z_tekstu_pamieci(p.pamiec, pam, &r);
  uwaga.clear();
  if (!p.pamiec.empty() && !dolacz_pamiec(folder, pam, r.linie, uwaga)) return false;
  if (!p.wyniki.empty() && !zrob_folder(folder, uwaga)) return false;
  return p.wyniki.empty() || dolacz_wyniki(folder, p.wyniki, uwaga);
}
