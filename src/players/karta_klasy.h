// The class's card: its code, its link and the link's QR picture, as a
// page to print (A4, one card a child to cut out) and as modules the
// screens draw.
#pragma once

#include <string>
#include <vector>

// A QR code's modules, bok × bok, row by row: 1 dark. bok 0 when the text
// cannot be coded (empty, too long, or a build without the QR library).
struct KodQr {
  int bok = 0;
  std::vector<unsigned char> moduly;
};
KodQr kod_qr(const std::string &tekst);

// The printable page for the class `nazwa` ("4b"): `ile` cards, each with
// the code large, the link and its QR picture (as drawn modules, no file
// beside it). Texts in the game's language, everything escaped.
std::string strona_karty_klasy(const std::string &nazwa, const std::string &kod, const std::string &link, int ile);

// The page written as "<documents>/Klasa <nazwa>.html" in one step; `plik`
// the path. False with a note.
bool zapisz_karte_klasy(const std::string &folder, const std::string &nazwa, const std::string &kod,
                        const std::string &link, std::string &plik, std::string &uwaga);
