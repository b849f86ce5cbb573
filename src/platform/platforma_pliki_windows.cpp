// Windows' side of platforma_pliki.h: its own calls with wide-character
// names, as its C library opens no UTF-8 names before Windows 10 1903. The
// descriptors are the C library's, each holding a Windows handle.
#ifdef _WIN32

#include "platform/platforma_pliki.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <aclapi.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <cwchar>
#include <vector>

// Two passes: the first measures the wide length and the second fills it. An empty string returns
// early because a zero length makes the conversion fail.
std::wstring szeroko(const std::string &s) {
  if (s.empty()) return L"";
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), &w[0], n);
  return w;
}

// With length -1 the count n includes the terminating null, which is trimmed after filling. n<=1
// means an empty string or a failed conversion.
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
  // Codes not listed become EIO. Returning false lets callers write "return call ||
  // blad_systemu()".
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

// The Windows handle behind a C library descriptor, valid while the descriptor is open.
static HANDLE uchwyt(int fd) { return (HANDLE)_get_osfhandle(fd); }

std::string folder_gracza() {
  // %APPDATA%, or the known folder it names when the variable is gone.
  std::string baza;
  // APPDATA is used only when it looks absolute (a drive letter followed by ':', or a leading
  // backslash); otherwise the known folder is asked. CoTaskMemFree runs on every path and accepts
  // null.
  const wchar_t *env = _wgetenv(L"APPDATA");
  if (env && ((env[0] && env[1] == L':') || env[0] == L'\\')) baza = z_szerokiego(env);
  PWSTR znany = nullptr;
  if (baza.empty() && SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &znany) == S_OK)
    baza = z_szerokiego(znany);
  CoTaskMemFree(znany);
  return baza.empty() ? "" : baza + "\\Trezalia";
}

const char *brak_folderu_gracza() { return "the folder APPDATA is not known"; }

std::string sciezka_uzytkownika(const std::string &sciezka) {
  if (sciezka.empty()) return sciezka;
  // _wfullpath resolves against the current folder and also normalises absolute paths. On failure
  // the input comes back unchanged.
  wchar_t *pelna = _wfullpath(nullptr, szeroko(sciezka).c_str(), 0);
  if (!pelna) return sciezka;
  const std::string s = z_szerokiego(pelna);
  std::free(pelna);
  return s;
}

std::string folder_dokumentow() {
  std::string folder;
  PWSTR znany = nullptr;
  // An empty string when the lookup fails.
  if (SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &znany) == S_OK) folder = z_szerokiego(znany);
  CoTaskMemFree(znany);
  return folder;
}

int plik_otworz(const std::string &plik, TrybPliku tryb) {
  // Appending with FILE_APPEND_DATA alone puts every write at the end in one
  // step, like O_APPEND. Others may read, write and rename the file meanwhile.
  DWORD dostep = GENERIC_READ, jak = OPEN_EXISTING;
  // Read access stays except in the two creating modes. CREATE_NEW fails when the file is there
  // (mapped to EEXIST), and CREATE_ALWAYS empties an existing file.
  switch (tryb) {
    case PLIK_DO_CZYTANIA: break;
    case PLIK_DO_DOPISYWANIA: dostep |= FILE_APPEND_DATA; break;
    case PLIK_NOWY_WYLACZNIE: dostep = FILE_APPEND_DATA; jak = CREATE_NEW; break;
    case PLIK_NOWY_DO_ZAPISU: dostep = GENERIC_WRITE; jak = CREATE_ALWAYS; break;
  }
  HANDLE h = CreateFileW(szeroko(plik).c_str(), dostep, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, jak, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    blad_systemu();
    return -1;
  }
  // On success the descriptor owns the handle and _close releases it. On failure the handle is
  // closed here and errno becomes EMFILE.
  int fd = _open_osfhandle((intptr_t)h, _O_BINARY | (tryb == PLIK_DO_CZYTANIA ? _O_RDONLY : 0));
  if (fd < 0) {
    CloseHandle(h);
    errno = EMFILE;
  }
  return fd;
}

void plik_zamknij(int fd) { _close(fd); }

bool plik_zwykly(int fd, int64_t *rozmiar) {
  BY_HANDLE_FILE_INFORMATION i;
  HANDLE h = uchwyt(fd);
  // Only disk files that are not folders qualify. The size joins two 32-bit halves: high 1, low 5
  // gives 4294967301.
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &i) ||
      (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  *rozmiar = (int64_t)i.nFileSizeHigh << 32 | i.nFileSizeLow;
  return true;
}

bool plik_czytaj(int fd, int64_t od, size_t n, std::string &s) {
  s.resize(n);
  size_t mam = 0;
  while (mam < n) {
    OVERLAPPED o{};
    // The offset is given to each read through OVERLAPPED, as pread takes it. ERROR_HANDLE_EOF,
    // like a zero-byte read, ends the loop as end of file.
    o.Offset = (DWORD)(od + (int64_t)mam);
    o.OffsetHigh = (DWORD)((od + (int64_t)mam) >> 32);
    DWORD r = 0;
    if (!ReadFile(uchwyt(fd), &s[mam], (DWORD)(n - mam), &r, &o)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return blad_systemu();
    }
    if (r == 0) break;
    mam += r;
  }
  s.resize(mam);
  return true;
}

bool plik_zapisz(int fd, const std::string &s) {
  DWORD r = 0;
  // One WriteFile call with no retry; a short count is reported as ENOSPC.
  if (!WriteFile(uchwyt(fd), s.data(), (DWORD)s.size(), &r, nullptr)) return blad_systemu();
  if (r != s.size()) errno = ENOSPC;
  return r == s.size();
}

bool plik_zablokuj_na(int fd, int ms) {
  // Windows' locks keep others from the bytes they cover: this one covers a
  // byte far past any end the file will reach, so reading and appending
  // stay free and only the copies of the game take turns on it.
  for (int i = 0;; i++) {
    OVERLAPPED o{};
    // OffsetHigh 0x40000000 with one byte of length locks offset 0x40000000 × 2^32 = 2^62.
    o.OffsetHigh = 0x40000000;
    if (LockFileEx(uchwyt(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) return true;
    // Lock conflicts retry about every 1 ms up to ms times. Other errors, or running out of time,
    // return false through blad_systemu.
    if ((GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) || i >= ms)
      return blad_systemu();
    Sleep(1);
  }
}

// Waits up to 50 ms and ignores the result.
void plik_zablokuj(int fd) { plik_zablokuj_na(fd, 50); }

// FlushFileBuffers writes out both data and metadata.
bool plik_na_dysk(int fd) { return FlushFileBuffers(uchwyt(fd)) || blad_systemu(); }

// Renames and links are written through (MOVEFILE_WRITE_THROUGH).
void folder_na_dysk(const std::string &) {}

bool plik_tylko_do_odczytu(const std::string &plik) {
  DWORD a = GetFileAttributesW(szeroko(plik).c_str());
  // Only the read-only attribute is consulted, never the access list. Folders and absent names
  // give false.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool plik_dowiaz(const std::string &plik, const std::string &nowa_nazwa) {
  // CreateHardLinkW takes the new name first.
  return CreateHardLinkW(szeroko(nowa_nazwa).c_str(), szeroko(plik).c_str(), nullptr) || blad_systemu();
}

bool plik_zamien(const std::string &plik, const std::string &na_miejsce) {
  // MOVEFILE_WRITE_THROUGH returns only after the move is flushed, which is why folder_na_dysk
  // does nothing here.
  return MoveFileExW(szeroko(plik).c_str(), szeroko(na_miejsce).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
         blad_systemu();
}

// Failures are ignored.
void plik_usun(const std::string &plik) { DeleteFileW(szeroko(plik).c_str()); }

bool plik_jest(const std::string &sciezka) {
  return GetFileAttributesW(szeroko(sciezka).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool plik_przenies(const std::string &z, const std::string &na) {
  // Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail, which blad_systemu
  // turns into EEXIST.
  return MoveFileExW(szeroko(z).c_str(), szeroko(na).c_str(), MOVEFILE_WRITE_THROUGH) || blad_systemu();
}

static bool folder_jest(const std::string &folder) {
  DWORD a = GetFileAttributesW(szeroko(folder).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool zrob_folder(const std::string &folder, std::string &uwaga) {
  // Each part after the drive ("C:\") or the share ("\\server\share\").
  size_t od = 0;
  // Sets od to the index just after the drive or share prefix. For example, "C:\a\b" gives od 2,
  // so "C:\a" and then "C:\a\b" are made. "\\srv\sh\x" gives od 8, the backslash after "sh", so
  // only the whole path is made. A bare "\\srv\sh" makes nothing and only the final check runs.
  if (folder.size() >= 2 && folder[1] == ':') od = 2;
  if (folder.compare(0, 2, "\\\\") == 0 || folder.compare(0, 2, "//") == 0) {
    od = folder.find_first_of("\\/", 2);
    if (od != std::string::npos) od = folder.find_first_of("\\/", od + 1);
    if (od == std::string::npos) od = folder.size();
  }
  for (size_t i = od + 1; i <= folder.size(); i++) {
    if (i < folder.size() && folder[i] != '/' && folder[i] != '\\') continue;
    std::string f = folder.substr(0, i);
    // ERROR_ALREADY_EXISTS also comes when a file holds the name, so folder_jest checks the result
    // at the end.
    if (!CreateDirectoryW(szeroko(f).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      blad_systemu();
      uwaga = f + ": " + std::strerror(errno);
      return false;
    }
  }
  if (folder_jest(folder)) return true;
  uwaga = folder + ": not a folder";
  return false;
}

// The user alone: a protected access list with one entry, the user's full
// control (what is inherited from the profile folder, its administrators and
// SYSTEM, is cut off); a folder's files and folders inherit it.
bool tylko_dla_wlasciciela(const std::string &sciezka) {
  if (!plik_jest(sciezka)) return false;
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  DWORD n = 0;
  // The first call only measures the size into n. A zero n or a failed second call gives false.
  GetTokenInformation(token, TokenUser, nullptr, 0, &n);
  std::vector<unsigned char> bufor(n ? n : 1);
  const bool jest = n && GetTokenInformation(token, TokenUser, bufor.data(), n, &n);
  CloseHandle(token);
  if (!jest) return false;
  EXPLICIT_ACCESSW wpis;
  ZeroMemory(&wpis, sizeof wpis);
  wpis.grfAccessPermissions = GENERIC_ALL;
  wpis.grfAccessMode = SET_ACCESS;
  wpis.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
  wpis.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  wpis.Trustee.TrusteeType = TRUSTEE_IS_USER;
  // The SID points into bufor, which stays alive until SetEntriesInAclW has copied it. With no old
  // list, the new list holds this one entry.
  wpis.Trustee.ptstrName = (LPWSTR)reinterpret_cast<TOKEN_USER *>(bufor.data())->User.Sid;
  PACL lista = nullptr;
  if (SetEntriesInAclW(1, &wpis, nullptr, &lista) != ERROR_SUCCESS) return false;
  std::wstring w = szeroko(sciezka);
  const DWORD r = SetNamedSecurityInfoW(&w[0], SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                        nullptr, nullptr, lista, nullptr);
  // The list from SetEntriesInAclW is released with LocalFree whatever the result.
  LocalFree(lista);
  return r == ERROR_SUCCESS;
}

std::vector<std::string> plik_lista(const std::string &folder) {
  std::vector<std::string> l;
  WIN32_FIND_DATAW e;
  // The "\*" pattern lists everything, "." and ".." included, in the order returned. A folder that
  // cannot be opened gives an empty list.
  HANDLE h = FindFirstFileW(szeroko(folder + "\\*").c_str(), &e);
  if (h == INVALID_HANDLE_VALUE) return l;
  do {
    if (wcscmp(e.cFileName, L".") && wcscmp(e.cFileName, L"..")) l.push_back(z_szerokiego(e.cFileName));
  } while (FindNextFileW(h, &e));
  FindClose(h);
  return l;
}

std::string znacznik_procesu() { return std::to_string(GetCurrentProcessId()); }

std::tm czas_lokalny(std::time_t t) {
  std::tm tm{};
  // localtime_s takes its arguments in the opposite order from localtime_r.
  localtime_s(&tm, &t);
  return tm;
}

std::FILE *plik_strumien(const std::string &plik, const char *tryb) {
  // _wfopen takes a wide mode string too, so the mode is converted as well.
  return _wfopen(szeroko(plik).c_str(), szeroko(tryb).c_str());
}

void pliki_zapisane() {}

// Files stay where they were written, so nothing is offered as a download.
bool do_pobrania(const std::string &) { return false; }
bool pliki_do_pobrania() { return false; }

#endif
