// Whole files of the player's folder read and replaced safely: a file read
// whole up to a limit, a file replaced in one step (a temporary file in the
// same folder, flushed, renamed over it, the folder flushed), and the lock
// that makes copies of the game take turns with a folder.
#pragma once

#include <cstddef>
#include <string>

// Reads a whole file of at most `limit` bytes. A missing file (or folder)
// gives "" and true; false with a note when it cannot be read, is no
// regular file or is larger.
bool przeczytaj_caly(const std::string &plik, size_t limit, std::string &tekst, std::string &uwaga);

// Puts the text in place of folder/nazwa in one step: a crash leaves the
// old file or the new one. Under the folder's lock: one temporary name
// serves every copy of the game. False with a note.
bool zastap_plik(const std::string &folder, const std::string &nazwa, const std::string &tekst,
                 std::string &uwaga);

// Called after the temporary file is on disk, before the rename (tests stop
// a writer there).
extern void (*po_pliku_tymczasowym)(const std::string &tymczasowy);

// Takes the lock file folder/nazwa, waiting up to two seconds for another
// copy of the game that holds it; its descriptor (closing it lets the lock
// go), or -1 with a note.
int zablokuj(const std::string &folder, const std::string &nazwa, std::string &uwaga);
