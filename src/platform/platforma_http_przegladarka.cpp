// Requests to a class's server in the browser: the page's fetch
// (przegladarka.js, Module.trezaliaHttp), started by one call and its answer
// taken by a later one, so no frame waits for the network. The page checks
// certificates (https), follows no redirect, caps the body and aborts an
// exchange at its time limit; the credentials go as basic authentication.
#include "platform/platforma_http.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

bool http_dostepne() { return true; }

bool http(const ZapytanieHttp &, OdpowiedzHttp &odp) {
  odp = OdpowiedzHttp();
  odp.blad = "the browser does not wait for the network";
  return false;
}

EM_JS(int, http_zacznij_strony,
      (const char *metoda, const char *adres, const char *tresc, const char *uzytkownik, const char *haslo,
       int sekundy, double limit),
      {
        if (!Module['trezaliaHttp']) return 0;
        return Module['trezaliaHttp'](UTF8ToString(metoda), UTF8ToString(adres), UTF8ToString(tresc),
                                      UTF8ToString(uzytkownik), UTF8ToString(haslo), sekundy, limit);
      });

// -1 while under way; else the status (0: no whole answer) with the type,
// the body and the reason written as strings the page made.
EM_JS(int, http_odebrane_strony, (int n, char **typ, char **tresc, char **blad), {
  var w = Module['trezaliaHttpOdbierz'] ? Module['trezaliaHttpOdbierz'](n) : { status: 0, blad: "no fetch" };
  if (!w) return -1;
  HEAP32[typ >> 2] = stringToNewUTF8(w.typ || "");
  HEAP32[tresc >> 2] = stringToNewUTF8(w.tresc || "");
  HEAP32[blad >> 2] = stringToNewUTF8(w.blad || "");
  return w.status;
});

int http_zacznij(const ZapytanieHttp &z) {
  return http_zacznij_strony(z.metoda.c_str(), z.adres.c_str(), z.tresc.c_str(), z.uzytkownik.c_str(),
                             z.haslo.c_str(), z.sekundy, (double)z.limit);
}

static std::string przejmij(char *s) {
  std::string r = s ? s : "";
  free(s);
  return r;
}

bool http_odebrane(int n, bool &ok, OdpowiedzHttp &odp) {
  char *typ = nullptr, *tresc = nullptr, *blad = nullptr;
  const int status = n > 0 ? http_odebrane_strony(n, &typ, &tresc, &blad) : 0;
  if (status < 0) return false;
  odp = OdpowiedzHttp();
  odp.typ = przejmij(typ);
  odp.tresc = przejmij(tresc);
  odp.blad = przejmij(blad);
  if (n <= 0) odp.blad = "the page makes no requests";
  ok = status > 0 && odp.blad.empty();
  if (ok) odp.status = status;
  else odp.tresc.clear();
  return true;
}
#endif
