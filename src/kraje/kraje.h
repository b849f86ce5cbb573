// The countries as every screen names and groups them: the display names,
// the names in the game's language, the continents' lists, and the flags
// missed in the last quiz or test.
#pragma once

#include <string>
#include <vector>

#include "jezyk/jezyk.h"

// Display form of a name from a list: the name itself when it needs no change.
std::string nazwa_wyswietlana(const std::string &nazwa);
// The name shown in a language: from media/nazwy_<code>.txt outside Polish;
// the Polish display name where that list has none.
std::string nazwa_w_jezyku(const std::string &nazwa, Jezyk j);
// The Polish name drawn small under a name shown (nazwy_polskie, outside
// Polish), "" when none is.
std::string podpis_polski(const std::string &nazwa);

// The continents' lists from the media, listy[1..6], line by line as the
// galleries lay them out (empty cells kept).
void wczytaj_katalog(std::vector<std::string> listy[7]);
// The same without the empty cells: the galleries' names.
void listy_galerii(std::vector<std::string> listy[7]);

// Continent 1..6 of a name: the first list of listy[1..6] that holds it, else
// the quiz-only names' own continent (Niue: 6, "Sahara Zachodnia": 5); 0
// for none.
int kontynent_nazwy(const std::string &nazwa, const std::vector<std::string> listy[7]);

// --- The misses of the last quiz or test (pomylone) ---

// Forgets the misses: a new game starts.
void bez_pomylek();
// Notes a missed flag of continent k, once.
void pomylka(int k, const std::string &nazwa);
// Notes a missed quiz flag under the continent whose list holds it.
void pomylka_quizu(const std::string &nazwa);
