// The game in the browser: the player's folder kept in the browser's
// storage (IndexedDB), loaded before the game starts and written after each
// save of the game, when the page is hidden or closed, and before another
// tab takes the game over.
//
// One tab plays at a time (a Web Lock): a second tab shows that the game is
// open elsewhere, with a button that takes it over once the first tab has
// saved and stopped. So the stored folder is only ever written by the tab
// that loaded it, and each write holds just what changed since the last.
//
// When the storage is refused or full one short line says so on the page
// (once) and the game plays on with what it has in memory.
(function () {
  // XDG_DATA_HOME: the game keeps its files in DANE/trezalia.
  var DANE = '/dane';
  var ZAMEK = 'trezalia';       // the Web Lock of the tab that plays
  var SKLEP = 'FILE_DATA';      // IDBFS's object store: path -> entry
  var PRZEJMIJ = 'trezalia-przejmij';

  var dziala = false;   // the folder was loaded: saves go to the storage
  var oddana = false;   // this tab gave the game to another one
  var skonczona = false;  // the game's runtime has ended
  var znane = {};       // what the storage holds: path -> signature (null: unsure)
  var wToku = 0;        // writes not finished yet
  var po = [];          // called once no write is left
  var zwolnij = null;   // lets the lock go, while this tab holds it
  var czeka = false;    // this tab waits for the lock, asked for by the button
  var kanal = typeof BroadcastChannel === 'function' ? new BroadcastChannel('trezalia') : null;

  // The page's words, in the page's language (index.html's trezaliaTekst).
  function tekst(klucz) { return Module['trezaliaTekst'](klucz); }

  // The page's one line about the player's files.
  var linia = null;
  function pokazLinie(napis, szczegol) {
    if (linia || typeof document === 'undefined') return;
    linia = document.createElement('div');
    linia.id = 'uwaga-zapisu';
    linia.textContent = napis;
    if (szczegol) linia.title = szczegol;
    linia.style.cssText = 'position:fixed;left:0;right:0;top:0;z-index:5;pointer-events:none;' +
      'text-align:center;font-size:14px;padding:3px;background:rgba(60,20,20,0.85);color:#fdd';
    document.body.appendChild(linia);
  }
  var zanotowano = false;
  function uwaga(co, blad) {
    if (!zanotowano) console.warn('trezalia: results not kept in this browser (' + co + '): ' + blad);
    zanotowano = true;
    pokazLinie(tekst('bez_zapisu'), co + ': ' + blad);
  }

  // The files and folders under DANE with what tells a change: a file
  // replaced (a new inode), grown or touched.
  function lokalne() {
    var wynik = {}, foldery = [DANE];
    while (foldery.length) {
      var f = foldery.pop();
      FS.readdir(f).forEach(function (n) {
        if (n === '.' || n === '..') return;
        var p = f + '/' + n, s = FS.stat(p);
        wynik[p] = [new Date(s.mtime).getTime(), s.size, s.ino, s.mode].join(':');
        if (FS.isDir(s.mode)) foldery.push(p);
      });
    }
    return wynik;
  }

  function gotowe() {
    if (wToku) return;
    var f = po;
    po = [];
    f.forEach(function (g) { g(); });
  }
  function poZapisie(f) {
    po.push(f);
    gotowe();
  }

  // Writes what changed since the last write in one transaction, at once:
  // the storage runs transactions in the order they were made, so a save
  // asked for while another is being written follows it, and one made as
  // the page closes is already on its way.
  function zapisz() {
    if (!dziala) return;
    var teraz, sklep, tx = null;
    var zmiany = [], usuniete = [];
    try {
      teraz = lokalne();
      // Folders before the files in them, files before their folders go.
      zmiany = Object.keys(teraz).filter(function (p) { return znane[p] !== teraz[p]; }).sort();
      usuniete = Object.keys(znane).filter(function (p) { return !(p in teraz); }).sort().reverse();
      if (!zmiany.length && !usuniete.length) return;
      tx = IDBFS.dbs[DANE].transaction([SKLEP], 'readwrite');
      sklep = tx.objectStore(SKLEP);
      zmiany.forEach(function (p) {
        IDBFS.loadLocalEntry(p, function (blad, wpis) {
          if (blad) throw blad;
          sklep.put(wpis, p);
        });
      });
      usuniete.forEach(function (p) { sklep.delete(p); });
    } catch (e) {
      if (tx) try { tx.abort(); } catch (e2) { /* already over */ }
      uwaga('save', e);
      return;
    }
    zmiany.forEach(function (p) { znane[p] = teraz[p]; });
    usuniete.forEach(function (p) { delete znane[p]; });
    wToku++;
    tx.oncomplete = function () {
      wToku--;
      gotowe();
    };
    tx.onabort = function () {
      // Not stored (the storage full, say): written again by the next save.
      wToku--;
      zmiany.concat(usuniete).forEach(function (p) { znane[p] = null; });
      uwaga('save', tx.error || 'the write was refused');
      gotowe();
    };
    if (tx.commit) tx.commit();
  }

  // The game saves what waits (answers not yet in the learning memory).
  function zachowajGre() {
    if (!Module['calledRun'] || skonczona || !Module['_trezalia_zachowaj']) return;
    try { Module['_trezalia_zachowaj'](); } catch (e) { /* the game is ending */ }
  }
  function ukryta() {
    if (!dziala || oddana) return;
    zachowajGre();
    zapisz();
  }

  function trwale() {
    var s = typeof navigator !== 'undefined' && navigator.storage;
    if (!s || !s.persist) return;
    Promise.resolve(s.persisted ? s.persisted() : false).then(function (juz) {
      return juz || s.persist();
    }).then(function (tak) {
      if (!tak) console.warn('trezalia: persistent storage not granted; the browser may clear it when short of room');
    }, function () {});
  }

  function wczytaj() {
    FS.syncfs(true, function (blad) {
      if (oddana) return;  // given away while loading: the game never starts here
      if (blad) {
        uwaga('load', blad);
      } else {
        try {
          znane = lokalne();
          dziala = true;
        } catch (e) {
          uwaga('load', e);
        }
      }
      if (dziala) trwale();
      removeRunDependency('trezalia-dane');
    });
  }

  // The screen of a tab that does not play, over the page.
  var karta = null;
  function pokazKarte(napis, przycisk) {
    if (typeof document === 'undefined') return;
    if (!karta) {
      karta = document.createElement('div');
      karta.id = 'karta';
      karta.className = 'plansza';
      karta.style.cssText = 'z-index:4;background:#000';
      var h = document.createElement('h1');
      h.textContent = 'Trezalia';
      var p = document.createElement('p');
      p.id = 'karta-tekst';
      var b = document.createElement('button');
      b.id = 'graj-tutaj';
      b.type = 'button';
      b.textContent = tekst('graj_tutaj');
      b.addEventListener('click', grajTutaj);
      karta.appendChild(h);
      karta.appendChild(p);
      karta.appendChild(b);
      document.body.appendChild(karta);
    }
    document.getElementById('karta-tekst').textContent = napis;
    document.getElementById('graj-tutaj').style.display = przycisk ? '' : 'none';
    karta.style.display = '';
    if (przycisk) document.getElementById('graj-tutaj').focus();
  }
  function ukryjKarte() {
    if (karta) karta.style.display = 'none';
  }
  function grajTutaj() {
    if (oddana) {
      // This tab's game has ended: started again, it takes the game back.
      try { sessionStorage.setItem(PRZEJMIJ, '1'); } catch (e) { /* asked for again by hand */ }
      location.reload();
      return;
    }
    zajmij(true);
  }

  // Takes the lock and loads the folder; with `przejmij` the tab that holds
  // it is asked to save and stop, and this one waits for it.
  function zajmij(przejmij) {
    var zamki = typeof navigator !== 'undefined' && navigator.locks;
    if (!zamki) {
      // No Web Locks (a page not served over https or from this computer).
      console.warn('trezalia: no Web Locks in this browser; two tabs of the game may overwrite each other');
      wczytaj();
      return;
    }
    if (czeka) return;
    czeka = przejmij;
    if (przejmij) pokazKarte(tekst('czekam'), false);
    zamki.request(ZAMEK, przejmij ? {} : { ifAvailable: true }, function (zamek) {
      if (!zamek) {
        pokazKarte(tekst('inna_karta'), true);
        return null;
      }
      czeka = false;
      ukryjKarte();
      return new Promise(function (r) {
        zwolnij = r;
        wczytaj();
        // A third tab that asked while this one waited: the later press wins.
        if (zamki.query) {
          zamki.query().then(function (s) {
            if (s.pending.some(function (z) { return z.name === ZAMEK; })) oddaj();
          }, function () {});
        }
      });
    });
    if (przejmij && kanal) kanal.postMessage('oddaj');
  }
  function puscZamek() {
    if (zwolnij) zwolnij();
    zwolnij = null;
  }

  // Another tab asks for the game: what waits saved and written, the lock
  // let go, the game here ended.
  function oddaj() {
    if (!zwolnij || oddana) return;
    zachowajGre();
    zapisz();
    oddana = true;
    poZapisie(function () {
      dziala = false;
      puscZamek();
      pokazKarte(tekst('przeniesiona'), true);
      if (Module['calledRun'] && !skonczona && Module['_trezalia_zakoncz']) {
        try { Module['_trezalia_zakoncz'](); } catch (e) { /* already ending */ }
      }
    });
  }
  if (kanal) kanal.onmessage = function (e) { if (e.data === 'oddaj') oddaj(); };

  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') ukryta();
      else if (karta && karta.style.display !== 'none' && !czeka && !oddana && !zwolnij) zajmij(false);
    });
  }
  if (typeof window !== 'undefined') window.addEventListener('pagehide', ukryta);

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
    var przejmij = false;
    try {
      przejmij = sessionStorage.getItem(PRZEJMIJ) === '1';
      sessionStorage.removeItem(PRZEJMIJ);
    } catch (e) { /* no session storage: asked for by the button */ }
    zajmij(przejmij);
  });

  // The game's end: the last save written, then the lock let go so another
  // tab may play. The page shows its end page, unless the game went to
  // another tab (this tab's own screen says so).
  var koniecStrony = Module['trezaliaKoniec'];
  Module['trezaliaKoniec'] = function (kod) {
    if (skonczona) return;
    skonczona = true;
    zapisz();
    poZapisie(puscZamek);
    if (!oddana && koniecStrony) koniecStrony(kod);
  };
  // The game ended by exit() (a message and status 1, or the window
  // closed): the page is told, as at the end of main. The call made while
  // main only sleeps (it returns at its first rest) is not one.
  Module['quit'] = function (kod, wyjatek) {
    if (!Asyncify.currData) Module['trezaliaKoniec'](kod);
    throw wyjatek;
  };
  // Called by the game after it wrote the player's files.
  Module['trezaliaZapisz'] = zapisz;
  // A note on the player's files from the game: the page's line.
  Module['trezaliaUwaga'] = function (szczegol) {
    pokazLinie(tekst('nie_wszystko'), szczegol);
  };
  // A class's link the game could not take: the page's line, play goes on.
  Module['trezaliaUwagaKlasy'] = function (szczegol) {
    pokazLinie(tekst('zly_link_klasy'), szczegol);
  };
  // Whether the saves have all reached the storage (for the tests).
  Module['trezaliaZapisane'] = function () { return wToku === 0; };
})();

// The text field over the picture where a player's name is typed: a tablet
// shows its own keyboard for it. The game shows it over its own field (the
// box on the picture and the characters a name takes, told by the game at
// start: trezaliaPoleMiary; a field of the game's that takes more says so
// when shown) and reads its text; Enter and Escape in it are
// handed over as keys. Its keys stay its own: the game's keyboard does not
// see them.
//
// A tablet shows its keyboard only for a field focused inside the handler of
// the touch that asked for it: the page calls trezaliaPoleTeraz from there
// when the finger's target opens the field (the game says which do), and
// the game's own call a frame later finds it shown and focused. A field so
// shown that the game does not take within CZAS_GRY ms goes away again.
(function () {
  var CZAS_GRY = 2000;
  var pole = null, zmieniony = false, klawisz = 0, czeka = null;
  var miary = { x: 0, y: 0, w: 0, h: 0, znakow: 0 };
  function poloz() {
    var r = Module['canvas'].getBoundingClientRect(), s = r.width / 1024;
    pole.style.left = (window.scrollX + r.left + miary.x * s) + 'px';
    pole.style.top = (window.scrollY + r.top + miary.y * s) + 'px';
    pole.style.width = (miary.w * s) + 'px';
    pole.style.height = (miary.h * s) + 'px';
    pole.style.fontSize = Math.round(28 * s) + 'px';
  }
  function zrob() {
    pole = document.createElement('input');
    pole.type = 'text';
    pole.id = 'imie';
    pole.maxLength = miary.znakow;
    pole.autocomplete = 'off';
    pole.setAttribute('aria-label', Module['trezaliaTekst']('imie_gracza'));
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
  function ukryj() {
    pole.style.display = 'none';
    pole.blur();
    if (Module['canvas']) Module['canvas'].focus();
  }
  Module['trezaliaPoleMiary'] = function (x, y, w, h, znakow) {
    miary = { x: x, y: y, w: w, h: h, znakow: znakow };
    if (pole) pole.maxLength = znakow;
  };
  Module['trezaliaPoleTeraz'] = function () {
    if (!pole) zrob();
    if (pole.style.display === 'block') return;
    pole.value = '';
    pole.maxLength = miary.znakow;
    zmieniony = false;
    pole.style.display = 'block';
    poloz();
    pole.focus();
    clearTimeout(czeka);
    czeka = setTimeout(function () {
      czeka = null;
      ukryj();
    }, CZAS_GRY);
  };
  Module['trezaliaPole'] = function (pokaz, tekst, znakow) {
    if (!pole) zrob();
    if (pokaz && znakow) pole.maxLength = znakow;
    clearTimeout(czeka);
    czeka = null;
    if (!pokaz) {
      ukryj();
      return;
    }
    if (pole.value !== tekst) pole.value = tekst;
    if (pole.style.display !== 'block') {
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

// Progress files brought to the game: chosen in the page's file picker (the
// game asks for it from a click, which lets the page open it) or dropped on
// the page while the game takes them ("Postępy" open). Each is copied into
// the game's memory files (not the stored folder) and its path waits for
// the game, which loads it and removes the copy. A file dropped at another
// time is refused, and never opened by the browser in place of the game.
(function () {
  var KATALOG = '/przyniesione';
  var limit = 0;  // the game's own limit for a progress file, told at start
  var wybor = null, czekaja = [], przyjmuje = false, n = 0;
  function wez(plik) {
    if (!plik) return;
    // A file over the limit is no progress file: handed over empty, which
    // the game names not its own.
    var czesc = plik.size > limit ? plik.slice(0, 0) : plik;
    czesc.arrayBuffer().then(function (b) {
      FS.mkdirTree(KATALOG);
      var p = KATALOG + '/' + (++n) + '.trezalia';
      FS.writeFile(p, new Uint8Array(b));
      czekaja.push(p);
    }).catch(function (e) {
      console.warn('trezalia: the file could not be read: ' + e);
    });
  }
  Module['trezaliaWybierz'] = function () {
    if (typeof document === 'undefined') return 0;
    if (!wybor) {
      wybor = document.createElement('input');
      wybor.type = 'file';
      wybor.id = 'wczytaj';
      wybor.accept = '.trezalia';
      wybor.style.display = 'none';
      wybor.addEventListener('change', function () {
        if (wybor.files && wybor.files.length) wez(wybor.files[0]);
        wybor.value = '';
      });
      document.body.appendChild(wybor);
    }
    wybor.click();
    return 1;
  };
  Module['trezaliaLimitPlikow'] = function (bajtow) { limit = bajtow; };
  Module['trezaliaPrzyjmuj'] = function (tak) { przyjmuje = tak; };
  Module['trezaliaPrzyniesiony'] = function () { return czekaja.shift() || ''; };
  function zPlikami(e) {
    var t = e.dataTransfer;
    return t && Array.prototype.indexOf.call(t.types || [], 'Files') >= 0;
  }
  if (typeof window !== 'undefined') {
    window.addEventListener('dragover', function (e) {
      if (!zPlikami(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = przyjmuje ? 'copy' : 'none';
    });
    window.addEventListener('drop', function (e) {
      if (!zPlikami(e)) return;
      e.preventDefault();
      if (przyjmuje && e.dataTransfer.files.length) wez(e.dataTransfer.files[0]);
    });
  }
})();

// A class's server (platforma_http_przegladarka.cpp): one fetch an
// exchange, kept by its number until the game takes its answer. Aborted at
// its time limit; the body read up to its limit; a redirect is not
// followed but told; the class's name and code go as basic authentication,
// never the browser's own credentials. The server must allow the page's
// origin (CORS).
(function () {
  var n = 0, wymiany = {};
  function base64(tekst) {
    var b = new TextEncoder().encode(tekst), s = '';
    for (var i = 0; i < b.length; i++) s += String.fromCharCode(b[i]);
    return btoa(s);
  }
  Module['trezaliaHttp'] = function (metoda, adres, tresc, uzytkownik, haslo, sekundy, limit) {
    var nr = ++n, w = { koniec: false }, zaDlugo = false;
    wymiany[nr] = w;
    var przerwij = typeof AbortController === 'function' ? new AbortController() : null;
    function skoncz(status, typ, tekst, blad) {
      if (w.koniec) return;
      clearTimeout(zegar);
      w.koniec = true;
      w.status = status;
      w.typ = typ;
      w.tresc = tekst;
      w.blad = blad;
    }
    var zegar = setTimeout(function () {
      zaDlugo = true;
      if (przerwij) przerwij.abort();
      skoncz(0, '', '', 'no answer within ' + sekundy + ' s');
    }, sekundy * 1000);
    var naglowki = { 'Accept': 'application/json' };
    if (tresc) naglowki['Content-Type'] = 'application/json';
    if (uzytkownik) naglowki['Authorization'] = 'Basic ' + base64(uzytkownik + ':' + haslo);
    var opcje = { method: metoda, headers: naglowki, redirect: 'manual', credentials: 'omit', cache: 'no-store' };
    if (tresc) opcje.body = tresc;
    if (przerwij) opcje.signal = przerwij.signal;
    var odpowiedz;
    try {
      odpowiedz = fetch(adres, opcje);
    } catch (e) {
      skoncz(0, '', '', String(e));
      return nr;
    }
    odpowiedz.then(function (r) {
      if (r.type === 'opaqueredirect' || (r.status >= 300 && r.status < 400))
        throw new Error('a redirect, not followed');
      var typ = r.headers.get('Content-Type') || '', czesci = [], ile = 0;
      function zaDuzo() { return new Error('answer larger than ' + limit + ' bytes'); }
      function calosc() {
        var b = new Uint8Array(ile), o = 0;
        czesci.forEach(function (c) { b.set(c, o); o += c.length; });
        skoncz(r.status, typ, new TextDecoder().decode(b), '');
      }
      if (!r.body || !r.body.getReader) {
        return r.arrayBuffer().then(function (b) {
          if (b.byteLength > limit) throw zaDuzo();
          czesci.push(new Uint8Array(b));
          ile = b.byteLength;
          calosc();
        });
      }
      var czytnik = r.body.getReader();
      function dalej() {
        return czytnik.read().then(function (c) {
          if (c.done) return calosc();
          ile += c.value.length;
          if (ile > limit) {
            czytnik.cancel().catch(function () {});
            throw zaDuzo();
          }
          czesci.push(c.value);
          return dalej();
        });
      }
      return dalej();
    }).catch(function (e) {
      skoncz(0, '', '', zaDlugo ? 'no answer within ' + sekundy + ' s' : (e && e.message) || String(e));
    });
    return nr;
  };
  Module['trezaliaHttpOdbierz'] = function (nr) {
    var w = wymiany[nr];
    if (!w) return { status: 0, blad: 'no such request' };
    if (!w.koniec) return null;
    delete wymiany[nr];
    return w;
  };

  // A link to join a class, …/#klasa=URL&kod=KOD: handed to the game as its
  // option (--link-klasy "URL<newline>KOD", which keeps the class in the
  // player's folder, or notes on the page why not) and taken off the
  // address bar at once, the code with it.
  if (typeof location === 'undefined' || !location.hash) return;
  var pola = {};
  location.hash.slice(1).split('&').forEach(function (p) {
    var i = p.indexOf('=');
    if (i <= 0) return;
    try {
      pola[p.slice(0, i)] = decodeURIComponent(p.slice(i + 1));
    } catch (e) { /* not a link of ours */ }
  });
  if (!('klasa' in pola) && !('kod' in pola)) return;
  try {
    history.replaceState(history.state, '', location.pathname + location.search);
  } catch (e) {
    location.hash = '';
  }
  Module['arguments'] = (Module['arguments'] || []).concat(['--link-klasy', (pola['klasa'] || '') + '\n' + (pola['kod'] || '')]);
})();
