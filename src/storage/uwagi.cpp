/*
 * Writes one-line notes about kept data to standard error and through pokaz_uwage, each kind with
 * its own limit held in statics: result notes always go out, memory notes only while no result or
 * memory note went before, setting notes once a run, and memory news and player notes once per
 * distinct text.
 */
#include "storage/uwagi.h"

#include <cstdio>
#include <set>

#include "platform/platforma_system.h"

// Set by every result note, and so by the first memory note that goes through uwaga_wynikow; while
// true, uwaga_pamieci prints nothing.
static bool byla = false;

// One line to standard error, and where the player sees it.
static void napisz(const std::string &linia) {
  std::fprintf(stderr, "%s\n", linia.c_str());
  pokaz_uwage(linia);
}

void uwaga_wynikow(const std::string &tekst) {
  byla = true;
  napisz("trezalia: result not kept: " + tekst);
}

void uwaga_pamieci(const std::string &tekst) {
  if (byla) return;
  uwaga_wynikow(tekst);
}

void uwaga_ustawien(const std::string &tekst) {
  static bool juz = false;
  if (juz) return;
  juz = true;
  napisz("trezalia: setting not kept: " + tekst);
}

void wiesci_pamieci(const std::string &tekst) {
  static std::set<std::string> byly;
  size_t od = 0;
  while (od < tekst.size()) {
    size_t nl = tekst.find('\n', od);
    if (nl == std::string::npos) nl = tekst.size();
    const std::string linia = tekst.substr(od, nl - od);
    // Empty lines are skipped, and a line seen in any earlier call is not printed again.
    if (!linia.empty() && byly.insert(linia).second) napisz("trezalia: " + linia);
    od = nl + 1;
  }
}

void uwaga_graczy(const std::string &tekst) {
  static std::set<std::string> byly;
  if (byly.insert(tekst).second) napisz("trezalia: players not kept: " + tekst);
}
