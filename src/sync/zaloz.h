// Making a class on a CouchDB server with its administrator's login (used
// once, never kept): the class's database, a user named as the database
// whose password is the class code, the user the database's only member,
// and CORS for the game's web page where the server lets it. Nothing is
// left half made: a class whose making failed is removed again.
#pragma once

#include <string>

// The database a class's name makes: "4b" -> "trezalia-4b"; Polish letters
// lose their marks, capitals fold, spaces become '-'; "" when nothing is
// left or the name holds anything else.
std::string baza_klasy(const std::string &nazwa);

// A code a nine-year-old can type: two short words and two digits,
// "sowa-lis-42", all taken from `los`.
std::string kod_klasy(unsigned long long los);
// The same from the system's random source.
std::string nowy_kod_klasy();

// The administrator's address as typed, "https://ADMIN@server:5984": the
// server's root without the login, and the login. False when it is not
// an http(s) address with a login and nothing after the port.
bool adres_administratora(const std::string &wpisany, std::string &serwer, std::string &login);

// The link that opens the game's web page in the class: the page's address
// with "#klasa=ADDRESS&kod=CODE" (both encoded). "" without a page.
std::string link_klasy(const std::string &strona, const std::string &adres, const std::string &kod);

struct NowaKlasa {
  std::string adres;  // the class's address: the database's URL
  std::string kod;
  std::string link;   // "" when no page was given
  std::string uwaga;  // what was left undone (CORS), "" none
};

// Makes the class `nazwa` on `serwer` (the administrator's login and
// password); `strona`: the game's web page, "" none. False with `blad`, a
// line in the game's language, and nothing of the class left on the server.
bool zaloz_klase(const std::string &serwer, const std::string &login, const std::string &haslo,
                 const std::string &nazwa, const std::string &strona, NowaKlasa &k, std::string &blad);

// Gives the class at `adres` a new code (the old one stops working).
bool zmien_kod_klasy(const std::string &login, const std::string &haslo, const std::string &adres, std::string &kod,
                     std::string &blad);
