// Files by their UTF-8 names, the one place that knows the system's file
// calls: POSIX on Linux, on Windows its own calls with wide-character names
// (its C library takes no UTF-8). A failure leaves its reason in errno
// (Windows' codes are mapped onto it), so a note can use strerror.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// An open file; BRAK_PLIKU for none.
typedef std::intptr_t Plik;
const Plik BRAK_PLIKU = -1;

// How a file is opened. Never waits: a pipe or a device under the name
// cannot stall the game.
enum TrybPliku {
  DO_CZYTANIA,     // reading; the file must exist
  DO_DOPISYWANIA,  // reading, and every write goes at the end; the file must exist
  NOWY,            // writing, made or emptied
  NOWY_WYLACZNIE,  // like DO_DOPISYWANIA, but made here: fails with EEXIST when there is one
};

Plik otworz_plik(const std::string &nazwa, TrybPliku tryb);
void zamknij_plik(Plik p);

// The size of an open regular file; false when it is anything else (EINVAL)
// or cannot be asked.
bool rozmiar_pliku(Plik p, long long *rozmiar);

// Reads up to n bytes from offset `od`, without moving anything; the count
// read, 0 at the end, -1 on an error.
long long czytaj_z(Plik p, long long od, void *dane, size_t n);

// One write of n bytes (at the end for DO_DOPISYWANIA); the count written, -1 on an error.
long long zapisz(Plik p, const void *dane, size_t n);

// An exclusive lock between copies of the game, taken without waiting;
// false (EWOULDBLOCK) while another copy holds it. It never keeps another
// program from reading or writing the file. Released when the file is closed.
bool zablokuj(Plik p);

// Waits until what was written is on the disk.
bool utrwal(Plik p);

// Makes a folder with its parents; false with the part that could not be
// made (or is not a folder) in `nieudany`.
bool zrob_foldery(const std::string &folder, std::string &nieudany);

// A second name for a file; never replaces a file of that name (EEXIST).
bool dowiaz(const std::string &plik, const std::string &nowa_nazwa);

// Puts a file under a name in one step, replacing the file there.
bool zamien(const std::string &plik, const std::string &nazwa);

bool usun(const std::string &plik);

// A C stream like std::fopen's.
std::FILE *otworz_strumien(const std::string &nazwa, const char *tryb);

// The folder for what the game keeps for the player: on Linux
// $XDG_DATA_HOME/trezalia or ~/.local/share/trezalia, on Windows
// %APPDATA%\Trezalia. "" with the reason in `uwaga` when there is none.
std::string folder_gracza(std::string &uwaga);

// Linux's rule: $XDG_DATA_HOME/trezalia when that is an absolute path, else
// $HOME/.local/share/trezalia; "" when neither is set.
std::string folder_wynikow(const char *xdg_data_home, const char *home);

// Local time.
std::tm czas_lokalny(std::time_t t);

// This copy of the game's process number.
int numer_procesu();

// Sleeps for about that many milliseconds.
void odczekaj_ms(int ms);

#ifdef _WIN32
// A UTF-8 string in Windows' wide characters.
std::wstring szeroko(const std::string &s);
#endif
