// Windows' side of platforma_http.h: WinHTTP, with the limits libcurl keeps
// on Linux. Certificates are checked (WinHTTP's default, never switched
// off), no redirect is followed (a 3xx is the answer), the basic
// authentication goes with the first request, the body read is capped and
// the whole exchange has a time limit.
#ifdef _WIN32

#include "platform/platforma_http.h"

#include <windows.h>
#include <winhttp.h>

#include <chrono>

#include "platform/platforma_pliki.h"

bool http_dostepne() { return true; }

namespace {

// Closes a WinHTTP handle at the end of its scope.
struct Uchwyt {
  HINTERNET h = nullptr;
  ~Uchwyt() {
    if (h) WinHttpCloseHandle(h);
  }
};

// Standard base64 of s, three bytes to four characters; a last group of two bytes ends in one '=',
// a last group of one byte in two.
std::string base64(const std::string &s) {
  static const char *znaki = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (size_t i = 0; i < s.size(); i += 3) {
    const size_t n = s.size() - i < 3 ? s.size() - i : 3;
    unsigned v = (unsigned char)s[i] << 16;
    if (n > 1) v |= (unsigned char)s[i + 1] << 8;
    if (n > 2) v |= (unsigned char)s[i + 2];
    r += znaki[(v >> 18) & 63];
    r += znaki[(v >> 12) & 63];
    r += n > 1 ? znaki[(v >> 6) & 63] : '=';
    r += n > 2 ? znaki[v & 63] : '=';
  }
  return r;
}

// The first call only measures the UTF-8 length and the second fills a string of exactly that
// size; a failed conversion gives an empty string.
std::string z_szerokiego(const std::wstring &w) {
  if (w.empty()) return "";
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), nullptr, 0, nullptr, nullptr);
  std::string s(n > 0 ? n : 0, '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), &s[0], n, nullptr, nullptr);
  return s;
}

// Why WinHTTP gave up, as libcurl would say it.
std::string powod(DWORD e) {
  switch (e) {
    case ERROR_WINHTTP_TIMEOUT: return "timeout was reached";
    case ERROR_WINHTTP_CANNOT_CONNECT: return "could not connect to the server";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return "could not resolve the host name";
    case ERROR_WINHTTP_CONNECTION_ERROR: return "the connection was broken";
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
      return "the server's certificate was not trusted";
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: return "the answer was not HTTP";
    default: return "WinHTTP error " + std::to_string(e);
  }
}

}  // namespace

bool http(const ZapytanieHttp &z, OdpowiedzHttp &odp) {
  odp = OdpowiedzHttp();
  const bool tls = z.adres.compare(0, 8, "https://") == 0;
  if (!tls && z.adres.compare(0, 7, "http://") != 0) {
    odp.blad = "not an http:// or https:// address";
    return false;
  }
  // One deadline for the whole exchange, checked again between the body's reads, since WinHTTP's
  // own time-outs bound each step alone.
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(z.sekundy);
  // Every failure goes through here, so a false return never leaves a partial status, type or body
  // in odp.
  auto zle = [&](const std::string &s) {
    odp.blad = s;
    odp.status = 0;
    odp.tresc.clear();
    odp.typ.clear();
    return false;
  };
  // GetLastError is read at once, before any other call can change it.
  auto blad_winhttp = [&] { return zle(powod(GetLastError())); };

  const std::wstring adres = szeroko(z.adres);
  URL_COMPONENTS u;
  ZeroMemory(&u, sizeof u);
  u.dwStructSize = sizeof u;
  // Lengths set with the pointers left null make WinHttpCrackUrl point into adres instead of
  // copying, so the parts are copied out below while adres lives.
  u.dwHostNameLength = u.dwUrlPathLength = u.dwExtraInfoLength = (DWORD)-1;
  if (!WinHttpCrackUrl(adres.c_str(), (DWORD)adres.size(), 0, &u) || !u.lpszHostName || !u.dwHostNameLength)
    return zle("not an address WinHTTP takes");
  const std::wstring host(u.lpszHostName, u.dwHostNameLength);
  std::wstring sciezka = u.lpszUrlPath ? std::wstring(u.lpszUrlPath, u.dwUrlPathLength) : L"";
  // The query string is kept after the path; an address with neither asks for "/".
  if (u.lpszExtraInfo) sciezka.append(u.lpszExtraInfo, u.dwExtraInfoLength);
  if (sciezka.empty()) sciezka = L"/";

  // Declared in this order, so they close in reverse: request, then connection, then session.
  Uchwyt sesja, polaczenie, zapytanie;
  sesja.h = WinHttpOpen(L"Trezalia", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                        WINHTTP_NO_PROXY_BYPASS, 0);
  if (!sesja.h) return blad_winhttp();
  // Resolving and connecting get at most 5 seconds, sending and receiving the whole limit: sekundy
  // 10 gives 5000, 5000, 10000 and 10000 ms.
  const int ms = z.sekundy * 1000, ms_polaczenia = (z.sekundy < 5 ? z.sekundy : 5) * 1000;
  WinHttpSetTimeouts(sesja.h, ms_polaczenia, ms_polaczenia, ms, ms);
  polaczenie.h = WinHttpConnect(sesja.h, host.c_str(), u.nPort, 0);
  if (!polaczenie.h) return blad_winhttp();
  zapytanie.h = WinHttpOpenRequest(polaczenie.h, szeroko(z.metoda).c_str(), sciezka.c_str(), nullptr,
                                   WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                   tls ? WINHTTP_FLAG_SECURE : 0);
  if (!zapytanie.h) return blad_winhttp();
  // A redirect is the answer, never followed: the class's code goes nowhere else.
  DWORD nigdy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER, bez = WINHTTP_DISABLE_REDIRECTS;
  const bool polityka = WinHttpSetOption(zapytanie.h, WINHTTP_OPTION_REDIRECT_POLICY, &nigdy, sizeof nigdy);
  // Either option alone turns redirects off; only when both fail is the request refused.
  if (!WinHttpSetOption(zapytanie.h, WINHTTP_OPTION_DISABLE_FEATURE, &bez, sizeof bez) && !polityka)
    return zle("redirects could not be switched off");

  std::wstring naglowki = L"Accept: application/json\r\n";
  if (!z.tresc.empty()) naglowki += L"Content-Type: application/json\r\n";
  // Basic authentication is written as a header by hand, so it goes with the first request instead
  // of after a 401 challenge.
  if (!z.uzytkownik.empty()) naglowki += L"Authorization: Basic " + szeroko(base64(z.uzytkownik + ":" + z.haslo)) + L"\r\n";
  const DWORD dlugosc = (DWORD)z.tresc.size();
  // A header length of -1 lets WinHTTP measure the wide string itself; the body is given all at
  // once, so its length is both the optional and the total length.
  if (!WinHttpSendRequest(zapytanie.h, naglowki.c_str(), (DWORD)-1L,
                          dlugosc ? (LPVOID)z.tresc.data() : WINHTTP_NO_REQUEST_DATA, dlugosc, dlugosc, 0) ||
      !WinHttpReceiveResponse(zapytanie.h, nullptr))
    return blad_winhttp();

  DWORD status = 0, n = sizeof status;
  if (!WinHttpQueryHeaders(zapytanie.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &n, WINHTTP_NO_HEADER_INDEX))
    return blad_winhttp();
  DWORD bajty = 0;
  // The first query only asks the size; no Content-Type, or one of 4096 bytes or more, leaves
  // odp.typ empty.
  WinHttpQueryHeaders(zapytanie.h, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &bajty,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() == ERROR_INSUFFICIENT_BUFFER && bajty > 0 && bajty < 4096) {
    std::wstring typ(bajty / sizeof(wchar_t), L'\0');
    if (WinHttpQueryHeaders(zapytanie.h, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX, &typ[0], &bajty,
                            WINHTTP_NO_HEADER_INDEX)) {
      // On success bajty holds the bytes written without the terminator, so the resize drops it.
      typ.resize(bajty / sizeof(wchar_t));
      odp.typ = z_szerokiego(typ);
    }
  }

  char bufor[16384];
  for (;;) {
    // A server sending small pieces slowly is stopped here, though each single read stays within
    // the receive time-out.
    if (std::chrono::steady_clock::now() >= koniec) return zle("timeout was reached");
    DWORD przeczytane = 0;
    if (!WinHttpReadData(zapytanie.h, bufor, sizeof bufor, &przeczytane)) return blad_winhttp();
    if (przeczytane == 0) break;
    // Checked before appending: with limit 16384 and 10000 bytes held, a read of 8000 fails the
    // whole exchange.
    if (odp.tresc.size() + przeczytane > z.limit)
      return zle("answer larger than " + std::to_string(z.limit) + " bytes");
    odp.tresc.append(bufor, przeczytane);
  }
  // The status is set only here, so a 3xx, 4xx or 5xx with its body counts as a successful answer.
  odp.status = (int)status;
  return true;
}

#endif
