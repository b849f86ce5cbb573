// Requests to a class's server: one HTTP exchange at a time. Natively a
// blocking call from the sync worker only (never from a frame): libcurl on
// Linux, WinHTTP on Windows (platforma_http_windows.cpp). The browser has no
// worker: its requests are fetch's, started and their answers taken later
// (http_zacznij, http_odebrane; its http() answers with a note).
// Certificates are checked, no redirect is followed, the body read
// is capped and every request has a time limit.
#pragma once

#include <cstddef>
#include <string>

struct ZapytanieHttp {
  std::string metoda = "GET";  // GET, PUT, POST, DELETE
  std::string adres;           // http:// or https:// only
  std::string tresc;           // a JSON body, "" for none
  std::string uzytkownik, haslo;  // basic authentication, "" for none
  int sekundy = 10;             // the whole exchange at most
  size_t limit = 16u << 20;     // bytes of the answer's body read at most
};

struct OdpowiedzHttp {
  int status = 0;       // the HTTP status; 0 when no answer came
  std::string typ;      // Content-Type
  std::string tresc;
  std::string blad;     // why no whole answer came (time-out, refused, too big, certificate)
};

// Whether this build can reach a server at all.
bool http_dostepne();

// One exchange; false with odp.blad when no whole answer came (a status of
// 4xx or 5xx is an answer: true).
bool http(const ZapytanieHttp &z, OdpowiedzHttp &odp);

#ifdef __EMSCRIPTEN__
// Starts one exchange in the background; its number.
int http_zacznij(const ZapytanieHttp &z);
// Whether exchange `n` has ended; then `ok` and `odp` as http() gives them
// (the exchange is then forgotten).
bool http_odebrane(int n, bool &ok, OdpowiedzHttp &odp);
#endif
