// The class's documents and the rules over them, without the network: one
// CouchDB database a class, three kinds of document, each with "typ" and
// "wersja" (a document of another program or a later version is left alone):
//   gracz:<class id>               a player: "imie", "godlo" ("" none)
//   karta:<class id>:<flag>        the memory's card of one flag: its fields,
//                                  "chwila" (UTC seconds) and "urzadzenie"
//   wynik:<class id>:<line's hash> one results line, written once
// A player's class id is random (16 hex digits): each device keeps its own
// local id beside it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "storage/gracze.h"
#include "storage/pamiec.h"

using Json = nlohmann::json;

constexpr int WERSJA_DOKUMENTOW = 1;

// A random id: 16 hex digits.
std::string losowe_id();
// Whether a text may be a class id of a player: 1 to 40 letters, digits, '-', '_'.
bool id_klasy(const std::string &id);

std::string id_gracza_dok(const std::string &gid);
std::string id_karty(const std::string &gid, const std::string &flaga);
// The results line (without its line break) hashed: FNV-1a, 16 hex digits.
std::string skrot_linii(const std::string &linia);
std::string id_wyniku(const std::string &gid, const std::string &linia);

Json dokument_gracza(const std::string &gid, const Gracz &g);
Json dokument_karty(const std::string &gid, const std::string &flaga, const Karta &k);
Json dokument_wyniku(const std::string &gid, const std::string &linia);

// What a document from the server is; the fields read out of one that is
// whole and of ours, else DOK_OBCY (another program's, a later version, a
// field out of range or of the wrong kind).
enum RodzajDokumentu { DOK_OBCY, DOK_GRACZ, DOK_KARTA, DOK_WYNIK };
struct Dokument {
  RodzajDokumentu rodzaj = DOK_OBCY;
  std::string id, rev, gid;
  bool usuniety = false;
  Gracz gracz;         // imie, godlo
  std::string flaga;   // a card's
  Karta karta;
  std::string linia;   // a result's, without its line break
  std::vector<std::string> konflikty;  // the revisions CouchDB keeps beside the winner
};
Dokument z_dokumentu(const Json &d);

// A document with _conflicts resolved by the card's rule: `zwyciezca` as
// CouchDB chose it, `inne` the conflicting revisions read. What goes to
// _bulk_docs: the card the rule picks written over the winner's revision
// (when it is not the winner already), every other revision deleted.
// Revisions not understood lose; when none is understood, nothing.
Json rozstrzygnij(const Json &zwyciezca, const std::vector<Json> &inne);

// The database's address (no trailing '/') of an address as typed: no
// scheme is https:// (http:// for localhost and 127.0.0.1); a scheme but
// http and https, no host, a query, a fragment or no database name: false.
bool adres_klasy(const std::string &wpisany, std::string &adres);
// The database's name: the address's last segment, the class's user name.
std::string nazwa_bazy(const std::string &adres);
// A text put into a URL's path or query.
std::string do_url(const std::string &s);
