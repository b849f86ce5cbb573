/*
 * Splits text from the player's files into lines and tab-separated fields, so that a leading UTF-8
 * byte order mark and a CR before LF never reach the parsers.
 */
#include "storage/linie.h"

size_t poczatek_tekstu(const std::string &tekst) { return tekst.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; }

bool nastepna_linia(const std::string &tekst, size_t &od, std::string &linia, bool &cala) {
  if (od >= tekst.size()) return false;
  const size_t nl = tekst.find('\n', od);
  cala = nl != std::string::npos;
  const size_t koniec = cala ? nl : tekst.size();
  linia = tekst.substr(od, koniec - od);
  if (cala && !linia.empty() && linia.back() == '\r') linia.pop_back();
  od = cala ? nl + 1 : tekst.size();
  return true;
}

std::vector<std::string> pola(const std::string &linia) {
  std::vector<std::string> p;
  size_t od = 0;
  for (;;) {
    size_t tab = linia.find('\t', od);
    // Each tab closes one field, so a trailing tab gives an empty last field and an empty line
    // gives one empty field: "a\tb\t" yields three fields.
    p.push_back(linia.substr(od, tab == std::string::npos ? std::string::npos : tab - od));
    if (tab == std::string::npos) return p;
    od = tab + 1;
  }
}
