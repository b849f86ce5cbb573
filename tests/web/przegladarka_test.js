// The page script of the browser build (src/platform/przegladarka.js) run
// in node against stand-ins: a file system with the player's folder, a
// storage whose writes finish (or fail) only when the test says so, Web
// Locks and a broadcast channel shared by the tabs, a small document.
// Usage: node przegladarka_test.js (SRC: the repository).
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const SRC = process.env.SRC || path.join(__dirname, '../..');
const SCRIPT = fs.readFileSync(path.join(SRC, 'src/platform/przegladarka.js'), 'utf8');
const DIR = 0o40755, FILE = 0o100644;
// The page's Polish words as the page gives them (tools/web/teksty.py reads
// the same table).
const TEKSTY = {};
for (const m of fs.readFileSync(path.join(SRC, 'src/jezyk/teksty_pl.h'), 'utf8').matchAll(/\{T_WWW_(\w+), "((?:[^"\\]|\\.)*)"\}/g))
  TEKSTY[m[1].toLowerCase()] = m[2].replace(/\\(.)/g, '$1');
// The measures the game tells the page at start, as its start-up passes
// them (src/app/init.cpp), worked out from the constants they name: the
// page keeps no copy of its own.
const GRA = (() => {
  const read = (f) => fs.readFileSync(path.join(SRC, f), 'utf8');
  const stale = {};
  for (const f of ['src/players/kto_gra.h', 'src/storage/gracze.h', 'src/storage/eksport.h'])
    for (const m of read(f).matchAll(/constexpr\s+(\w+)\s+(\w+)\s*=\s*([^;]+);/g))
      stale[m[2]] = m[1] === 'Pole' ? m[3] : m[3].trim();
  const value = (e) => {
    const js = e.replace(/\b([A-Z_][A-Z0-9_]*)(\.[xywh])?\b/g, (w, n, pole) => {
      if (!(n in stale)) throw new Error('a constant not found in the headers: ' + n);
      const v = stale[n];
      return pole ? '(' + v.replace('{', '[').replace('}', ']') + ')[' + 'xywh'.indexOf(pole[1]) + ']' : '(' + value(v) + ')';
    });
    return Function('return ' + js)();
  };
  const init = read('src/app/init.cpp');
  const call = (name) => {
    const m = init.match(new RegExp('\\n\\s*' + name + '\\(([^;]*)\\);'));
    if (!m) throw new Error('the start-up does not call ' + name);
    return m[1].split(',').map(value);
  };
  return { pole: call('miary_pola_tekstu'), limit: call('limit_przyniesionych')[0] };
})();
const tick = () => new Promise((r) => setImmediate(r));
async function settle() { for (let i = 0; i < 10; i++) await tick(); }

// What the tabs of one browser share: the stored folder, the locks, the
// channel between tabs.
function browser() {
  const b = { store: {}, holder: null, queue: [], channels: [] };
  b.grant = (cb) => {
    b.holder = cb;
    Promise.resolve(cb({ name: 'trezalia' })).then(() => {
      b.holder = null;
      const next = b.queue.shift();
      if (next) b.grant(next);
    });
  };
  b.locks = {
    request(name, opts, cb) {
      if (!b.holder) b.grant(cb);
      else if (opts.ifAvailable) Promise.resolve().then(() => cb(null));
      else b.queue.push(cb);
    },
    query: async () => ({ held: b.holder ? [{ name: 'trezalia' }] : [], pending: b.queue.map(() => ({ name: 'trezalia' })) }),
  };
  return b;
}

// A small document: elements by id, listeners, the body's children.
function documentStandIn() {
  const all = [];
  const on = {};
  const el = () => {
    const e = { style: {}, children: [], listeners: {}, textContent: '', id: '' };
    e.appendChild = (c) => { e.children.push(c); all.push(c); };
    e.addEventListener = (t, f) => { e.listeners[t] = f; };
    e.focus = () => { doc.activeElement = e; e.focused = (e.focused || 0) + 1; };
    e.blur = () => { if (doc.activeElement === e) doc.activeElement = null; };
    e.setAttribute = (k, v) => { e[k] = v; };
    e.click = () => e.listeners.click && e.listeners.click();
    return e;
  };
  const body = el();
  const doc = {
    body, visibilityState: 'visible', activeElement: null,
    createElement: el,
    getElementById: (id) => all.find((e) => e.id === id) || null,
    addEventListener: (t, f) => { on[t] = f; },
    fire: (t) => on[t] && on[t](),
  };
  return doc;
}

// One tab: the page script with its own file system (the folder as the
// game left it) over the browser's shared parts.
function tab(b, opts = {}) {
  const files = {};
  let ino = 10;
  const t = {
    files, loads: [], txs: [], deps: new Set(), saved: 0, ended: 0, warnings: [], reloads: 0, persist: 0,
    game: null,   // what the game does when asked to save what waits
  };
  t.write = (p, text) => {
    const parts = p.split('/');
    for (let i = 2; i < parts.length; i++) {
      const d = parts.slice(0, i).join('/');
      if (d !== '/dane' && !files[d]) files[d] = { mode: DIR, mtime: 1, size: 0, ino: ino++ };
    }
    files[p] = { mode: FILE, mtime: Date.now(), size: text.length, ino: ino++, data: text };
  };
  const FS = {
    readdir(p) {
      const kids = Object.keys(files).filter((f) => path.dirname(f) === p).map((f) => path.basename(f));
      return ['.', '..', ...kids];
    },
    stat(p) {
      if (!files[p]) throw new Error('ENOENT ' + p);
      return files[p];
    },
    isDir: (m) => m === DIR,
    mkdirTree() {},
    writeFile(p, data) { files[p] = { mode: FILE, mtime: Date.now(), size: data.length, ino: ino++, data }; },
    mount() {},
    // The load: finished when the test says so (t.loads).
    syncfs(populate, cb) {
      if (!populate) throw new Error('the store is written only by its own transactions');
      t.loads.push(cb);
    },
  };
  t.finishLoad = (err) => {
    if (!err) {
      for (const [p, v] of Object.entries(b.store))
        files[p] = { mode: v.mode, mtime: v.mtime, size: v.size, ino: ino++, data: v.contents };
    }
    t.loads.shift()(err || null);
  };
  const db = {
    transaction() {
      const tx = { puts: {}, dels: [], committed: false, error: null };
      tx.objectStore = () => ({ put: (v, k) => { tx.puts[k] = v; }, delete: (k) => tx.dels.push(k) });
      tx.commit = () => { tx.committed = true; };
      tx.abort = () => {};
      t.txs.push(tx);
      return tx;
    },
  };
  t.finish = (tx) => {
    for (const [k, v] of Object.entries(tx.puts)) b.store[k] = v;
    for (const k of tx.dels) delete b.store[k];
    tx.oncomplete();
  };
  t.fail = (tx, name) => {
    tx.error = { name, toString: () => name };
    tx.onabort();
  };
  const IDBFS = {
    dbs: { '/dane': db },
    loadLocalEntry(p, cb) {
      const f = files[p];
      cb(null, { timestamp: new Date(f.mtime), mode: f.mode, contents: f.data, mtime: f.mtime, size: f.size });
    },
  };
  t.document = documentStandIn();
  const windowOn = {};
  const session = opts.session || {};
  t.Module = {
    trezaliaKoniec: () => { t.ended++; },
    trezaliaTekst: (k) => TEKSTY[k],
  };
  const channel = function () {
    const c = { onmessage: null };
    c.postMessage = (data) => {
      for (const o of b.channels) if (o !== c && o.onmessage) setImmediate(() => o.onmessage({ data }));
    };
    b.channels.push(c);
    return c;
  };
  const ctx = {
    Module: t.Module, FS, IDBFS, ENV: {},
    TTY: { stream_ops: { write() { return 0; } } },
    Asyncify: { currData: null },
    addRunDependency: (d) => t.deps.add(d),
    removeRunDependency: (d) => t.deps.delete(d),
    navigator: { locks: b.locks, storage: { persisted: async () => false, persist: async () => { t.persist++; return true; } } },
    document: t.document,
    window: { addEventListener: (e, f) => { windowOn[e] = f; }, scrollX: 0, scrollY: 0 },
    sessionStorage: {
      getItem: (k) => (k in session ? session[k] : null),
      setItem: (k, v) => { session[k] = v; },
      removeItem: (k) => { delete session[k]; },
    },
    location: { reload: () => { t.reloads++; } },
    console: { log() {}, warn: (m) => t.warnings.push(m) },
    BroadcastChannel: channel,
    Promise,
    setTimeout: opts.timers ? opts.timers.setTimeout : setTimeout,
    clearTimeout: opts.timers ? opts.timers.clearTimeout : clearTimeout,
    ...(opts.page || {}),
  };
  vm.createContext(ctx);
  vm.runInContext(SCRIPT, ctx, { filename: 'przegladarka.js' });
  t.start = () => t.Module.preRun.forEach((f) => f());
  // The game's start-up: its measures told to the page.
  t.init = () => {
    t.Module.trezaliaPoleMiary(...GRA.pole);
    t.Module.trezaliaLimitPlikow(GRA.limit);
  };
  // The runtime started: the game's exported calls.
  t.run = () => {
    t.Module.calledRun = true;
    t.init();
    t.Module._trezalia_zachowaj = () => { t.saved++; if (t.game) t.game(); };
    t.Module._trezalia_zakoncz = () => { t.ended++; };
  };
  t.pagehide = () => windowOn.pagehide();
  // Files dragged over the page and dropped: whether the browser was kept
  // from its own handling, and the drop effect shown.
  t.drop = (file) => {
    const e = { prevented: false, preventDefault() { e.prevented = true; },
      dataTransfer: { types: ['Files'], files: [file], dropEffect: 'move' } };
    windowOn.dragover(e);
    const over = { prevented: e.prevented, effect: e.dataTransfer.dropEffect };
    e.prevented = false;
    windowOn.drop(e);
    return { over, dropped: e.prevented };
  };
  t.line = () => t.document.getElementById('uwaga-zapisu');
  t.screen = () => {
    const k = t.document.getElementById('karta');
    return k && k.style.display !== 'none' ? t.document.getElementById('karta-tekst').textContent : null;
  };
  return t;
}

// A tab that holds the lock and has loaded the stored folder.
async function playing(b, session) {
  const t = tab(b, { session });
  t.start();
  await settle();
  if (!t.loads.length) throw new Error('the tab did not load the folder');
  t.finishLoad();
  t.run();
  return t;
}
const stored = (b, p) => b.store[p] && b.store[p].contents;
const PAMIEC = '/dane/trezalia/pamiec.tsv';

function assert(cond, what) { if (!cond) throw new Error(what); }

const cases = [];
const test = (name, fn) => cases.push({ name, fn });

test('persistent storage asked for; a save asked for while a write runs is written after it, with what changed since', async () => {
  const b = browser();
  const t = await playing(b);
  await settle();
  assert(t.persist === 1, 'persistent storage not asked for once the folder was loaded');
  t.write(PAMIEC, 'v1');
  t.Module.trezaliaZapisz();
  assert(t.txs.length === 1 && t.txs[0].committed, 'the first save made no transaction');
  t.write(PAMIEC, 'v2');
  t.write('/dane/trezalia/wyniki-quizu.tsv', 'r1');
  t.Module.trezaliaZapisz();
  assert(t.txs.length === 2, 'the save asked for during a write was dropped');
  assert(t.txs[1].puts[PAMIEC] && t.txs[1].puts[PAMIEC].contents === 'v2', 'the second write lacks the memory');
  assert(!t.Module.trezaliaZapisane(), 'saved before the writes finished');
  t.finish(t.txs[0]);
  assert(!t.Module.trezaliaZapisane(), 'saved with the second write still running');
  t.finish(t.txs[1]);
  assert(t.Module.trezaliaZapisane(), 'not saved after both writes');
  assert(stored(b, PAMIEC) === 'v2' && stored(b, '/dane/trezalia/wyniki-quizu.tsv') === 'r1', 'the store lacks the last save');
  // Nothing changed: nothing written; a file gone: gone from the store.
  t.Module.trezaliaZapisz();
  assert(t.txs.length === 2, 'an unchanged folder written again');
  delete t.files['/dane/trezalia/wyniki-quizu.tsv'];
  t.Module.trezaliaZapisz();
  t.finish(t.txs[2]);
  assert(!('/dane/trezalia/wyniki-quizu.tsv' in b.store) && stored(b, PAMIEC) === 'v2', 'a removed file is still stored');
});

test('a refused write (storage full): one Polish line on the page, play goes on, written again at the next save', async () => {
  const b = browser();
  const t = await playing(b);
  t.write(PAMIEC, 'v1');
  t.Module.trezaliaZapisz();
  t.fail(t.txs[0], 'QuotaExceededError');
  const line = t.line();
  assert(line && line.textContent === 'Ta przeglądarka nie zapisuje postępów gry.', 'no line on the page');
  assert(t.Module.trezaliaZapisane(), 'a refused write still counted as running');
  t.Module.trezaliaZapisz();
  assert(t.txs.length === 2 && t.txs[1].puts[PAMIEC], 'the memory refused once is not written again');
  t.fail(t.txs[1], 'QuotaExceededError');
  assert(t.document.body.children.filter((e) => e.id === 'uwaga-zapisu').length === 1, 'the line shown twice');
  assert(t.warnings.length === 1, 'more than one note on the console: ' + t.warnings);
  t.finish((t.Module.trezaliaZapisz(), t.txs[2]));
  assert(stored(b, PAMIEC) === 'v1', 'not stored once the storage took it');
});

test('the storage refused at the load: the line shows, the game starts and keeps nothing', async () => {
  const b = browser();
  const t = tab(b);
  t.start();
  await settle();
  t.finishLoad('SecurityError');
  assert(!t.deps.size, 'the game never starts');
  assert(t.line() && t.line().textContent === 'Ta przeglądarka nie zapisuje postępów gry.', 'no line on the page');
  t.run();
  t.write(PAMIEC, 'v1');
  t.Module.trezaliaZapisz();
  assert(t.txs.length === 0, 'written to a storage that was refused');
});

for (const [how, hide] of [
  ['closed (pagehide)', (t) => t.pagehide()],
  ['hidden (visibilitychange)', (t) => { t.document.visibilityState = 'hidden'; t.document.fire('visibilitychange'); }],
]) {
  test('the page ' + how + ': the game saves what waits and the write is under way at once', async () => {
    const b = browser();
    const t = await playing(b);
    t.game = () => t.write(PAMIEC, 'answer waiting');
    hide(t);
    assert(t.saved === 1, 'the game was not asked to save');
    assert(t.txs.length === 1 && t.txs[0].committed && t.txs[0].puts[PAMIEC].contents === 'answer waiting',
      'no write committed before the page went');
  });
}

test('a game note on its files: one line on the page, the note in its title', async () => {
  const b = browser();
  const t = await playing(b);
  t.Module.trezaliaUwaga('trezalia: result not kept: x');
  t.Module.trezaliaUwaga('trezalia: result not kept: y');
  assert(t.line().textContent === 'Nie wszystko z gry zostało zapisane.' && t.line().title === 'trezalia: result not kept: x',
    'the note is not on the page');
});

test('two tabs: the second waits; its button takes the game once the first has saved and stopped', async () => {
  const b = browser();
  const session = {};
  const a = await playing(b);
  a.write(PAMIEC, 'A: 50 answers');
  a.Module.trezaliaZapisz();
  a.finish(a.txs[0]);
  const t2 = tab(b);
  t2.start();
  await settle();
  assert(t2.screen() === 'Gra jest już otwarta w innej karcie.', 'the second tab does not say the game is open elsewhere');
  assert(t2.loads.length === 0 && t2.deps.size === 1, 'the second tab loads or starts the game');
  // The button: the first tab saves what waits, and lets go only once written.
  a.game = () => a.write(PAMIEC, 'A: 51 answers');
  t2.document.getElementById('graj-tutaj').click();
  await settle();
  assert(t2.screen() === 'Czekam, aż druga karta zapisze grę…', 'the second tab does not say it waits');
  assert(a.saved === 1 && a.txs.length === 2, 'the first tab did not save what waited');
  assert(t2.loads.length === 0, 'the second tab loads before the first has written');
  a.finish(a.txs[1]);
  await settle();
  assert(a.screen() === 'Gra przeniosła się do innej karty.', 'the first tab does not say the game moved');
  assert(a.ended === 1, 'the game in the first tab was not ended');
  assert(t2.loads.length === 1, 'the second tab did not load once the first let go');
  t2.finishLoad();
  assert(t2.files[PAMIEC].data === 'A: 51 answers' && !t2.deps.size && t2.screen() === null,
    "the second tab does not play with the first tab's folder");
  // The first tab writes nothing more, even when its game saves on its way out.
  a.write(PAMIEC, 'A: stale');
  a.Module.trezaliaZapisz();
  a.pagehide();
  assert(a.txs.length === 2, 'the tab that gave the game away still writes');
  // Its own button starts it again, asking for the game back.
  a.document.getElementById('graj-tutaj').click();
  assert(a.reloads === 1, 'the button of the tab that gave the game away does not start it again');
});

test('started again by its button, a tab asks for the game back at once', async () => {
  const b = browser();
  const a = await playing(b);
  const t2 = tab(b, { session: { 'trezalia-przejmij': '1' } });
  t2.start();
  await settle();
  assert(a.screen() === 'Gra przeniosła się do innej karty.' && t2.loads.length === 1, 'the game was not handed over');
});

test('three tabs: of two presses while one tab plays, the later one gets the game', async () => {
  const b = browser();
  const a = await playing(b);
  const t2 = tab(b), t3 = tab(b);
  t2.start();
  t3.start();
  await settle();
  t2.document.getElementById('graj-tutaj').click();
  await settle();
  t3.document.getElementById('graj-tutaj').click();
  await settle();
  assert(t2.screen() === 'Gra przeniosła się do innej karty.', 'the tab pressed first keeps the game');
  assert(t3.loads.length === 1 && t2.deps.size === 1, 'the tab pressed last does not get the game');
  t3.finishLoad();
  assert(!t3.deps.size, 'the game does not start in the tab pressed last');
  t2.finishLoad();
  assert(t2.deps.size === 1, 'the game starts in the tab that gave it away');
});

// A file as the page gets it from the picker or a drop.
const fileOf = (text) => {
  const bytes = Buffer.from(text);
  return { size: bytes.length, arrayBuffer: async () => bytes, slice: (a, z) => fileOf(text.slice(a, z)) };
};
test('progress files brought in: picked or dropped while the game takes them, each handed over once; a drop at another time refused, never opened by the browser', async () => {
  const b = browser();
  const t = await playing(b);
  const M = t.Module, text = (p) => Buffer.from(t.files[p].data).toString();
  // Not taking files: the drop is kept from the browser and refused.
  let d = t.drop(fileOf('trezalia-postepy\t1\n'));
  await settle();
  assert(d.over.prevented && d.dropped && d.over.effect === 'none', 'a drop outside Postępy not kept from the browser');
  assert(M.trezaliaPrzyniesiony() === '', 'a drop outside Postępy handed to the game');
  // The picker: made once, opened from the game's call, its file handed over.
  assert(M.trezaliaWybierz() === 1, 'the picker not opened');
  const wybor = t.document.getElementById('wczytaj');
  assert(wybor && wybor.type === 'file' && wybor.accept === '.trezalia', 'no file input for progress files');
  wybor.files = [fileOf('z wyboru')];
  wybor.listeners.change();
  await settle();
  const p1 = M.trezaliaPrzyniesiony();
  assert(p1 && !p1.startsWith('/dane') && text(p1) === 'z wyboru', 'the picked file not handed over: ' + p1);
  assert(M.trezaliaPrzyniesiony() === '', 'the picked file handed over twice');
  assert(wybor.value === '', 'the picker keeps its choice (the same file could not be picked again)');
  // Taking files: a drop is copied; one over the limit comes in empty.
  M.trezaliaPrzyjmuj(true);
  d = t.drop(fileOf('upuszczony'));
  assert(d.over.effect === 'copy' && d.dropped, 'a drop on Postępy not taken');
  t.drop({ size: GRA.limit + 1, arrayBuffer: async () => { throw new Error('read whole'); }, slice: () => fileOf('') });
  await settle();
  const p2 = M.trezaliaPrzyniesiony(), p3 = M.trezaliaPrzyniesiony();
  assert(p2 !== p1 && text(p2) === 'upuszczony', 'the dropped file not handed over');
  assert(p3 && t.files[p3].data.length === 0, 'an oversized file not handed over empty');
  M.trezaliaPrzyjmuj(false);
  t.drop(fileOf('po wyjściu'));
  await settle();
  assert(M.trezaliaPrzyniesiony() === '', 'a drop after Postępy closed handed over');
});

// The name field: shown and focused at once when the page's touch handler
// asks (a tablet's keyboard comes only for a field focused there), taken by
// the game's own call a frame later without a second focus; shown so and
// never taken by the game, it goes away again.
test('the name field focused inside the touch handler; the game takes it, or it goes away', async () => {
  const timers = [];
  const fake = {
    setTimeout: (f, ms) => { const t = { f, ms, on: true }; timers.push(t); return t; },
    clearTimeout: (t) => { if (t) t.on = false; },
  };
  const t = tab(browser(), { timers: fake });
  const M = t.Module;
  M.canvas = { getBoundingClientRect: () => ({ left: 0, top: 0, width: 1024, height: 768 }), focus() {} };
  t.init();
  M.trezaliaPoleTeraz();
  const pole = t.document.getElementById('imie');
  // Over the game's own field, taking the characters the game takes.
  const [x, y, w, h, znakow] = GRA.pole;
  assert(pole.style.left === x + 'px' && pole.style.top === y + 'px' && pole.style.width === w + 'px' &&
    pole.style.height === h + 'px' && pole.maxLength === znakow,
    'the field not where the game said: ' + JSON.stringify(pole.style) + ', ' + pole.maxLength);
  assert(pole && pole.style.display === 'block' && t.document.activeElement === pole,
    'the field not shown and focused within the handler\'s call');
  assert(pole.value === '' && pole.focused === 1, 'the field not empty or focused twice');
  M.trezaliaPole(1, 'Ala', znakow);
  assert(pole.value === 'Ala' && t.document.activeElement === pole && pole.focused === 1,
    'the game\'s call: the text ' + pole.value + ', focused ' + pole.focused + ' times');
  assert(timers.every((x) => !x.on), 'the field taken by the game still times out');
  M.trezaliaPoleTeraz();
  assert(pole.value === 'Ala' && pole.focused === 1, 'a second touch on a shown field changed it');
  M.trezaliaPole(0, '', 0);
  assert(pole.style.display === 'none' && t.document.activeElement !== pole, 'the field not hidden by the game');
  // A field of the game's that takes more (a class's address): the page
  // takes as many; a finger's field later takes a name's again.
  M.trezaliaPole(1, 'http://', 500);
  assert(pole.maxLength === 500, 'the field of 500 characters takes ' + pole.maxLength);
  M.trezaliaPole(0, '', 0);
  // A touch whose screen never takes the field (it went on to another).
  M.trezaliaPoleTeraz();
  assert(pole.style.display === 'block' && t.document.activeElement === pole && pole.maxLength === znakow,
    'the field not shown again for a name');
  const czas = timers.filter((x) => x.on);
  assert(czas.length === 1 && czas[0].ms >= 1000, 'no single wait for the game: ' + JSON.stringify(czas.map((x) => x.ms)));
  czas[0].on = false;
  czas[0].f();
  assert(pole.style.display === 'none' && t.document.activeElement !== pole, 'a field the game did not take stays');
});

// A class's server as the page's fetch sees it: each call noted, answered
// as the case says (or never).
function fetchStandIn(answer) {
  const calls = [];
  const fetch = (url, o) => {
    calls.push({ url, o });
    return answer(url, o);
  };
  return { calls, fetch };
}
// An answer whose body comes in the given chunks of bytes.
const response = (status, type, chunks, extra = {}) => ({
  status, type: 'basic', headers: { get: (h) => (h.toLowerCase() === 'content-type' ? type : null) },
  body: { getReader: () => { const c = chunks.slice(); return { read: async () => (c.length ? { done: false, value: c.shift() } : { done: true }), cancel: async () => {} }; } },
  ...extra,
});
function classPage(f, timers, hash = '') {
  const history = { state: null, replaceState(st, title, url) { history.url = url; } };
  const t = tab(browser(), {
    timers,
    page: {
      fetch: f, AbortController, TextEncoder, TextDecoder, btoa: (x) => Buffer.from(x, 'binary').toString('base64'),
      location: { hash, pathname: '/gra/index.html', search: '?v=1', reload() {} },
      history,
    },
  });
  t.history = history;
  return t;
}

test("a class's link: handed to the game as its options, taken off the address bar", async () => {
  const t = classPage(null, null, '#klasa=' + encodeURIComponent('https://szkola.example:6984/trezalia-4b') + '&kod=' +
    encodeURIComponent('a&b=c ż'));
  const a = t.Module.arguments;
  assert(JSON.stringify(a) === JSON.stringify(['--link-klasy', 'https://szkola.example:6984/trezalia-4b\na&b=c ż']),
    'the options: ' + JSON.stringify(a));
  assert(t.history.url === '/gra/index.html?v=1', 'the address bar keeps the link: ' + t.history.url);
  // A link with a part missing goes to the game as well, which says what is wrong.
  for (const [hash, link] of [['#klasa=&kod=', '\n'], ['#kod=x', '\nx'], ['#klasa=zz', 'zz\n']]) {
    const z = classPage(null, null, hash).Module.arguments;
    assert(JSON.stringify(z) === JSON.stringify(['--link-klasy', link]), hash + ': ' + JSON.stringify(z));
  }
  const other = classPage(null, null, '#cos=1');
  assert(!other.Module.arguments && !other.history.url, 'a hash of another kind taken as a class');
});

test("a class's server: basic authentication, no redirect followed, the body capped, the time limit", async () => {
  const bytes = (t) => new TextEncoder().encode(t);
  const cases = [
    // [what, the server's answer, the page's answer]
    ['a JSON answer', () => Promise.resolve(response(200, 'application/json', [bytes('{"ok":'), bytes('true}')])),
      (w) => w.status === 200 && w.typ === 'application/json' && w.tresc === '{"ok":true}' && !w.blad],
    ['a redirect', () => Promise.resolve(response(0, '', [], { type: 'opaqueredirect' })),
      (w) => w.status === 0 && /redirect/.test(w.blad)],
    ['a body over the limit', () => Promise.resolve(response(200, 'application/json', [bytes('x'.repeat(60)), bytes('y'.repeat(60))])),
      (w) => w.status === 0 && /larger than 100 bytes/.test(w.blad) && !w.tresc],
    ['no network', () => Promise.reject(new TypeError('Failed to fetch')), (w) => w.status === 0 && /Failed to fetch/.test(w.blad)],
  ];
  for (const [what, server, ok] of cases) {
    const f = fetchStandIn(server);
    const M = classPage(f.fetch).Module;
    const n = M.trezaliaHttp('POST', 'https://szkola.example/k/_bulk_docs', '{"docs":[]}', 'trezalia-4b', 'kód', 10, 100);
    assert(M.trezaliaHttpOdbierz(n) === null, what + ': answered before the server');
    await settle();
    const w = M.trezaliaHttpOdbierz(n);
    assert(w && ok(w), what + ': ' + JSON.stringify(w));
    assert(M.trezaliaHttpOdbierz(n).blad, what + ': the answer taken twice');
    const o = f.calls[0].o;
    assert(o.redirect === 'manual' && o.credentials === 'omit' && o.method === 'POST' && o.body === '{"docs":[]}' &&
      o.headers.Authorization === 'Basic ' + Buffer.from('trezalia-4b:kód').toString('base64') &&
      o.headers['Content-Type'] === 'application/json', what + ': the request ' + JSON.stringify(o));
  }
  // A server that never answers: aborted at the time limit.
  const timers = [];
  const fake = {
    setTimeout: (fn, ms) => { const x = { fn, ms, on: true }; timers.push(x); return x; },
    clearTimeout: (x) => { if (x) x.on = false; },
  };
  const f = fetchStandIn(() => new Promise(() => {}));
  const M = classPage(f.fetch, fake).Module;
  const n = M.trezaliaHttp('GET', 'https://szkola.example/k/_changes', '', 'trezalia-4b', 'kod', 7, 100);
  const czas = timers.filter((x) => x.on);
  assert(czas.length === 1 && czas[0].ms === 7000, 'no time limit of 7 s: ' + JSON.stringify(timers.map((x) => x.ms)));
  await settle();
  assert(M.trezaliaHttpOdbierz(n) === null, 'answered with nothing from the server');
  czas[0].fn();
  const w = M.trezaliaHttpOdbierz(n);
  assert(f.calls[0].o.signal.aborted && w && w.status === 0 && /within 7 s/.test(w.blad), 'not aborted: ' + JSON.stringify(w));
});

(async () => {
  let failed = 0;
  for (const c of cases) {
    try {
      await c.fn();
      console.log('ok: ' + c.name);
    } catch (e) {
      failed++;
      console.log('FAIL: ' + c.name + ': ' + e.message);
    }
  }
  process.exit(failed ? 1 : 0);
})();
