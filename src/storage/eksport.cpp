/*
 * Moves one player's progress between computers as a single text file. The file holds a header,
 * the name, emblem and last game, two counted sections holding the memory and results files
 * verbatim, and then "koniec". tekst_eksportu writes it and z_tekstu_eksportu parses and checks
 * it. zapisz_postepy exports a player under the first free file name, and
 * zapisz_postepy_wszystkich exports every player. wczytaj_postepy checks everything first, then
 * merges into a named or new player, undoing its changes when a step fails.
 */
#include "storage/eksport.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>

#include "platform/platforma_pliki.h"
#include "storage/historia_wynikow.h"
#include "storage/linie.h"
#include "storage/zapis.h"

// Version 2; files with the version 1 header are still read.
const char *const NAGLOWEK_EKSPORTU = "trezalia-postepy\t2";
// Version 1: no "ostatnio" line.
static const char *const NAGLOWEK_EKSPORTU_1 = "trezalia-postepy\t1";
// 32 << 20 is 33,554,432 bytes: the cap on an export file and on a results file read for it.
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
  // The line count lets the reader take exactly that many lines, so a section's content can never
  // be mistaken for the keys after it. For example, three memory lines become "pamiec\t3" followed
  // by those three lines.
  std::string s = std::string(nazwa) + "\t" + std::to_string(l.size()) + "\n";
  for (const std::string &x : l) s += x + "\n";
  return s;
}

std::string tekst_eksportu(const Przenosiny &p) {
  // An empty emblem or last game is written as "-" so each field keeps two tab-separated parts;
  // the reader turns "-" back into empty.
  return std::string(NAGLOWEK_EKSPORTU) + "\n" + "imie\t" + p.imie + "\n" + "godlo\t" +
         (p.godlo.empty() ? "-" : p.godlo) + "\n" + "ostatnio\t" + (p.ostatnio.empty() ? "-" : p.ostatnio) + "\n" + sekcja("pamiec", p.pamiec) + sekcja("wyniki", p.wyniki) +
         "koniec\n";
}

// A line of a memory with a card's fields whose values are no card's (a
// date or a box edited away): damage, not a line of a later game's.
static bool karta_zepsuta(const std::string &linie) {
  // The lines scanned are those the memory reader left over. A leftover line with 6 or 7 fields
  // that begins with a flag's name is a card it could not read.
  size_t od = 0;
  std::string linia;
  bool cala;
  while (nastepna_linia(linie, od, linia, cala)) {
    const std::vector<std::string> f = pola(linia);
    if ((f.size() == 6 || f.size() == 7) && nazwa_karty(f[0])) return true;
  }
  return false;
}

bool z_tekstu_eksportu(const std::string &tekst, Przenosiny &p, std::string &uwaga, Odmowa *powod) {
  // Sets the reason only when the caller asked for one, and returns false so each check ends in
  // one return.
  auto odmowa = [&](Odmowa o, const char *dlaczego) {
    if (powod) *powod = o;
    uwaga = dlaczego;
    return false;
  };
  const std::vector<std::string> l = linie_tekstu(tekst);
  size_t i = 0;
  // Takes line i only when it has exactly two fields and the right key; on a mismatch, i stays
  // put.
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
    // The count must be 1 to 7 digits, so it is at most 9,999,999 and stoul cannot overflow. Then
    // the lines left must cover it: with 10 lines and i at 5, a count of 6 fails.
    if (!pole(klucz, n) || n.empty() || n.size() > 7 || n.find_first_not_of("0123456789") != std::string::npos)
      return false;
    const size_t ile = std::stoul(n);
    if (l.size() - i < ile) return false;
    tresc.clear();
    for (size_t k = 0; k < ile; k++) tresc += l[i++] + "\n";
    return true;
  };
  // Any first line with this prefix is the program's own kind; a header other than versions 1 and
  // 2 is taken as written by a later version.
  if (l.empty() || l[0].compare(0, 17, "trezalia-postepy\t") != 0)
    return odmowa(ODMOWA_NIE_NASZ, "not a progress file of this program");
  const bool wersja_1 = l[0] == NAGLOWEK_EKSPORTU_1;
  if (!wersja_1 && l[0] != NAGLOWEK_EKSPORTU)
    return odmowa(ODMOWA_POZNIEJSZY, "a progress file of a later version of the game");
  i = 1;
  Przenosiny r;
  // Keys are read in a fixed order, version 1 without "ostatnio", and the line after the results
  // section must be "koniec".
  if (!pole("imie", r.imie) || !pole("godlo", r.godlo) || (!wersja_1 && !pole("ostatnio", r.ostatnio)) ||
      !linie("pamiec", r.pamiec) || !linie("wyniki", r.wyniki) || i >= l.size() || l[i] != "koniec")
    return odmowa(ODMOWA_USZKODZONY, "a damaged progress file (cut short or edited)");
  if (r.godlo == "-") r.godlo.clear();
  if (r.ostatnio == "-") r.ostatnio.clear();
  // An empty player list checks the name's form only, not a clash with anyone here.
  if (sprawdz_imie(r.imie, {}) != IMIE_DOBRE || (!r.godlo.empty() && !nazwa_karty(r.godlo)) ||
      (!r.ostatnio.empty() && !data_i_czas(r.ostatnio)))
    return odmowa(ODMOWA_USZKODZONY, "a damaged progress file (the player's name, emblem or last game)");
  Pamiec pam;
  Reszta reszta;
  std::vector<Wynik> w;
  // A section under our header of another version: a later game wrote it.
  if (!r.pamiec.empty() && !z_tekstu_pamieci(r.pamiec, pam, &reszta))
    return odmowa(r.pamiec.compare(0, 16, "trezalia-pamiec\t") == 0 ? ODMOWA_POZNIEJSZY : ODMOWA_USZKODZONY,
                  "its learning memory is of a later version or not this program's");
  // Empty when the file has no memory section, so that case passes.
  if (karta_zepsuta(reszta.linie))
    return odmowa(ODMOWA_USZKODZONY, "a damaged progress file (a flag's line of its memory)");
  if (!r.wyniki.empty() && !z_tekstu(r.wyniki, true, w))
    return odmowa(r.wyniki.compare(0, 16, "trezalia-wyniki\t") == 0 ? ODMOWA_POZNIEJSZY : ODMOWA_USZKODZONY,
                  "its results are not this program's");
  // The name is trimmed only once every check passed; p is assigned only on success, so the
  // caller's value is untouched on failure.
  r.imie = przytnij(r.imie);
  p = r;
  return true;
}

// Names Windows keeps for devices, with any extension: a file named so is
// no file.
static bool nazwa_urzadzenia(const std::string &nazwa) {
  // Only the part before the first dot counts, without trailing spaces and in capitals: "com1
  // .txt" becomes "COM1", a device.
  std::string n = nazwa.substr(0, nazwa.find('.'));
  while (!n.empty() && n.back() == ' ') n.pop_back();
  for (char &c : n) c = (char)std::toupper((unsigned char)c);
  if (n == "CON" || n == "PRN" || n == "AUX" || n == "NUL" || n == "CONIN$" || n == "CONOUT$") return true;
  return n.size() == 4 && (n.compare(0, 3, "COM") == 0 || n.compare(0, 3, "LPT") == 0) && n[3] >= '0' && n[3] <= '9';
}

std::string nazwa_eksportu(const std::string &imie) {
  std::string s;
  // strchr also matches the terminating '\0', so the test on c keeps a zero byte from counting as
  // forbidden.
  for (char c : przytnij(imie)) s += std::strchr("/\\:*?\"<>|", c) && c ? '_' : c;
  // A name with nothing left becomes "gracz"; a device name gets "_", so "CON" gives
  // "CON_.trezalia".
  if (s.empty()) s = "gracz";
  if (nazwa_urzadzenia(s)) s += "_";
  return s + ".trezalia";
}

// The name with " (n)" before its extension, n from 2.
static std::string z_numerem(const std::string &nazwa, int n) {
  // n 1 keeps the name; n 3 turns "Ala.trezalia" into "Ala (3).trezalia".
  if (n < 2) return nazwa;
  const size_t kropka = nazwa.rfind('.');
  return nazwa.substr(0, kropka) + " (" + std::to_string(n) + ")" + nazwa.substr(kropka);
}

bool zapisz_postepy(const Gracz &g, const std::string &folder, const std::string &do_folderu, std::string &plik,
                    std::string &uwaga) {
  // The memory is read within its own reader's limit, and the results within the export cap.
  Przenosiny p{g.imie, g.godlo, "", "", g.ostatnio};
  if (!przeczytaj_caly(folder + "/" + PLIK_PAMIECI, LIMIT_PAMIECI, p.pamiec, uwaga) ||
      !przeczytaj_caly(folder + "/" + PLIK_WYNIKOW, LIMIT_EKSPORTU, p.wyniki, uwaga))
    return false;
  // Written whole under a private name, then given the first free name: a
  // file there already (another child's, or one just brought) is never
  // replaced.
  const std::string tmp = do_folderu + "/.trezalia-postepy." + znacznik_procesu();
  const int fd = plik_otworz(tmp, PLIK_NOWY_DO_ZAPISU);
  if (fd < 0) {
    uwaga = tmp + ": " + std::strerror(errno);
    return false;
  }
  // errno is read before closing so the message reflects the failed write or flush.
  bool ok = plik_zapisz(fd, tekst_eksportu(p)) && plik_na_dysk(fd);
  if (!ok) uwaga = tmp + ": " + std::strerror(errno);
  plik_zamknij(fd);
  // Tries the plain name, then " (2)", " (3)" and so on. A taken name (EEXIST) moves on to the
  // next; any other error, or reaching 1000, ends the loop with a message.
  for (int n = 1; ok; n++) {
    plik = do_folderu + "/" + z_numerem(nazwa_eksportu(g.imie), n);
    if (plik_dowiaz(tmp, plik)) break;
    // A file system without links: a move, never over a file there.
    if (errno != EEXIST && plik_przenies(tmp, plik)) break;
    if (errno != EEXIST || n == 1000) {
      uwaga = plik + ": " + std::strerror(errno);
      ok = false;
    }
  }
  // The temporary name is removed whether the export succeeded or not.
  plik_usun(tmp);
  if (!ok) return false;
  // The folder is flushed and pliki_zapisane called only after a file got its name.
  folder_na_dysk(do_folderu);
  pliki_zapisane();
  return true;
}

bool zapisz_postepy_wszystkich(const std::string &dane, const std::string &do_folderu, std::vector<std::string> &pliki,
                               std::string &uwaga) {
  pliki.clear();
  bool ok = true;
  // Every player is tried even after a failure; pliki lists the files written, and uwaga keeps
  // only the first failure.
  for (const Gracz &g : wczytaj_graczy(dane).gracze) {
    std::string plik, u;
    if (zapisz_postepy(g, folder_gracza_w(dane, g.id), do_folderu, plik, u)) {
      pliki.push_back(plik);
    } else if (ok) {
      uwaga = g.imie + ": " + u;
      ok = false;
    }
  }
  return ok;
}

// The text of a memory file: the cards and its lines kept.
static bool czytaj_pamiec_tekst(const std::string &folder, Pamiec &p, Reszta &r, std::string &uwaga) {
  std::string tekst;
  const std::string plik = folder + "/" + PLIK_PAMIECI;
  if (!przeczytaj_caly(plik, LIMIT_PAMIECI, tekst, uwaga)) return false;
  // An empty memory file means no cards and is not an error.
  if (!tekst.empty() && !z_tekstu_pamieci(tekst, p, &r)) {
    uwaga = plik + ": not a learning memory of this program (header), left as it is";
    return false;
  }
  return true;
}

bool wczytaj_postepy(const std::string &plik, const std::string &dane, Wczytanie &w, std::string &uwaga,
                     Odmowa *powod, const std::string &do_gracza) {
  std::string tekst;
  Przenosiny p;
  Odmowa o;
  // A local fallback lets every path set *powod; read failures keep ODMOWA_BLAD.
  if (!powod) powod = &o;
  *powod = ODMOWA_BLAD;
  w = Wczytanie();
  auto nic = [&](Odmowa od, const std::string &dlaczego) {
    *powod = od;
    uwaga = plik + ": " + dlaczego + "; nothing loaded";
    return false;
  };
  if (!przeczytaj_caly(plik, LIMIT_EKSPORTU, tekst, uwaga)) return false;
  // An empty text is "not ours" when the file exists, and reported as missing when it does not.
  if (tekst.empty()) {
    if (plik_jest(plik)) *powod = ODMOWA_NIE_NASZ;
    uwaga = plik + ": " + (plik_jest(plik) ? "empty" : std::strerror(ENOENT));
    return false;
  }
  if (!z_tekstu_eksportu(tekst, p, uwaga, powod)) return nic(*powod, uwaga);
  Pamiec pam, moja;
  Reszta r, moje_r;
  // Both parses already passed in z_tekstu_eksportu, so their results are not checked again.
  if (!p.pamiec.empty()) z_tekstu_pamieci(p.pamiec, pam, &r);
  std::vector<Wynik> mam, dodawane;
  if (!p.wyniki.empty()) z_tekstu(p.wyniki, true, dodawane);
  w.z_pliku = p.imie;
  w.karty_w_pliku = (int)pam.size();
  w.wyniki_w_pliku = (int)dodawane.size();
  // Whose: the player named (a new one when no player has that name), else
  // the file's name, which must be no one's here: two children of one name
  // are never mixed unasked.
  const ListaGraczy l = wczytaj_graczy(dane);
  if (!l.zapisywalna) return nic(ODMOWA_BLAD, l.uwaga);
  // The target is the name given, trimmed, or else the file's own name. The file's own name must
  // not belong to anyone here, so a player with that name stops the load with ODMOWA_JEST_GRACZ
  // and w.kto naming them.
  const std::string imie = do_gracza.empty() ? p.imie : przytnij(do_gracza);
  const int i = gracz_o_imieniu(l.gracze, imie);
  if (i >= 0 && do_gracza.empty()) {
    w.kto = l.gracze[i].imie;
    return nic(ODMOWA_JEST_GRACZ, "a player named \"" + w.kto + "\" is here already; say whose progress it is");
  }
  // A new player's name must pass the checks against the players here, and the player count must
  // be below NAJWIECEJ_GRACZY.
  if (i < 0 && sprawdz_imie(imie, l.gracze) != IMIE_DOBRE) return nic(ODMOWA_BLAD, "\"" + imie + "\" cannot be a player's name");
  if (i < 0 && (int)l.gracze.size() >= NAJWIECEJ_GRACZY) return nic(ODMOWA_ZA_DUZO, "there are 40 players already");
  // Checked whole before anything changes: the player's files readable and
  // the merged memory within what its reader takes.
  Gracz g = i >= 0 ? l.gracze[i] : Gracz{"", imie, p.godlo, "", ""};
  std::string folder = i >= 0 ? folder_gracza_w(dane, g.id) : "";
  if (i >= 0) {
    std::string moje;
    if (!czytaj_pamiec_tekst(folder, moja, moje_r, uwaga)) return nic(ODMOWA_BLAD, uwaga);
    if (!przeczytaj_caly(folder + "/" + PLIK_WYNIKOW, LIMIT_EKSPORTU, moje, uwaga)) return nic(ODMOWA_BLAD, uwaga);
    if (!moje.empty() && !z_tekstu(moje, true, mam))
      return nic(ODMOWA_BLAD, folder + "/" + PLIK_WYNIKOW + ": not a results file of this program (header)");
  }
  const Pamiec razem = scal_pamieci(moja, pam);
  // The size is that of the merged cards plus my kept lines and the file's lines not already among
  // them.
  if (tekst_pamieci(razem, moje_r.linie + linie_bez_powtorek(moje_r.linie, r.linie)).size() > LIMIT_PAMIECI)
    return nic(ODMOWA_ZA_DUZY, "the memory would grow past " + std::to_string(LIMIT_PAMIECI) + " bytes");
  // Counts the file's cards that the merge kept as the file has them and that were new to me or
  // differed from my own.
  for (const auto &e : pam) {
    auto it = razem.find(e.first);
    w.karty += it != razem.end() && linia_karty(e.first, it->second) == linia_karty(e.first, e.second) &&
               (!moja.count(e.first) || linia_karty(e.first, moja.at(e.first)) != linia_karty(e.first, e.second));
  }
  std::set<std::string> linie;
  // Results are compared by their line text, so ones already present are skipped and not counted.
  for (const Wynik &x : mam) linie.insert(linia_wyniku(x));
  for (const Wynik &x : dodawane) w.wyniki += linie.insert(linia_wyniku(x)).second;
  // Then applied whole: a player made for it is taken off again, a memory
  // merged goes back as it was when the results fail.
  if (i < 0) {
    Imie im;
    const Zmiana z = dodaj_gracza(dane, g, im, uwaga);
    if (z != ZMIANA_ZROBIONA) return nic(z == ZMIANA_ZA_DUZO ? ODMOWA_ZA_DUZO : ODMOWA_BLAD, uwaga.empty() ? "the player cannot be added" : uwaga);
    folder = folder_gracza_w(dane, g.id);
    w.nowy = true;
  }
  std::string u;
  // Only a player made by this load is removed again.
  auto wycofaj = [&](const std::string &dlaczego) {
    std::string u2;
    if (w.nowy) usun_gracza(dane, g.id, u2);
    return nic(ODMOWA_BLAD, dlaczego);
  };
  uwaga.clear();
  if (!p.pamiec.empty() && !dolacz_pamiec(folder, pam, r.linie, u)) return wycofaj(u);
  if (!p.wyniki.empty() && !dolacz_wyniki(folder, p.wyniki, u)) {
    // For an existing player whose memory was already merged, the memory read before the merge is
    // written back under the memory lock.
    if (!w.nowy && !p.pamiec.empty()) {
      std::string u2;
      const int blokada = zablokuj(folder, ".pamiec.lock", u2);
      if (blokada >= 0) {
        zastap_pamiec(folder, moja, moje_r.linie, u2);
        plik_zamknij(blokada);
      }
    }
    return wycofaj(u);
  }
  // The last game: the later of the two.
  std::string u3;
  // Last-game values are compared as strings and only the later is kept; a new player takes the
  // file's value when it has one.
  if (!w.nowy && p.ostatnio > g.ostatnio) zagral(dane, g.id, p.ostatnio, u3);
  else if (w.nowy && !p.ostatnio.empty()) zagral(dane, g.id, p.ostatnio, u3);
  w.kto = g.imie;
  return true;
}
