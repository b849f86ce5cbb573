#include "storage/uwagi.h"

#include <cstdio>

#include "platform/platforma_system.h"

static bool byla = false;

void uwaga_wynikow(const std::string &tekst) {
  byla = true;
  const std::string linia = "trezalia: result not kept: " + tekst;
  std::fprintf(stderr, "%s\n", linia.c_str());
  pokaz_uwage(linia);
}

void uwaga_pamieci(const std::string &tekst) {
  if (byla) return;
  uwaga_wynikow(tekst);
}
