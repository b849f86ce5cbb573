/*
 * Builds the teacher's class report from the players' saved files. postepy_klasy reads each
 * player's memory and results from the data folder and hands them to postep_gracza, which counts
 * each continent's flags and due reviews, keeps the best quiz and test, and ranks the mistakes.
 * raport_csv and raport_html turn that list into a semicolon-separated table or a printable page.
 * The page carries the same CSV, base64-encoded, in a download link. zapisz_raport picks the
 * format from the file's extension and writes through zastap_plik, while o_wczytaniu and
 * pytanie_o_plik phrase the messages about loading one progress file.
 */
#include "players/raport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "kraje/kraje.h"
#include "media/zasoby.h"
#include "platform/platforma_pliki.h"
#include "shell/ekrany.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "storage/zapis.h"

PostepGracza postep_gracza(const Gracz &g, const Pamiec &p, const std::vector<Wynik> &wyniki,
                           const std::vector<std::string> listy[7], int dzis, size_t najwiecej) {
  PostepGracza r;
  r.gracz = g;
  std::set<std::string> galerie;
  // Only indexes 1..6 are read; slot 0 of each count is built up below as the sum of the six.
  for (int k = 1; k <= 6; k++) {
    r.flag[k] = (int)listy[k].size();
    r.znane[k] = ile_opanowanych(p, listy[k]);
    // Whatever is neither new nor known is on its way: with 50 flags, 30 new and 12 known, that
    // gives 8.
    r.w_drodze[k] = r.flag[k] - ile_nowych(p, listy[k]) - r.znane[k];
    // The sums add list by list, so a name in two lists counts twice in [0].
    r.flag[0] += r.flag[k];
    r.znane[0] += r.znane[k];
    r.w_drodze[0] += r.w_drodze[k];
    r.do_powtorki += ile_do_powtorki(p, listy[k], dzis);
    galerie.insert(listy[k].begin(), listy[k].end());
  }
  // A game's cell stays blank in both reports when its jest flag is false.
  const Porownanie q = porownaj(wyniki, "quiz"), t = porownaj(wyniki, "test");
  r.jest_quiz = q.jest;
  r.quiz = q.najlepszy;
  r.jest_test = t.jest;
  r.test = t.najlepszy;
  // Each card with wrong answers gives one entry with an empty wybrana for its total, and each
  // name taken for it gives one pair.
  for (const auto &e : p) {
    if (e.second.zle > 0) r.mylone.push_back({e.first, "", e.second.zle});
    for (const auto &m : e.second.mylone) r.pary.push_back({e.first, m.first, m.second});
  }
  // Most first; of equals, in the name's order.
  auto wiecej = [](const Pomylka &a, const Pomylka &b) {
    if (a.ile != b.ile) return a.ile > b.ile;
    return a.flaga != b.flaga ? a.flaga < b.flaga : a.wybrana < b.wybrana;
  };
  // Ties are broken by the names, so the order does not depend on the memory's order.
  std::sort(r.mylone.begin(), r.mylone.end(), wiecej);
  std::sort(r.pary.begin(), r.pary.end(), wiecej);
  // The lists are cut after sorting, so the najwiecej largest entries remain (10 by default).
  if (r.mylone.size() > najwiecej) r.mylone.resize(najwiecej);
  if (r.pary.size() > najwiecej) r.pary.resize(najwiecej);
  return r;
}

std::vector<PostepGracza> postepy_klasy(const std::string &dane, const std::vector<std::string> listy[7], int dzis) {
  std::vector<Gracz> gracze = wczytaj_graczy(dane).gracze;
  // With no players, one nameless player stands for the files at the data folder's top.
  if (gracze.empty()) gracze.push_back({"", "", "", "", ""});
  std::vector<PostepGracza> klasa;
  for (const Gracz &g : gracze) {
    const std::string folder = folder_gracza_w(dane, g.id);
    Pamiec p;
    std::vector<Wynik> w;
    std::string u1, u2;
    // With no data folder nothing is read, so the player shows empty memory and results, all
    // zeros.
    if (!dane.empty()) {
      wczytaj_pamiec(folder, p, u1);
      wczytaj_wyniki(folder + "/" + PLIK_WYNIKOW, w, u2);
    }
    klasa.push_back(postep_gracza(g, p, w, listy, dzis));
    // The memory's error wins over the results' error. Any non-empty uwaga makes both reports
    // print "?" for this player.
    klasa.back().uwaga = u1.empty() ? u2 : u1;
  }
  return klasa;
}

// --- The report ---

static std::string wynik(bool jest, const Wynik &w) { return jest ? std::to_string(w.dobre) : ""; }

static std::string procent(int a, int b) {
  if (b <= 0) return "0";
  // Tenths rounded half up, then written with a decimal comma: 2 of 3 gives (2000 + 1) / 3 = 667,
  // which prints as "66,7". A zero or negative total gives "0".
  const int dziesiate = (int)((a * 1000LL + b / 2) / b);
  return std::to_string(dziesiate / 10) + "," + std::to_string(dziesiate % 10);
}

// A field as a spreadsheet reads it: in quotes when it holds a separator,
// a quote or a line break; a text starting as a formula would (=, +, -, @,
// TAB, CR) behind an apostrophe, so Calc and Excel show it as text.
static std::string pole_csv(const std::string &s) {
  const bool formula = !s.empty() && std::strchr("=+-@\t\r", s[0]);
  const std::string t = formula ? "'" + s : s;
  // A field that starts like a formula is always quoted. "-5" becomes "'-5" inside quotes.
  if (!formula && t.find_first_of(";\"\r\n") == std::string::npos) return t;
  std::string r = "\"";
  // Quotes inside the field are doubled, as CSV requires.
  for (char c : t) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

const std::vector<std::string> *listy_katalogu() {
  // The static array outlives every call, so the returned pointer stays valid.
  static std::vector<std::string> listy[7];
  bool puste = true;
  for (int k = 1; k <= 6; k++) puste = puste && listy[k].empty();
  if (puste) listy_galerii(listy);  // again while the media gave nothing
  return listy;
}

std::string na_ile(int dobre, int z) { return std::to_string(dobre) + " / " + std::to_string(z); }

std::string imie_w_raporcie(const Gracz &g, Jezyk j) { return g.imie.empty() ? tekst(T_KOL_GRACZ, j) : g.imie; }

// Uses the language in use (jezyk), not one passed in.
std::string linia_pomylki(const Pomylka &p) {
  std::string t = nazwa_w_jezyku(p.flaga, jezyk);
  if (!p.wybrana.empty()) t += " → " + nazwa_w_jezyku(p.wybrana, jezyk);
  return t + ": " + std::to_string(p.ile);
}

std::string raport_csv(const std::vector<PostepGracza> &klasa, const std::string &dzien) {
  // The UTF-8 byte order mark, so that a spreadsheet reads the Polish letters correctly.
  std::string s = "\xEF\xBB\xBF";
  // Totals for the header come from the first player. Every player built by postepy_klasy shares
  // the same lists, so all have the same flag counts.
  const int n = klasa.empty() ? 0 : klasa[0].flag[0];
  s += std::string(tekst(T_RAPORT_TYTUL, PL)) + ", " + dzien + "\r\n";
  s += tekst(T_KOL_GRACZ, PL);
  // The continent texts must be consecutive from T_EUROPA, in the same 1..6 order as the lists.
  for (int k = 1; k <= 6; k++)
    s += ";" + pole_csv(tekst(Tekst(T_EUROPA + k - 1), PL) + std::string(" (z ") +
                        std::to_string(klasa.empty() ? 0 : klasa[0].flag[k]) + ")");
  const std::string razem = tekst(T_RAZEM, PL);
  s += ";" + razem + " (z " + std::to_string(n) + ");" + razem + " %;" + tekst(T_KOL_OSTATNIO, PL) + ";" +
       tekst(T_NAJLEPSZY_QUIZ, PL) + " (z " + std::to_string(PYTANIA_QUIZU) + ");" + tekst(T_NAJLEPSZY_TEST, PL) +
       " (ze " + std::to_string(PYTANIA_TESTU) + ");" +
       tekst(T_DO_POWTORKI_DZIS, PL) + "\r\n";
  for (const PostepGracza &p : klasa) {
    s += pole_csv(imie_w_raporcie(p.gracz, PL));
    // A player whose files could not be read: "?", never a 0 that looks real.
    const bool jest = p.uwaga.empty();
    for (int k = 1; k <= 6; k++) s += ";" + (jest ? std::to_string(p.znane[k]) : "?");
    s += ";" + (jest ? std::to_string(p.znane[0]) + ";" + procent(p.znane[0], p.flag[0]) : std::string("?;?"));
    // Only the first ten characters of the last-played value are kept; an empty value gives an
    // empty cell.
    s += ";" + p.gracz.ostatnio.substr(0, 10);
    s += ";" + wynik(p.jest_quiz, p.quiz) + ";" + wynik(p.jest_test, p.test);
    s += ";" + (jest ? std::to_string(p.do_powtorki) : "?") + "\r\n";
  }
  return s;
}

// Single quotes pass unchanged, so attribute values built from this are written in double quotes.
std::string do_html(const std::string &t) {
  std::string r;
  for (char c : t) {
    if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '&') r += "&amp;";
    else if (c == '"') r += "&quot;";
    else r += c;
  }
  return r;
}

// The colour of a share known, from red through yellow to green; the
// number beside it says the same.
static std::string kolor(int a, int b) {
  // A whole-number percentage. Red stays 250 below 50% while green climbs from 170, then red falls
  // to full green. For example, 0% gives rgb(250,170,160), 50% gives (250,245,160) and 100% gives
  // (100,245,160).
  const int p = b > 0 ? a * 100 / b : 0;
  const int r = p < 50 ? 250 : 250 - (p - 50) * 3, g = p < 50 ? 170 + p * 3 / 2 : 245;
  return "rgb(" + std::to_string(r) + "," + std::to_string(g) + ",160)";
}

// A flag's name in the language in use, for the page.
static std::string nazwa(const std::string &flaga) { return do_html(nazwa_w_jezyku(flaga, jezyk)); }

// Bytes in base64, as a data: address carries them.
static std::string base64(const std::string &t) {
  static const char z[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  // Each group of up to three bytes is packed into 24 bits, zero-filled past the end.
  for (size_t i = 0; i < t.size(); i += 3) {
    const size_t n = std::min<size_t>(3, t.size() - i);
    unsigned v = 0;
    for (size_t k = 0; k < 3; k++) v = v << 8 | (k < n ? (unsigned char)t[i + k] : 0);
    // n bytes give n + 1 real characters and '=' for the rest. One byte gives two characters and
    // "==". Empty input gives "".
    for (size_t k = 0; k < 4; k++) r += k <= n ? z[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return r;
}

std::string raport_html(const std::vector<PostepGracza> &klasa, const std::string &dzien) {
  const std::string tytul = do_html(tekst(T_RAPORT_TYTUL));
  std::string s =
      "<!doctype html>\n<html lang=\"" + std::string(kod_jezyka(jezyk)) +
      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + tytul + ", " + dzien + "</title>\n<style>\nbody { font-family: sans-serif; margin: 1.5em; }\n"
      "table { border-collapse: collapse; }\nth, td { border: 1px solid #888; padding: 0.3em 0.6em; text-align: "
      "center; }\ntd.imie { text-align: left; font-weight: bold; }\n"
      "@media print { body { margin: 0; } h2 { break-before: auto; } .csv { display: none; } }\n</style>\n</head>\n"
      "<body>\n<h1>" + tytul + "</h1>\n<p>" + dzien + ". " + do_html(tekst(T_RAPORT_OPIS)) + "</p>\n" +
      // The same table for a spreadsheet, inside the page: one file holds both.
      "<p class=\"csv\"><a download=\"" + do_html(nazwa_raportu(dzien)) + ".csv\" href=\"data:text/csv;charset=utf-8;base64," +
      base64(raport_csv(klasa, dzien)) + "\">" + do_html(tekst(T_RAPORT_CSV)) + "</a></p>\n<table>\n<tr>";
  // The header order must match each row: name, the six continents, total, last played, quiz,
  // test, due.
  for (Tekst t : {T_KOL_GRACZ, T_EUROPA, T_AZJA, T_AMERYKA_PN, T_AMERYKA_PD, T_AFRYKA, T_OCEANIA, T_RAZEM, T_KOL_OSTATNIO,
                  T_NAJLEPSZY_QUIZ, T_NAJLEPSZY_TEST, T_DO_POWTORKI_DZIS})
    s += "<th>" + do_html(tekst(t)) + "</th>";
  s += "</tr>\n";
  for (const PostepGracza &p : klasa) {
    s += "<tr><td class=\"imie\">" + do_html(imie_w_raporcie(p.gracz, jezyk)) + "</td>";
    // Slot 0, the total, is written last, after the six continents.
    for (int k = 0; k <= 6; k++) {
      const int j = k == 6 ? 0 : k + 1;  // the six, then all
      // An unreadable player gets "?" in all seven cells, never a number that looks real.
      if (!p.uwaga.empty()) s += "<td>?</td>";
      else
        s += "<td style=\"background:" + kolor(p.znane[j], p.flag[j]) + "\">" + std::to_string(p.znane[j]) + " / " +
             std::to_string(p.flag[j]) + "</td>";
    }
    s += "<td>" + do_html(p.gracz.ostatnio.substr(0, 10)) + "</td>";
    s += "<td>" + (p.jest_quiz ? na_ile(p.quiz.dobre, PYTANIA_QUIZU) : std::string("")) + "</td>";
    s += "<td>" + (p.jest_test ? na_ile(p.test.dobre, PYTANIA_TESTU) : std::string("")) + "</td>";
    s += "<td>" + (p.uwaga.empty() ? std::to_string(p.do_powtorki) : "?") + "</td></tr>\n";
  }
  s += "</table>\n";
  // Under the table, each unreadable player is named with the file error that caused it.
  for (const PostepGracza &p : klasa)
    if (!p.uwaga.empty())
      s += "<p>" + do_html(imie_w_raporcie(p.gracz, jezyk)) + ": " + do_html(tekst(T_NIECZYTELNY)) + do_html(p.uwaga) + "</p>\n";
  // Players with no missed flags get no section. Pairs are printed only within a section.
  for (const PostepGracza &p : klasa) {
    if (p.mylone.empty()) continue;
    s += "<h2>" + do_html(imie_w_raporcie(p.gracz, jezyk)) + "</h2>\n<p>" + do_html(tekst(T_MYLONE_FLAGI)) + ": ";
    for (size_t i = 0; i < p.mylone.size(); i++)
      s += (i ? ", " : "") + nazwa(p.mylone[i].flaga) + " (" + std::to_string(p.mylone[i].ile) + ")";
    s += ".</p>\n";
    if (!p.pary.empty()) {
      s += "<p>" + do_html(tekst(T_BRANE_ZA_INNE)) + ": ";
      for (size_t i = 0; i < p.pary.size(); i++)
        s += (i ? ", " : "") + nazwa(p.pary[i].flaga) + " &rarr; " + nazwa(p.pary[i].wybrana) + " (" +
             std::to_string(p.pary[i].ile) + ")";
      s += ".</p>\n";
    }
  }
  return s + "</body>\n</html>\n";
}

std::string o_wczytaniu(bool ok, const Wczytanie &w, Odmowa powod, const std::string &uwaga) {
  // On success the message says who came in, a marker if the player is new, and the counts of
  // cards and results.
  if (ok)
    return tekst(T_WCZYTANO_POSTEPY) + w.kto + (w.nowy ? tekst(T_CLI_NOWY_GRACZ) : "") + tekst(T_CLI_FLAGI) +
           std::to_string(w.karty) + tekst(T_CLI_WYNIKI) + std::to_string(w.wyniki);
  // ODMOWA_BLAD, like any reason not listed, ends in the general message with the error text
  // appended.
  switch (powod) {
    case ODMOWA_NIE_NASZ: return tekst(T_NIE_WCZYTANO_OBCY);
    case ODMOWA_POZNIEJSZY: return tekst(T_NIE_WCZYTANO_NOWSZY);
    case ODMOWA_USZKODZONY: return tekst(T_NIE_WCZYTANO_USZKODZONY);
    case ODMOWA_ZA_DUZO: return tekst(T_NIE_WCZYTANO_ZA_DUZO);
    case ODMOWA_ZA_DUZY: return tekst(T_NIE_WCZYTANO_ZA_DUZY);
    // The existing player's name is shown in quotes.
    case ODMOWA_JEST_GRACZ: return tekst(T_CLI_JEST_GRACZ) + ("\"" + w.kto + "\"") + tekst(T_CLI_JEST_GRACZ_JAK);
    case ODMOWA_BLAD: break;
  }
  return tekst(T_NIE_UDALO_SIE_WCZYTAC) + uwaga;
}

void pytanie_o_plik(const Wczytanie &w, std::string &pytanie, std::string &kto_tu) {
  // Fills both strings: what the file holds, then the question whether to join it to w.kto.
  pytanie = tekst(T_W_PLIKU) + w.z_pliku + tekst(T_CLI_FLAGI) + std::to_string(w.karty_w_pliku) + tekst(T_CLI_WYNIKI) +
            std::to_string(w.wyniki_w_pliku);
  kto_tu = tekst(T_DOLACZYC_DO) + w.kto + "?";
}

std::string nazwa_raportu(const std::string &dzien) { return "Trezalia-postepy-" + dzien; }

// The compare ignores case for s only, so k must be lowercase. "R.CSV" matches ".csv".
static bool konczy_sie(const std::string &s, const std::string &k) {
  if (s.size() < k.size()) return false;
  std::string ogon = s.substr(s.size() - k.size());
  for (char &c : ogon) c = (char)std::tolower((unsigned char)c);
  return ogon == k;
}

bool zapisz_raport(const std::string &plik, const std::string &dane, std::string &blad) {
  // Only .csv, .html and .htm are accepted, and the check comes before any file is read.
  const bool csv = konczy_sie(plik, ".csv");
  if (!csv && !konczy_sie(plik, ".html") && !konczy_sie(plik, ".htm")) {
    blad = plik + ": the report is written as .csv or .html";
    return false;
  }
  // One day value serves both the due counts and the date in the report, so they agree.
  const int dzis = dzisiaj();
  const std::vector<PostepGracza> klasa = postepy_klasy(dane, listy_katalogu(), dzis);
  // Unreadable players are also reported on stderr, since a file report cannot show the message to
  // the person who ran it.
  for (const PostepGracza &p : klasa)
    if (!p.uwaga.empty())
      std::fprintf(stderr, "trezalia: %s: %s%s\n", imie_w_raporcie(p.gracz, jezyk).c_str(), tekst(T_NIECZYTELNY),
                   p.uwaga.c_str());
  // From here on, tekst is this string, not the text lookup.
  const std::string tekst = csv ? raport_csv(klasa, data_z_dnia(dzis)) : raport_html(klasa, data_z_dnia(dzis));
  // Replaced in one step by the shared safe writer: a report cut short
  // never stands in place of the last one.
  const size_t kreska = plik.find_last_of("/\\");
  // With no separator, the folder is "." and kreska + 1 wraps npos to 0, so the whole path is the
  // file name.
  const std::string folder = kreska == std::string::npos ? "." : plik.substr(0, kreska);
  // "/r.csv" gives an empty folder, which becomes the root "/".
  return zastap_plik(folder.empty() ? "/" : folder, plik.substr(kreska + 1), tekst, blad);
}
