// The command line: who plays, a report written without a window, progress
// loaded from a file.
#pragma once

#include <string>
#include <vector>

struct Polecenie {
  bool jest_gracz = false;
  std::string gracz;    // --gracz NAME: starts as that player
  std::string raport;   // --raport FILE.csv|FILE.html: writes the class's report, no window
  std::vector<std::string> wczytaj;  // --wczytaj FILE...: loads players' progress (<name>.trezalia)
  std::string do_gracza;             // --do-gracza NAME: whose the one file loaded is
  std::string jezyk;    // --jezyk pl|uk|en: the language of this game
  std::string klasa;    // --klasa URL --kod KOD: joins the class, then plays
  std::string kod;
  std::string zaloz_klase;  // --zaloz-klase https://ADMIN@server:5984 --nazwa 4b [--strona URL]: makes a class, no window
  std::string nazwa;
  std::string link_klasy;   // --link-klasy "URL\nKOD": the browser's link; one that cannot be taken is a note
  std::string strona;       // the game's web page, for the class's link and CORS
  std::string blad;     // what is wrong with the command line, "" when nothing
};

// The options read from the arguments (after the program's name), as
// "--opcja WARTOSC" or "--opcja=WARTOSC"; --wczytaj takes the values up to
// the next option. The message in the language in use.
Polecenie z_argumentow(const std::vector<std::string> &a);

// Who plays at the start (gracz, kto_gra_na_start), after the players list:
// the player of p.gracz; else with two players or more "Kto gra?" first,
// the player played last lit; with one that one; with none the files at the
// data folder's top, as before players came; with a list that cannot be
// read "Kto gra?" first, saying so, and no player. False with a message when
// p.gracz names no player.
bool gracz_na_start(const Polecenie &p, std::string &blad);

// --klasa with --kod: the data folder's device joins the class (false with a
// message); then the class's sync starts, when a class is joined.
bool dolacz_z_polecenia(const Polecenie &p, std::string &blad);

// --zaloz-klase: makes the class on the server with its administrator's
// login (the password asked on the terminal, or read from standard input),
// writes its card into the documents folder, and says on standard error its
// address, code, link and card. False with a message.
bool zaloz_z_polecenia(const Polecenie &p, std::string &blad);

// What the command line asks for without a window, once the media are
// found as the game finds them (else the game's message, status 1):
// --wczytaj (each file loaded, a line on standard error for each saying
// whose progress came in and what, or why not), then --raport; false with
// a message when anything failed.
bool wykonaj_bez_okna(const Polecenie &p, std::string &blad);
