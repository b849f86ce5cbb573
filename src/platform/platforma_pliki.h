// Files: what the game keeps for the player (results, learning memory) and
// the media lists, opened by their UTF-8 names. The POSIX calls on Linux and
// in the browser; a Windows build gives each call its Windows counterpart.
// Failures come back as false or -1 with errno set, for the caller's note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// The folder for the player's files: $XDG_DATA_HOME/trezalia when that is an
// absolute path, else $HOME/.local/share/trezalia; "" when neither is set.
std::string folder_gracza(const char *xdg_data_home, const char *home);
// The same for this process's environment. Called by the storage files.
std::string folder_gracza();
// Why folder_gracza() gave "", for a note.
const char *brak_folderu_gracza();

// A path given on the command line as the player meant it: a relative one
// from the folder the game was started in (TREZALIA_KATALOG, which the
// launcher sets before it moves to the media's folder), else from the
// working folder. Called by main before the working folder changes.
std::string sciezka_uzytkownika(const std::string &sciezka);

// The player's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, else
// the home folder; on Windows its Documents), "" when none is known.
std::string folder_dokumentow();

// How a file is opened. Never blocking: a pipe or a device under the name
// cannot stall the game.
enum TrybPliku {
  PLIK_DO_CZYTANIA,      // reading
  PLIK_DO_DOPISYWANIA,   // reading and appending
  PLIK_NOWY_WYLACZNIE,   // made now for appending; fails (EEXIST) when it is there
  PLIK_NOWY_DO_ZAPISU,   // made or emptied for writing
};

// Opens a file; a descriptor, or -1 with errno.
int plik_otworz(const std::string &plik, TrybPliku tryb);
void plik_zamknij(int fd);

// Whether the descriptor is a regular file, and its size.
bool plik_zwykly(int fd, int64_t *rozmiar);

// Reads up to n bytes at an offset into s (shorter at the file's end).
bool plik_czytaj(int fd, int64_t od, size_t n, std::string &s);

// Writes the whole string with one write call; false when it went in short
// (errno ENOSPC) or failed.
bool plik_zapisz(int fd, const std::string &s);

// Takes the file's exclusive lock, waiting 50 ms at most for another copy of
// the game that holds it; closing the file lets it go.
void plik_zablokuj(int fd);

// Takes the file's exclusive lock, waiting up to `ms` milliseconds for
// another copy of the game that holds it; false when not had.
bool plik_zablokuj_na(int fd, int ms);

// Flushes the file's data (and its size) to the disk.
bool plik_na_dysk(int fd);

// Flushes a folder's list of names to the disk, so that a file just renamed
// or linked there keeps its name after a power cut. Best effort: where the
// system writes names through (Windows) or keeps them elsewhere (the
// browser), nothing.
void folder_na_dysk(const std::string &folder);

// The file is there and marked read-only (for everyone; root included), or
// this process may not write it: the player's choice, never replaced.
bool plik_tylko_do_odczytu(const std::string &plik);

// Links a file under a second name; fails (EEXIST) when that name is taken.
bool plik_dowiaz(const std::string &plik, const std::string &nowa_nazwa);

// Puts a file in place of another in one step: a crash leaves the one or
// the other.
bool plik_zamien(const std::string &plik, const std::string &na_miejsce);

void plik_usun(const std::string &plik);

// A file or a folder is there under the name.
bool plik_jest(const std::string &sciezka);

// Moves a file or a folder to a new name, never over one that is there
// (fails with EEXIST).
bool plik_przenies(const std::string &z, const std::string &na);

// The names in a folder ("." and ".." aside), in no order; none when it
// cannot be read.
std::vector<std::string> plik_lista(const std::string &folder);

// Makes a folder and its parents; false with a note naming the one refused.
bool zrob_folder(const std::string &folder, std::string &uwaga);

// A file (0600) or a folder (0700) made readable by its owner only; on
// Windows an access list of the user alone, not inherited from the profile.
bool tylko_dla_wlasciciela(const std::string &sciezka);
// A name for this copy of the game's private files, unique among copies running.
std::string znacznik_procesu();

// Local time of a moment.
std::tm czas_lokalny(std::time_t t);

// A C stream like std::fopen's, for the media lists and pictures read byte
// by byte.
std::FILE *plik_strumien(const std::string &plik, const char *tryb);

// A file written for the player to take (a report, a player's progress):
// in the browser, whose files the player cannot reach, offered as a
// download (true); elsewhere it stays where it was written (false).
bool do_pobrania(const std::string &plik);
// Whether files written for the player are offered as downloads (the
// browser), so that do_pobrania's false means the download never started.
bool pliki_do_pobrania();

// A progress file brought by the player, where the platform offers it. In
// the browser wybierz_plik opens the page's file picker (true); the file
// chosen there, or one dropped on the game while przyjmuj_pliki(true)
// holds, comes back from plik_przyniesiony as the path of a copy among the
// game's own files (the caller removes it after use). Elsewhere there is no
// picker (false: the command line's --wczytaj loads) and nothing comes.
bool wybierz_plik();
void przyjmuj_pliki(bool tak);
std::string plik_przyniesiony();

// Called after the player's files were written: the browser copies them to
// its persistent storage; elsewhere nothing.
void pliki_zapisane();

#ifdef _WIN32
// A UTF-8 string in Windows' wide characters.
std::wstring szeroko(const std::string &s);
#endif
