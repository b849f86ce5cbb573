// Files rewritten whole in the player's folder (the learning memory): read
// at once, a lock beside them, and a replacement that a crash cannot tear.
// The Linux side; another platform gives the same calls.
#pragma once

#include <string>

// Reads a whole regular file of at most `limit` bytes. A missing file (or
// folder, or a file where a folder should be) is no error: true, `jest` false. False with a note in `blad` when
// it cannot be read, is not a regular file or is larger.
bool przeczytaj_plik(const std::string &plik, size_t limit, std::string &tekst, bool &jest, std::string &blad);

// Makes a folder and its parents; false with a note.
bool zrob_folder(const std::string &folder, std::string &blad);

// An exclusive lock on a lock file (made when missing), waited for up to
// `ms` milliseconds; -1 with a note when not had.
int zablokuj(const std::string &plik_blokady, int ms, std::string &blad);
void odblokuj(int blokada);

// Puts `tekst` in place of the file: written to a temporary file in the
// same folder, flushed to disk, then renamed over the file, so the file is
// either the old one or the new one, whole. Call under the lock (one
// temporary name serves all copies). False with a note.
bool zastap_plik(const std::string &plik, const std::string &tekst, std::string &blad);

// Called after the temporary file is on disk, before the rename (tests
// stop a writer there).
extern void (*po_pliku_tymczasowym)(const std::string &tymczasowy);

// Today's date in the local calendar.
void dzisiejsza_data(int &rok, int &miesiac, int &dzien_m);
