// The class's sync beside the game: natively one worker thread does every
// pass (network and files); the game and the worker meet only through one
// locked queue, copies both ways. The browser has no threads: a timer of the
// page steps the same pass between frames, one request at a time. No frame
// waits for it; the end waits two seconds (a request already under way: its
// own limit) and joins the worker.
#pragma once

#include <set>
#include <string>

#include "sync/klasa.h"

// What the game shows of the class: the sign's state and the number waiting.
struct ZnakKlasy {
  StanKlasy stan = KLASA_BRAK;
  int czeka = 0;
};

// Starts the worker for the data folder when its device joined a class; the
// first pass at once.
void klasa_start(const std::string &dane);
// Answers were saved: a pass within a few seconds.
void klasa_po_odpowiedzi();
// The last pass's outcome; `gracze`: the class brought players since the last
// call, `pamieci`: local ids whose files it changed; `uwaga`: a new note, once.
ZnakKlasy klasa_znak();
bool klasa_odbierz(bool &gracze, std::set<std::string> &pamieci, std::string &uwaga);
// The last pass (what waits goes out), two seconds at most; what is left
// goes next time.
void klasa_koniec();

// Whether this build joins classes at all (it has the network seam).
bool klasa_w_grze();
// The class left while the game runs: the worker starts no new request and
// ends (two seconds at most waited for), the sign goes; klasa_start starts
// again after a new join.
void klasa_stop();

// This device's id in the class, "" when none (answers then note no moment).
const std::string &urzadzenie_klasy();
