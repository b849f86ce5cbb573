// The game in the browser: the player's folder kept in the browser's
// persistent storage (IndexedDB), loaded before the game starts and saved
// after each write. When the storage is refused or full one note goes to
// the console and the game plays on with what it has in memory.
// The folder (XDG_DATA_HOME) is mounted whole, so every file the game keeps
// there is kept.
(function () {
  // XDG_DATA_HOME: the game keeps its files in DANE/trezalia.
  var DANE = '/dane';
  var zanotowano = false;
  function uwaga(co, blad) {
    if (zanotowano) return;
    zanotowano = true;
    console.warn('trezalia: results not kept in this browser (' + co + '): ' + blad);
  }
  var trwa = false, czeka = false, dziala = false;
  function zapisz() {
    if (!dziala) return;
    if (trwa) { czeka = true; return; }
    trwa = true;
    FS.syncfs(false, function (blad) {
      trwa = false;
      if (blad) uwaga('save', blad);
      if (czeka) { czeka = false; zapisz(); }
    });
  }
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    // The game's trace has no line ends (the display mode, 0 or 1): each
    // write reaches the console at once.
    var pisz = TTY.stream_ops.write;
    TTY.stream_ops.write = function (strumien) {
      var n = pisz.apply(this, arguments);
      var tty = strumien.tty;
      if (tty && tty.output && tty.output.length) tty.ops.flush(tty);
      return n;
    };
    ENV['XDG_DATA_HOME'] = DANE;
    FS.mkdirTree(DANE);
    try {
      FS.mount(IDBFS, {}, DANE);
    } catch (e) {
      uwaga('mount', e);
      return;
    }
    addRunDependency('trezalia-dane');
    FS.syncfs(true, function (blad) {
      if (blad) uwaga('load', blad);
      else dziala = true;
      removeRunDependency('trezalia-dane');
    });
  });
  // The game ended by exit() (a message and status 1, or the window
  // closed): the page is told, as at the end of main. The call made while
  // main only sleeps (it returns at its first rest) is not one.
  Module['quit'] = function (kod, wyjatek) {
    if (!Asyncify.currData && Module['trezaliaKoniec']) Module['trezaliaKoniec'](kod);
    throw wyjatek;
  };
  // Called by the game after it wrote the player's files.
  Module['trezaliaZapisz'] = zapisz;
  // Whether the saves have all reached the storage (for the tests).
  Module['trezaliaZapisane'] = function () { return !trwa && !czeka; };
})();
