#include "storage/uwagi.h"

#include <cstdio>
#include <set>

static bool byla = false;

void uwaga_wynikow(const std::string &tekst) {
  byla = true;
  std::fprintf(stderr, "trezalia: result not kept: %s\n", tekst.c_str());
}

void uwaga_pamieci(const std::string &tekst) {
  if (byla) return;
  uwaga_wynikow(tekst);
}

void wiesci_pamieci(const std::string &tekst) {
  static std::set<std::string> byly;
  size_t od = 0;
  while (od < tekst.size()) {
    size_t nl = tekst.find('\n', od);
    if (nl == std::string::npos) nl = tekst.size();
    const std::string linia = tekst.substr(od, nl - od);
    if (!linia.empty() && byly.insert(linia).second) std::fprintf(stderr, "trezalia: %s\n", linia.c_str());
    od = nl + 1;
  }
}
