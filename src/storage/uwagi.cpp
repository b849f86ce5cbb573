#include "storage/uwagi.h"

#include <cstdio>

static bool byla = false;

void uwaga_wynikow(const std::string &tekst) {
  byla = true;
  std::fprintf(stderr, "trezalia: result not kept: %s\n", tekst.c_str());
}

void uwaga_pamieci(const std::string &tekst) {
  if (byla) return;
  uwaga_wynikow(tekst);
}
