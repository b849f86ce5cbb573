/*
 * Linux and the other desktop builds' side of platforma_http.h, compiled only when the target is
 * neither the browser nor Windows. With TREZALIA_KLASA, http() runs one blocking libcurl exchange
 * per call and odbierz collects the body into odp.tresc under the request's cap. Without it, both
 * functions report that no server can be reached.
 */
#include "platform/platforma_http.h"

// WinHTTP: platforma_http_windows.cpp; the browser's seam:
// platforma_http_przegladarka.cpp.
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)

#if defined(TREZALIA_KLASA)
#include <curl/curl.h>

#include <mutex>

bool http_dostepne() { return true; }

namespace {
// What odbierz writes into: the answer's body, its cap, and whether the cap was hit, so that a
// stopped transfer can be told apart from a network error.
struct Odbior {
  std::string *tresc;
  size_t limit;
  bool za_duzo = false;
};

size_t odbierz(char *dane, size_t rozmiar, size_t n, void *u) {
  Odbior *o = static_cast<Odbior *>(u);
  const size_t ile = rozmiar * n;
  // Checked before appending, so tresc never exceeds limit: with limit 10 and 8 bytes held, a
  // chunk of 3 is refused whole.
  if (o->tresc->size() + ile > o->limit) {
    o->za_duzo = true;
    return 0;  // curl stops the transfer
  }
  o->tresc->append(dane, ile);
  return ile;
}
}  // namespace

bool http(const ZapytanieHttp &z, OdpowiedzHttp &odp) {
  static std::once_flag raz;
  // curl_global_init runs once for the process, on whichever thread calls http() first.
  std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  odp = OdpowiedzHttp();
  if (z.adres.compare(0, 7, "http://") != 0 && z.adres.compare(0, 8, "https://") != 0) {
    odp.blad = "not an http:// or https:// address";
    return false;
  }
  CURL *c = curl_easy_init();
  if (!c) {
    odp.blad = "no HTTP client";
    return false;
  }
  Odbior o{&odp.tresc, z.limit};
  curl_slist *naglowki = nullptr;
  naglowki = curl_slist_append(naglowki, "Accept: application/json");
  if (!z.tresc.empty()) naglowki = curl_slist_append(naglowki, "Content-Type: application/json");
  curl_easy_setopt(c, CURLOPT_URL, z.adres.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Connecting gets at most 5 seconds of the whole: sekundy 10 gives 5 and 10, sekundy 3 gives 3
  // and 3.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, (long)(z.sekundy < 5 ? z.sekundy : 5));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, (long)z.sekundy);
  // A Content-Length above the cap ends the exchange before the body is read, as
  // CURLE_FILESIZE_EXCEEDED.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)z.limit);
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, z.metoda.c_str());
  if (z.metoda == "PUT" || z.metoda == "POST") {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, z.tresc.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, (curl_off_t)z.tresc.size());
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, naglowki);
  if (!z.uzytkownik.empty()) {
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(c, CURLOPT_USERNAME, z.uzytkownik.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, z.haslo.c_str());
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, odbierz);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &o);
  const CURLcode r = curl_easy_perform(c);
  long status = 0;
  // Status and type are read while the handle lives; the type string belongs to the handle, so it
  // is copied before curl_easy_cleanup.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  char *typ = nullptr;
  curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &typ);
  if (typ) odp.typ = typ;
  curl_slist_free_all(naglowki);
  curl_easy_cleanup(c);
  if (r != CURLE_OK) {
    odp.blad = o.za_duzo || r == CURLE_FILESIZE_EXCEEDED ? "answer larger than " + std::to_string(z.limit) + " bytes"
                                                         : curl_easy_strerror(r);
    odp.tresc.clear();
    return false;
  }
  odp.status = (int)status;
  return true;
}

#else

bool http_dostepne() { return false; }

bool http(const ZapytanieHttp &, OdpowiedzHttp &odp) {
  odp = OdpowiedzHttp();
  odp.blad = "this build does not reach a class's server yet";
  return false;
}

#endif
#endif
