// Windows' side of platforma_system.h's start-up.
#ifdef _WIN32

#include "platform/platforma_system.h"

#include <allegro5/allegro_windows.h>
#include <windows.h>

#include <cstdlib>

#include "platform/platforma_pliki.h"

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

void pokaz_blad(const std::string &tekst) {
  if (std::getenv("TREZALIA_BEZ_OKNA_BLEDU")) return;
  // A long list of problems is cut to its first lines.
  std::string t;
  size_t od = 0;
  for (int i = 0; i < 15 && od < tekst.size(); i++) {
    size_t nl = tekst.find('\n', od);
    t += tekst.substr(od, nl == std::string::npos ? std::string::npos : nl - od + 1);
    od = nl == std::string::npos ? tekst.size() : nl + 1;
  }
  if (od < tekst.size()) t += "…\n";
  t += "\nTrezalia nie może wystartować: brakuje plików gry albo są uszkodzone. Zainstaluj grę ponownie.";
  MessageBoxW(nullptr, szeroko(t).c_str(), L"Trezalia", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// Set once the game is over, for a session end waiting on it.
static HANDLE gra_skonczona = nullptr;

// Runs on the window's own thread. A session ending closes the game when
// this returns: it asks the game to end and waits for it (the answers
// waiting are saved on the way), five seconds at most.
static bool koniec_sesji(ALLEGRO_DISPLAY *, UINT komunikat, WPARAM konczy_sie, LPARAM, LRESULT *wynik, void *) {
  if (komunikat != WM_ENDSESSION || !konczy_sie) return false;
  zadaj_konca();
  if (gra_skonczona) WaitForSingleObject(gra_skonczona, 5000);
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
