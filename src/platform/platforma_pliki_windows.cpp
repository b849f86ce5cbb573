// Windows' side of platforma_pliki.h: its own calls with wide-character
// names, as its C library opens no UTF-8 names before Windows 10 1903.
#ifdef _WIN32

#include "platform/platforma_pliki.h"

#include <windows.h>
#include <shlobj.h>

#include <cerrno>
#include <cwchar>

std::wstring szeroko(const std::string &s) {
  if (s.empty()) return L"";
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), &w[0], n);
  return w;
}

static std::string z_szerokiego(const wchar_t *w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return "";
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, -1, &s[0], n, nullptr, nullptr);
  s.resize(n - 1);
  return s;
}

// Windows' error of the last call as errno; returns false for the callers.
static bool blad_systemu() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: case ERROR_INVALID_DRIVE:
      errno = ENOENT; break;
    case ERROR_FILE_EXISTS: case ERROR_ALREADY_EXISTS: errno = EEXIST; break;
    case ERROR_ACCESS_DENIED: case ERROR_SHARING_VIOLATION: case ERROR_WRITE_PROTECT:
      errno = EACCES; break;
    case ERROR_LOCK_VIOLATION: case ERROR_IO_PENDING: errno = EWOULDBLOCK; break;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
    case ERROR_DIRECTORY: errno = ENOTDIR; break;
    case ERROR_NOT_SUPPORTED: case ERROR_INVALID_FUNCTION: errno = ENOSYS; break;
    default: errno = EIO;
  }
  return false;
}

static HANDLE uchwyt(Plik p) { return (HANDLE)p; }

Plik otworz_plik(const std::string &nazwa, TrybPliku tryb) {
  // Appending with FILE_APPEND_DATA alone puts every write at the end in one
  // step, like O_APPEND. Others may read, write and rename the file meanwhile.
  static const DWORD dostep[] = {GENERIC_READ, GENERIC_READ | FILE_APPEND_DATA, GENERIC_WRITE,
                                 GENERIC_READ | FILE_APPEND_DATA};
  static const DWORD jak[] = {OPEN_EXISTING, OPEN_EXISTING, CREATE_ALWAYS, CREATE_NEW};
  HANDLE h = CreateFileW(szeroko(nazwa).c_str(), dostep[tryb],
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, jak[tryb],
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    blad_systemu();
    return BRAK_PLIKU;
  }
  return (Plik)h;
}

void zamknij_plik(Plik p) {
  if (p != BRAK_PLIKU) CloseHandle(uchwyt(p));
}

bool rozmiar_pliku(Plik p, long long *rozmiar) {
  BY_HANDLE_FILE_INFORMATION i;
  if (GetFileType(uchwyt(p)) != FILE_TYPE_DISK) {
    errno = EINVAL;
    return false;
  }
  if (!GetFileInformationByHandle(uchwyt(p), &i)) return blad_systemu();
  if (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    errno = EINVAL;
    return false;
  }
  *rozmiar = (long long)i.nFileSizeHigh << 32 | i.nFileSizeLow;
  return true;
}

long long czytaj_z(Plik p, long long od, void *dane, size_t n) {
  OVERLAPPED o{};
  o.Offset = (DWORD)od;
  o.OffsetHigh = (DWORD)(od >> 32);
  DWORD r = 0;
  if (ReadFile(uchwyt(p), dane, (DWORD)n, &r, &o)) return r;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  blad_systemu();
  return -1;
}

long long zapisz(Plik p, const void *dane, size_t n) {
  DWORD r = 0;
  if (WriteFile(uchwyt(p), dane, (DWORD)n, &r, nullptr)) return r;
  blad_systemu();
  return -1;
}

bool zablokuj(Plik p) {
  // Windows' locks keep others from the bytes they cover: this one covers a
  // byte far past any end the file will reach, so reading and appending
  // stay free and only the copies of the game take turns on it.
  OVERLAPPED o{};
  o.OffsetHigh = 0x40000000;
  if (LockFileEx(uchwyt(p), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) return true;
  return blad_systemu();
}

bool utrwal(Plik p) { return FlushFileBuffers(uchwyt(p)) || blad_systemu(); }

static bool folder_jest(const std::wstring &w) {
  DWORD a = GetFileAttributesW(w.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool zrob_foldery(const std::string &folder, std::string &nieudany) {
  // Each part after the drive ("C:\") or the share ("\\server\share\").
  size_t od = 0;
  if (folder.size() >= 2 && folder[1] == ':') od = 3;
  if (folder.compare(0, 2, "\\\\") == 0 || folder.compare(0, 2, "//") == 0) {
    od = folder.find_first_of("\\/", 2);
    od = od == std::string::npos ? folder.size() : folder.find_first_of("\\/", od + 1);
    if (od == std::string::npos) od = folder.size();
  }
  for (size_t i = od + 1; i <= folder.size(); i++) {
    if (i < folder.size() && folder[i] != '/' && folder[i] != '\\') continue;
    std::string f = folder.substr(0, i);
    std::wstring w = szeroko(f);
    if (!CreateDirectoryW(w.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      blad_systemu();
      nieudany = f;
      return false;
    }
  }
  if (folder_jest(szeroko(folder))) return true;
  errno = ENOTDIR;
  nieudany = folder;
  return false;
}

bool dowiaz(const std::string &plik, const std::string &nowa_nazwa) {
  return CreateHardLinkW(szeroko(nowa_nazwa).c_str(), szeroko(plik).c_str(), nullptr) || blad_systemu();
}

bool zamien(const std::string &plik, const std::string &nazwa) {
  return MoveFileExW(szeroko(plik).c_str(), szeroko(nazwa).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
         blad_systemu();
}

bool usun(const std::string &plik) { return DeleteFileW(szeroko(plik).c_str()) || blad_systemu(); }

std::FILE *otworz_strumien(const std::string &nazwa, const char *tryb) {
  return _wfopen(szeroko(nazwa).c_str(), szeroko(tryb).c_str());
}

std::string folder_gracza(std::string &uwaga) {
  // %APPDATA%, or the known folder it names when the variable is gone.
  std::string baza;
  const wchar_t *env = _wgetenv(L"APPDATA");
  if (env && ((env[0] && env[1] == L':') || env[0] == L'\\')) baza = z_szerokiego(env);
  PWSTR znany = nullptr;
  if (baza.empty() && SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &znany) == S_OK)
    baza = z_szerokiego(znany);
  CoTaskMemFree(znany);
  if (baza.empty()) {
    uwaga = "the folder APPDATA is not known";
    return "";
  }
  return baza + "\\Trezalia";
}

std::tm czas_lokalny(std::time_t t) {
  std::tm tm{};
  localtime_s(&tm, &t);
  return tm;
}

int numer_procesu() { return (int)GetCurrentProcessId(); }

void odczekaj_ms(int ms) { Sleep((DWORD)ms); }

#endif
