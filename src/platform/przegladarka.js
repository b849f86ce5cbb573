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

// The text field over the picture where a player's name is typed: a tablet
// shows its own keyboard for it. The game shows it over its own field
// (picture x 262..762, y 330..374) and reads its text; Enter and Escape in
// it are handed over as keys. Its keys stay its own: the game's keyboard
// does not see them.
(function () {
  var pole = null, zmieniony = false, klawisz = 0;
  function poloz() {
    var r = Module['canvas'].getBoundingClientRect(), s = r.width / 1024;
    pole.style.left = (window.scrollX + r.left + 262 * s) + 'px';
    pole.style.top = (window.scrollY + r.top + 330 * s) + 'px';
    pole.style.width = (500 * s) + 'px';
    pole.style.height = (44 * s) + 'px';
    pole.style.fontSize = Math.round(28 * s) + 'px';
  }
  function zrob() {
    pole = document.createElement('input');
    pole.type = 'text';
    pole.id = 'imie';
    pole.maxLength = 40;
    pole.autocomplete = 'off';
    pole.setAttribute('aria-label', 'Imię gracza');
    pole.style.cssText = 'position:absolute;box-sizing:border-box;margin:0;padding:0 0.3em;border:0;' +
      'background:#e6e6dc;color:#141414;font-family:serif;outline:none;z-index:5;display:none';
    function swoje(e) { e.stopPropagation(); }
    pole.addEventListener('input', function () { zmieniony = true; });
    pole.addEventListener('keydown', function (e) {
      e.stopPropagation();
      if (e.key === 'Enter') { klawisz = 1; e.preventDefault(); }
      if (e.key === 'Escape') { klawisz = 2; e.preventDefault(); }
    });
    pole.addEventListener('keyup', swoje);
    pole.addEventListener('keypress', swoje);
    document.body.appendChild(pole);
    window.addEventListener('resize', function () { if (pole.style.display !== 'none') poloz(); });
  }
  Module['trezaliaPole'] = function (pokaz, tekst) {
    if (!pole) zrob();
    if (!pokaz) {
      pole.style.display = 'none';
      pole.blur();
      if (Module['canvas']) Module['canvas'].focus();
      return;
    }
    if (pole.value !== tekst) pole.value = tekst;
    if (pole.style.display === 'none') {
      pole.style.display = 'block';
      poloz();
      pole.focus();
    }
  };
  Module['trezaliaPoleTekst'] = function () {
    if (!pole || !zmieniony) return null;
    zmieniony = false;
    return pole.value;
  };
  Module['trezaliaPoleKlawisz'] = function () {
    var k = klawisz;
    klawisz = 0;
    return k;
  };
})();
