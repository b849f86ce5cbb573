// The lines of the player's files as people edit them: a UTF-8 byte order
// mark before the first line and CR LF line ends read as if absent.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the text starts: past a UTF-8 byte order mark when there is one.
size_t poczatek_tekstu(const std::string &tekst);

// The line starting at `od`, without its line end (LF or CR LF); `od` moves
// past it. `cala`: it ends in a line break (the last line may not). False at
// the end of the text.
bool nastepna_linia(const std::string &tekst, size_t &od, std::string &linia, bool &cala);

// The tab-separated fields of a line.
std::vector<std::string> pola(const std::string &linia);
