// The class's sign in the bottom right corner of the menu and "Kto gra?",
// on a device that joined a class only: a shape and a line for each state
// (a tick: all sent; a clock: N waiting; a crossed circle: no connection; a
// triangle with "!": a wrong code), so colour is never the only cue.
#pragma once

// Drawn on the target bitmap; nothing when no class is joined.
void rysuj_znak_klasy();

// What the sync worker brought since the last frame taken in: the player's
// memory read again when the class changed it, a new note told once. True
// when players came from the class (a list on screen is read again).
bool wiesci_klasy();
