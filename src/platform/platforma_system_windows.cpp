// Windows' side of platforma_system.h's start-up.
#ifdef _WIN32

#include "platform/platforma_system.h"

#include <allegro5/allegro_windows.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "jezyk/jezyk.h"
#include "platform/platforma_pliki.h"

std::string jezyki_systemu() {
  wchar_t nazwa[LOCALE_NAME_MAX_LENGTH] = {};
  if (!LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), nazwa, LOCALE_NAME_MAX_LENGTH, 0))
    return "";
  std::string s;
  for (const wchar_t *c = nazwa; *c; c++) s += (char)(*c < 128 ? *c : '?');
  return s;
}

void przygotuj_folder() {
  DWORD a = GetFileAttributesW(L"media");
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) return;
  std::wstring exe(MAX_PATH, L'\0');
  DWORD n;
  while ((n = GetModuleFileNameW(nullptr, &exe[0], (DWORD)exe.size())) == exe.size()) exe.resize(exe.size() * 2);
  exe.resize(n);
  size_t kreska = exe.find_last_of(L"\\/");
  if (n == 0 || kreska == std::wstring::npos) return;
  SetCurrentDirectoryW(exe.substr(0, kreska).c_str());
}

std::vector<std::string> argumenty(int, char **) {
  std::vector<std::string> a;
  int n = 0;
  LPWSTR *w = CommandLineToArgvW(GetCommandLineW(), &n);
  if (!w) return a;
  for (int i = 1; i < n; i++) {
    int d = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
    std::string s(d > 0 ? d - 1 : 0, '\0');
    if (d > 1) WideCharToMultiByte(CP_UTF8, 0, w[i], -1, &s[0], d, nullptr, nullptr);
    a.push_back(s);
  }
  LocalFree(w);
  return a;
}

std::string czytaj_haslo(const std::string &pytanie) {
  HANDLE we = GetStdHandle(STD_INPUT_HANDLE);
  DWORD tryb = 0;
  const bool konsola = we != INVALID_HANDLE_VALUE && GetConsoleMode(we, &tryb);
  if (konsola) {
    std::fputs(pytanie.c_str(), stderr);
    std::fflush(stderr);
    SetConsoleMode(we, tryb & ~(DWORD)ENABLE_ECHO_INPUT);
  }
  std::string haslo;
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') haslo += (char)c;
  if (!haslo.empty() && haslo.back() == '\r') haslo.pop_back();
  if (konsola) {
    SetConsoleMode(we, tryb);
    std::fputc('\n', stderr);
  }
  return haslo;
}

void pokaz_blad(const std::string &opis) {
  if (std::getenv("TREZALIA_BEZ_OKNA_BLEDU")) return;
  // A long list of problems is cut to its first lines.
  std::string t;
  size_t od = 0;
  for (int i = 0; i < 15 && od < opis.size(); i++) {
    size_t nl = opis.find('\n', od);
    t += opis.substr(od, nl == std::string::npos ? std::string::npos : nl - od + 1);
    od = nl == std::string::npos ? opis.size() : nl + 1;
  }
  if (od < opis.size()) t += "…\n";
  t += std::string("\n") + tekst(T_NIE_STARTUJE);
  MessageBoxW(nullptr, szeroko(t).c_str(), L"Trezalia", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

void pokaz_uwage_o_linku(const std::string &) {}

void pokaz_uwage(const std::string &linia) {
  const std::string folder = folder_gracza();
  std::string uwaga;
  if (folder.empty() || !zrob_folder(folder, uwaga)) return;
  const std::string plik = folder + "\\uwagi.txt";
  char kiedy[32];
  const std::tm tm = czas_lokalny(std::time(nullptr));
  std::strftime(kiedy, sizeof kiedy, "%Y-%m-%d %H:%M:%S ", &tm);
  // One write a line, appended: two copies of the game never mix their
  // lines. A new file starts with the byte-order mark, so that every
  // Notepad reads it as UTF-8.
  std::string tekst = kiedy + linia + "\r\n";
  int fd = plik_otworz(plik, PLIK_NOWY_WYLACZNIE);
  if (fd >= 0)
    tekst = "\xEF\xBB\xBF" + tekst;
  else
    fd = plik_otworz(plik, PLIK_DO_DOPISYWANIA);
  if (fd < 0) return;
  plik_zapisz(fd, tekst);
  plik_zamknij(fd);
}

// Set once the game is over, for a session end waiting on it.
static HANDLE gra_skonczona = nullptr;

// Runs on the window's own thread. A session ending closes the game when
// this returns: it asks the game to end and waits for it (the answers
// waiting are saved on the way), five seconds at most. Once the game is
// over the process ends here with status 0, as after Escape, instead of
// racing the system's own end of it.
static bool koniec_sesji(ALLEGRO_DISPLAY *, UINT komunikat, WPARAM konczy_sie, LPARAM, LRESULT *wynik, void *) {
  if (komunikat != WM_ENDSESSION || !konczy_sie) return false;
  zadaj_konca();
  if (gra_skonczona && WaitForSingleObject(gra_skonczona, 5000) == WAIT_OBJECT_0) ExitProcess(0);
  *wynik = 0;
  return true;
}

void sledz_koniec_sesji(ALLEGRO_DISPLAY *d) {
  if (!gra_skonczona) gra_skonczona = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  al_win_add_window_callback(d, koniec_sesji, nullptr);
}

void koniec_programu() {
  if (gra_skonczona) SetEvent(gra_skonczona);
}

#endif
