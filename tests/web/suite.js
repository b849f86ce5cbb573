// The browser build in a real chromium, driven with real mouse, key and
// touch events: the menu as the native game draws it, the gallery, the quiz
// and the test, results kept across a reload, players and a progress file
// brought in by the file picker or a drop, a 4K screen and its full screen,
// the end page, sound after the first click, an English browser; the web
// app: offline start, installability, a new build taking over, the page of
// a browser without WebGL.
// Usage: node suite.js BASE_URL REFERENCE_MENU_PNG [REFERENCE_MENU_EN_PNG]
'use strict';
const fs = require('fs');
const { execFileSync, spawn } = require('child_process');
const L = require('./lib');

const BASE = process.argv[2];
const REF = L.decode(fs.readFileSync(process.argv[3]));
// The native game's menu in English (an English system's), when given.
const REF_EN = process.argv[4] ? L.decode(fs.readFileSync(process.argv[4])) : null;
const SRC = process.env.SRC;
const site = (name) => BASE + name + '/index.html';

// Menu item k (1..5): its band on the picture and its centre.
const item = (k) => ({ x: 419, y: 259 + 50 * k, w: 184, h: 24, cx: 510, cy: 259 + 50 * k + 12 });
const isMenu = (img) => L.differing(img, REF, 0, 0, 1024, 768, 2) === 0;
const settled = async (page, what, cond) => L.waitShot(page, what, cond);
// A picture that satisfies cond and stays the same on the next shot: a
// fade has ended (presses during one are dropped).
const steady = async (page, what, cond) => {
  let last = null;
  return L.waitShot(page, what, (img) => {
    const ok = cond(img) && last && L.differing(img, last, 0, 0, 1024, 768, 0) === 0;
    last = img;
    return ok;
  });
};
const fixtureMenu = (page) => steady(page, 'the fixture menu', (img) => L.near(L.pixel(img, 20, 740), [30, 70, 30], 2));

async function move(page, x, y) { const p = await L.onPage(page, x, y); await page.mouse.move(p[0], p[1]); }
async function click(page, x, y, button = 'left') {
  await move(page, x, y);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}
// A press once the game shows the place lit under the pointer (it has read
// the pointer there): moves and presses that come together could be read in
// one poll, the press then taken where the pointer went next.
async function pressWhenLit(page, x, y, what, lit) {
  // A real move even when the pointer is there already: after a key the
  // mouse takes the selection back only by moving.
  await move(page, x + 7, y);
  await move(page, x, y);
  await L.waitShot(page, what + ' lit under the pointer', lit);
  await page.mouse.down();
  await page.mouse.up();
}
// Menu item k lit: its band brighter than another item's at the same place.
const itemLit = (k) => (img) => {
  const o = k === 1 ? 2 : 1;
  return L.pixel(img, 425, 271 + 50 * k)[1] > L.pixel(img, 425, 271 + 50 * o)[1] + 20;
};
const chooseItem = (page, k) => pressWhenLit(page, item(k).cx, item(k).cy, 'item ' + k, itemLit(k));
// Quiz answer k lit: its box brighter than another's.
const answerLit = (k) => (img) => {
  const o = k === 1 ? 2 : 1;
  return L.pixel(img, 210, 38 * k + 92)[1] > L.pixel(img, 210, 38 * o + 92)[1] + 20;
};
async function openMenu(browser, name = 'site', w = 1024, h = 768, opts = {}) {
  const page = await L.newPage(browser, w, h, opts);
  await page.goto(site(name));
  return page;
}

const cases = [];
const test = (name, fn) => cases.push({ name, fn });

test('the menu is the native picture; an item lights under the pointer, only its band', async (b) => {
  const page = await openMenu(b);
  const plain = await settled(page, 'menu as the native reference', isMenu);
  for (const k of [1, 2, 3, 4, 5]) {
    const it = item(k);
    await move(page, it.cx, it.cy);
    const lit = await settled(page, 'item ' + k + ' lit',
      (img) => L.differing(img, plain, it.x, it.y, it.w, it.h, 6) > it.w * it.h / 3);
    const outside = L.differing(lit, plain, 0, 0, 1024, 768, 2) - L.differing(lit, plain, it.x, it.y, it.w, it.h, 2);
    if (outside !== 0) throw new Error('item ' + k + ': ' + outside + ' pixels changed outside its band');
    await move(page, 5, 760);
    await settled(page, 'the menu unlit', isMenu);
  }
});

test('sound: the audio context runs after the first click', async (b) => {
  const page = await openMenu(b);
  await settled(page, 'the menu', isMenu);
  // Headless chromium lets audio start before any gesture, so the state
  // before the click is not checked; a desktop browser keeps it suspended.
  const made = await page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audioContext));
  if (!made) throw new Error('the game opened no audio context');
  await chooseItem(page, 4);
  await L.waitPage(page, 'a running audio context', () => Module.SDL2.audioContext.state === 'running');
});

// The gallery fixture: flat flags, one globe colour per continent.
const G = { tlo: [20, 30, 70], kula: [null, [200, 60, 60], [60, 200, 60]], duza: [230, 120, 20], nepal: [180, 40, 40] };
async function enterGallery(page) {
  await fixtureMenu(page);
  await chooseItem(page, 3);
  await settled(page, "Europe's gallery", (img) => L.near(L.pixel(img, 60, 192), G.nepal, 6));
  await move(page, 600, 745);
  return steady(page, "Europe's gallery", (img) => L.near(L.pixel(img, 60, 192), G.nepal, 6) &&
    L.near(L.pixel(img, 20, 740), G.tlo, 6) && L.near(L.pixel(img, 850, 290), G.kula[1], 6));
}
test('gallery: a hovered flag is named, the globe turns to the next continent', async (b) => {
  const page = await openMenu(b, 'site-gallery');
  const plain = await enterGallery(page);
  await move(page, 194, 192);
  await settled(page, 'a name over the gallery', (img) => L.differing(img, plain, 100, 95, 500, 55, 6) > 50);
  await pressWhenLit(page, 850, 290, 'the globe', (img) => !L.near(L.pixel(img, 850, 290), G.kula[1], 6));
  // Its globe, lit while the pointer stays on it (+50/255 of each component).
  const lit = G.kula[2].map((c) => c + Math.floor(c * 50 / 255));
  await settled(page, 'the second continent', (img) => L.near(L.pixel(img, 850, 290), G.kula[2], 6) ||
    L.near(L.pixel(img, 850, 290), lit, 6));
});

const big = (img) => L.near(L.pixel(img, 500, 400), G.duza, 6);
const holds = [
  ['right button held', async (page) => { await move(page, 194, 192); await page.mouse.down({ button: 'right' }); },
    async (page) => page.mouse.up({ button: 'right' })],
  ['touch held', async (page) => { const p = await L.onPage(page, 194, 192); await page.touchscreen.touchStart(p[0], p[1]); },
    async (page) => page.touchscreen.touchEnd()],
];
for (const [how, press, release] of holds) {
  test('gallery: the large view while the ' + how + ', gone on release', async (b) => {
    const page = await openMenu(b, 'site-gallery', 1024, 768, { touch: true });
    const plain = await enterGallery(page);
    await press(page);
    await settled(page, 'the large flag', big);
    await release(page);
    await settled(page, 'the gallery again', (img) => L.near(L.pixel(img, 500, 400), L.pixel(plain, 500, 400), 6));
  });
}
test('touch: a tap is a left click (NAUKA opens)', async (b) => {
  const page = await openMenu(b, 'site-gallery', 1024, 768, { touch: true });
  await fixtureMenu(page);
  const p = await L.onPage(page, 510, 420);
  await page.touchscreen.tap(p[0], p[1]);
  await settled(page, "Europe's gallery", (img) => L.near(L.pixel(img, 60, 192), G.nepal, 6));
});

// The quiz fixture: the question reads off the screen (pytanie.py).
function question(img) {
  const f = '/tmp/trezalia-web-q-' + process.pid + '.png';
  fs.writeFileSync(f, require('./png').encode(img));
  try {
    return execFileSync('/usr/bin/python3', [SRC + '/tests/fixtures/quiz/pytanie.py', f]).toString().trim().split(/\s+/);
  } catch (e) {
    return null;
  }
}
// Country i of the quiz fixture: "M", i in eight binary digits ("M" for 1,
// "-" for 0), "M".
const flagName = (i) => 'M' + Number(i).toString(2).padStart(8, '0').replace(/1/g, 'M').replace(/0/g, '-') + 'M';
const RESULT_ROW = 598;   // "Poprzedni wynik: ..." on the closing picture
const resultInk = (img) => {
  let n = 0;
  for (let y = RESULT_ROW; y < RESULT_ROW + 24; y++)
    for (let x = 130; x < 730; x++) if (L.near(L.pixel(img, x, y), [171, 171, 171], 8)) n++;
  return n;
};
// A quiz: answer n by key when n is odd, by click when even; answer 2 is
// chosen wrong. With `frames` each answer's frames are checked.
const EE = L.decode(fs.readFileSync(SRC + '/media/ee.png'));
const closing = (img) => L.near(L.pixel(img, 425, 305 + (EE.h >> 1)), L.pixel(EE, EE.w >> 1, EE.h >> 1), 10);
// The next question: its four answers are not the last one's (`asked.shown`
// keeps them). A flag may come again at once; the same four names in the
// same places hardly ever.
async function nextQuestion(page, what, asked) {
  let q;
  const prev = asked.shown || '';
  await settled(page, what, (img) => { q = question(img); return q && q.slice(1).join() !== prev; });
  asked.shown = q.slice(1).join();
  return q;
}
async function playQuiz(page, answers = 50, frames = false, asked = []) {
  await steady(page, 'the menu', (img) => L.differing(img, REF, 0, 600, 300, 168, 2) === 0);
  await chooseItem(page, 2);
  await settled(page, 'the quiz', (img) => question(img) !== null);
  await move(page, 100, 700);
  for (let n = 1; n <= answers; n++) {
    const q = await nextQuestion(page, 'question ' + n, asked);
    asked.push(flagName(q[0]));
    const right = [1, 2, 3, 4].find((k) => q[k] === q[0]);
    const pick = n === 2 ? (right % 4) + 1 : right;
    if (n % 2) await page.keyboard.press(String(pick));
    else await pressWhenLit(page, 425, 38 * pick + 98, 'answer ' + pick, answerLit(pick));
    if (frames) {
      // The feedback shows for half a second: read only the frames' column.
      const col = { x: 203, y: 136, width: 1, height: 153 };
      const fp = (i, k) => L.pixel(i, 0, 38 * k + 98 - 136);
      const img = await L.waitShot(page, 'the frame of answer ' + n, (i) => L.near(fp(i, right), [0, 250, 0], 8) ||
        L.near(fp(i, right), [0, 200, 0], 8), 600, col);
      if (pick === right && !L.near(fp(img, right), [0, 250, 0], 8)) throw new Error('answer ' + n + ': right frame');
      if (pick !== right && !L.near(fp(img, right), [0, 200, 0], 8)) throw new Error('answer ' + n + ': right frame');
      if (pick !== right && !L.near(fp(img, pick), [250, 0, 0], 8)) throw new Error('answer ' + n + ': no red frame');
    }
  }
  if (answers < 50) return null;
  // The closing picture, once two pictures in a row are the same.
  let last = null;
  return settled(page, 'the closing picture', (img) => {
    const still = last && closing(img) && L.differing(img, last, 0, 0, 1024, 768, 0) === 0;
    last = img;
    return still;
  });
}
test('quiz: answered by a key and by a click, the right answer framed (and the wrong one)', async (b) => {
  const page = await openMenu(b, 'site-quiz');
  await playQuiz(page, 2, true);
});

// "Podobne flagi" from the menu's button: a question over look-alikes, key 1
// answers it, and the place where they differ is circled on the flags;
// Backspace leads back to the menu.
test('Podobne flagi: a question answered by a key, the difference circled; back to the menu', async (b) => {
  const page = await openMenu(b);
  const plain = await settled(page, 'menu as the native reference', isMenu);
  const count = (img, x, y, w, h, c, tol) => {
    let n = 0;
    for (let j = y; j < y + h; j++) for (let i = x; i < x + w; i++) if (L.near(L.pixel(img, i, j), c, tol)) n++;
    return n;
  };
  await pressWhenLit(page, 510, 616, '"Podobne flagi"', (img) => L.differing(img, plain, 395, 604, 230, 24, 6) > 500);
  const asked = await L.waitShot(page, 'the question in yellow', (img) => count(img, 262, 140, 500, 50, [222, 222, 0], 4) > 100);
  const KOLO = [255, 40, 40];
  const before = count(asked, 0, 230, 1024, 240, KOLO, 4);
  await page.keyboard.press('1');
  await L.waitShot(page, 'the circles after the answer', (img) => count(img, 0, 230, 1024, 240, KOLO, 4) > before + 100);
  // The pointer off the button it pressed, so the menu comes back unlit.
  await page.mouse.move(5, 760);
  await page.keyboard.press('Backspace');
  await settled(page, 'the menu again', isMenu);
});

test("quiz: a finished quiz's result is shown as the previous one after a reload, its answers in the memory", async (b) => {
  const page = await openMenu(b, 'site-quiz');
  const asked = [];
  const end1 = await playQuiz(page, 50, false, asked);
  if (resultInk(end1) !== 0) throw new Error('a previous result before any was kept');
  await L.waitPage(page, 'the results saved', () => Module.trezaliaZapisane && Module.trezaliaZapisane());
  await page.reload();
  const end2 = await playQuiz(page);
  if (resultInk(end2) < 30) throw new Error('no "Poprzedni wynik" line after the reload (' + L.save(end2, 'quiz-end') + ')');
  // The memory the game loaded after the reload holds the first quiz's flags.
  const loaded = await page.evaluate(() => Module.FS.readFile('/dane/trezalia/pamiec.tsv', { encoding: 'utf8' }));
  const lost = asked.filter((n) => !memoryFlags(loaded).includes(n));
  if (lost.length) throw new Error('flags of the first quiz not in the memory after the reload: ' + lost.join(' '));
});

// The player's folder as the browser stores it (IndexedDB): file -> text.
async function storedFolder(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.open('/dane');
    r.onupgradeneeded = () => r.transaction.abort();
    r.onerror = () => resolve({});
    r.onsuccess = () => {
      const db = r.result, out = {};
      const c = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      c.onerror = () => reject(c.error);
      c.onsuccess = () => {
        const k = c.result;
        if (!k) { db.close(); resolve(out); return; }
        if (k.value.contents) out[k.key] = new TextDecoder().decode(k.value.contents);
        k.continue();
      };
    };
  }));
}
const PAMIEC = '/dane/trezalia/pamiec.tsv', WYNIKI = '/dane/trezalia/wyniki.tsv';
// The flags of a memory file's lines.
const memoryFlags = (text) => (text || '').split('\n').slice(1).map((l) => l.split('\t')[0]).filter((n) => n);
const missing = (text, flags) => flags.filter((n) => !memoryFlags(text).includes(n));
const tabScreen = (page) => page.evaluate(() => {
  const k = document.getElementById('karta');
  return k && k.style.display !== 'none' ? document.getElementById('karta-tekst').textContent : '';
});
async function waitStored(page, what, test) {
  for (let i = 0; i < 500; i++) {
    const f = await storedFolder(page);
    if (test(f)) return f;
    await L.pause(20);
  }
  throw new Error('no ' + what + ' in the stored folder');
}

test('two tabs: the second waits while the first plays; it takes over by its button and nothing of the first is lost', async (b) => {
  const ctx = await b.createBrowserContext();
  const a = await L.newPage(b, 1024, 768, { context: ctx });
  await a.goto(site('site-quiz'));
  await steady(a, 'the menu', (img) => L.differing(img, REF, 0, 600, 300, 168, 2) === 0);
  const t2 = await L.newPage(b, 1024, 768, { context: ctx });
  await t2.goto(site('site-quiz'));
  await L.waitPage(t2, "the second tab's word", () => {
    const k = document.getElementById('karta-tekst');
    return k && k.textContent === 'Gra jest już otwarta w innej karcie.';
  });
  if (await t2.evaluate(() => !!Module.calledRun)) throw new Error('the game started in the second tab too');
  // The first tab plays: each answer reaches the stored memory while it plays.
  await a.bringToFront();
  const asked = [];
  await playQuiz(a, 5, false, asked);
  await waitStored(a, 'the five answers', (f) => missing(f[PAMIEC], asked).length === 0);
  // The rest of the quiz, to its end and its result.
  for (let n = asked.length; n < 50; n++) {
    const q = await nextQuestion(a, 'question ' + (n + 1), asked);
    asked.push(flagName(q[0]));
    await a.keyboard.press(String([1, 2, 3, 4].find((k) => q[k] === q[0])));
  }
  await settled(a, 'the closing picture', closing);
  await L.waitPage(a, 'the results saved', () => Module.trezaliaZapisane());
  // The second tab takes the game: the first says where it went.
  await t2.bringToFront();
  await t2.click('#graj-tutaj');
  await L.waitPage(a, "the first tab's word", () => {
    const k = document.getElementById('karta-tekst');
    return k && k.textContent === 'Gra przeniosła się do innej karty.' && k.parentNode.style.display !== 'none';
  });
  // It answers three questions and goes back to the menu.
  const asked2 = [];
  await playQuiz(t2, 3, false, asked2);
  // Keys pressed during an answer's feedback are dropped: the next question first.
  await nextQuestion(t2, 'question 4', asked2);
  await t2.keyboard.press('Backspace');
  await steady(t2, 'the menu in the second tab', (img) => L.differing(img, REF, 0, 600, 300, 168, 2) === 0);
  await L.waitPage(t2, 'the second tab saved', () => Module.trezaliaZapisane());
  const f = await storedFolder(t2);
  const lost = missing(f[PAMIEC], asked.concat(asked2));
  if (lost.length) throw new Error('flags lost from the stored memory: ' + lost.join(' '));
  if (!f[WYNIKI] || f[WYNIKI].trim().split('\n').length < 2) throw new Error("the first tab's result is not stored: " + JSON.stringify(f[WYNIKI]));
});

test('a tab closed right after an answer: the answer is in the memory on the next visit', async (b) => {
  const ctx = await b.createBrowserContext();
  const page = await L.newPage(b, 1024, 768, { context: ctx });
  await page.goto(site('site-quiz'));
  const asked = [];
  // The answer's frame shows: the tab is closed at once.
  await playQuiz(page, 1, true, asked);
  await page.close();
  const next = await L.newPage(b, 1024, 768, { context: ctx });
  await next.goto(site('site-quiz'));
  await steady(next, 'the menu', (img) => L.differing(img, REF, 0, 600, 300, 168, 2) === 0);
  const loaded = await next.evaluate(() => {
    try { return Module.FS.readFile('/dane/trezalia/pamiec.tsv', { encoding: 'utf8' }); } catch (e) { return ''; }
  });
  if (missing(loaded, asked).length) throw new Error('the answer was lost: ' + JSON.stringify(loaded));
});

test('storage full: one Polish line on the page, once, and the quiz plays on', async (b) => {
  // The site's storage may hold one byte (chromium takes the override
  // in its default context only; it is undone and emptied afterwards).
  const page = await L.newPage(b, 1024, 768, { context: b.defaultBrowserContext() });
  const cdp = await page.createCDPSession();
  const origin = new URL(BASE).origin;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  try {
    await page.goto(site('site-quiz'));
    const asked = [];
    await playQuiz(page, 3, false, asked);
    await nextQuestion(page, 'question 4', asked);
    const lines = await page.evaluate(() => Array.from(document.querySelectorAll('#uwaga-zapisu'))
      .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.textContent));
    if (lines.length !== 1 || lines[0] !== 'Ta przeglądarka nie zapisuje postępów gry.')
      throw new Error('the page shows ' + JSON.stringify(lines) + '; console: ' + JSON.stringify(page.trace));
  } finally {
    await page.close();
    await cdp.send('Storage.overrideQuotaForOrigin', { origin }).catch(() => {});
    await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' }).catch(() => {});
  }
});

test('test: a stage shows and a click on a flag is answered', async (b) => {
  const page = await openMenu(b, 'site-gallery');
  await fixtureMenu(page);
  await chooseItem(page, 1);
  await settled(page, 'the first stage', (img) => L.near(L.pixel(img, 60, 192), G.nepal, 6));
  await move(page, 600, 745);
  const stage = await steady(page, 'the first stage', (img) => L.near(L.pixel(img, 60, 192), G.nepal, 6) &&
    L.near(L.pixel(img, 20, 740), G.tlo, 6));
  await move(page, 88, 192);
  await L.waitShot(page, 'the pointer read over the flag', (img) => L.differing(img, stage, 0, 0, 1024, 768, 6) > 0);
  await page.mouse.down();
  await page.mouse.up();
  // The answer is marked in the slots and counted beside them.
  const hover = await L.shot(page);
  await move(page, 600, 745);
  await settled(page, 'the answer marked', (img) => L.differing(img, stage, 0, 0, 1024, 768, 10) > 20 &&
    L.differing(img, hover, 0, 0, 1024, 768, 10) > 0);
});

// Points of the reference where the picture is flat: a scaled picture
// shows the same colour there, whatever the filtering.
function flatPoints() {
  const pts = [];
  for (let y = 20; y < 760; y += 37)
    for (let x = 20; x < 1010; x += 41) {
      const c = L.pixel(REF, x, y);
      let flat = true;
      for (let j = -4; j <= 4 && flat; j++) for (let i = -4; i <= 4 && flat; i++) flat = L.near(L.pixel(REF, x + i, y + j), c, 2);
      if (flat) pts.push([x, y]);
    }
  return pts;
}
// The menu on a page of any size: at the flat points the page shows the
// reference's colours, the same on two pictures in a row (the fade is over).
async function waitScaledMenu(page, what) {
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.left, b.top, b.width]; });
  const s = r[2] / 1024, pts = flatPoints();
  let last = null;
  for (let i = 0; i < 300; i++) {
    const img = await L.shot(page);
    const got = pts.map(([x, y]) => L.pixel(img, Math.floor(r[0] + (x + 0.5) * s), Math.floor(r[1] + (y + 0.5) * s)));
    const ok = got.every((c, j) => L.near(c, L.pixel(REF, pts[j][0], pts[j][1]), 2));
    if (ok && last && got.every((c, j) => L.near(c, last[j], 0))) return;
    last = got;
  }
  throw new Error('no ' + what + ': ' + L.save(await L.shot(page), 'scaled'));
}
test('3840 x 2160: the game fills the height; F11 to full screen and back is never black', async (b) => {
  const page = await openMenu(b, 'site', 3840, 2160);
  await waitScaledMenu(page, 'menu on the 4K page');
  // F11: the game asks for the browser's full screen (its trace says 1).
  const from = page.trace.length;
  await page.keyboard.press('F11');
  await L.waitTrace(page, 'mode 1', (t) => t.trim() === '1', from);
  await L.waitPage(page, 'the full screen', () => !!document.fullscreenElement);
  await waitScaledMenu(page, 'menu in the full screen');
  // F11 again: the browser leaves its full screen (it may take the key
  // itself, as desktop browsers do, or the game asks for it: trace 0).
  await page.keyboard.press('F11');
  await L.waitPage(page, 'the full screen left', () => !document.fullscreenElement);
  await waitScaledMenu(page, 'menu after the full screen');
});

// --- Players ---------------------------------------------------------------
// A player made in the browser: the name typed into the page's text field
// over the picture (a tablet's own keyboard), an emblem clicked; the list
// and the player's folder are kept across a reload, and the game then
// starts at the menu with the player's sign.
// Whether the page's stored folder (saved, when asked) lists Zośka.
const zoskaListed = (saved) => {
  try {
    return (!saved || Module.trezaliaZapisane()) &&
      Module.FS.readFile('/dane/trezalia/gracze.tsv', { encoding: 'utf8' }).includes('\tZośka\t');
  } catch (e) {
    return false;
  }
};
test('players: a name typed in the text field over the picture, kept after a reload', async (b) => {
  const page = await openMenu(b, 'site');
  await steady(page, 'the menu', (img) => isMenu(img));
  await click(page, 60, 36);   // the sign "Kto gra?"
  await steady(page, '"Kto gra?"', (img) => L.differing(img, REF, 410, 300, 200, 240, 10) > 5000);
  // "Nowy gracz", once lit under the pointer (the game has read it there).
  await pressWhenLit(page, 117, 660, '"Nowy gracz"', (img) => L.pixel(img, 40, 660)[1] > L.pixel(img, 240, 660)[1] + 20);
  await L.waitPage(page, 'the text field, focused', () => {
    const e = document.getElementById('imie');
    return e && e.style.display === 'block' && document.activeElement === e;
  });
  await page.keyboard.type('Zośka');
  await page.keyboard.press('Enter');
  await L.waitPage(page, 'the text field hidden', () => document.getElementById('imie').style.display === 'none');
  await steady(page, 'the emblem picker', (img) => L.differing(img, REF, 30, 150, 640, 520, 30) > 50000);
  await click(page, 87, 192);
  await L.waitPage(page, 'the players list saved', zoskaListed, true);
  await page.reload();
  await steady(page, 'the menu with the sign of who plays', (img) =>
    L.differing(img, REF, 300, 100, 700, 600, 2) === 0 && L.differing(img, REF, 16, 14, 300, 44, 10) > 50);
  await L.waitPage(page, 'the list after the reload', zoskaListed, false);
});

// "Wczytaj postępy": a progress file picked in the browser's file picker
// comes into "Postępy" (the table read again, the line saying whose
// progress came), kept in the browser's storage; picked again, asked whose it
// is, and loaded as a new player under a typed name; a damaged file dropped on
// the page is refused with its reason, nothing merged.
const ALA_TREZALIA = 'trezalia-postepy\t1\nimie\tAla\ngodlo\tPolska\npamiec\t3\ntrezalia-pamiec\t2\n' +
  'Polska\t3\t2099-01-01\t3\t0\t2026-12-12\nNiemcy\t5\t2099-01-01\t5\t0\t2026-12-12\nwyniki\t0\nkoniec\n';
// The line below the table read off a picture (tests/lib/tekst.py), among candidates.
function messageOf(img, want, ...others) {
  const f = '/tmp/trezalia-web-m-' + process.pid + '.png';
  fs.writeFileSync(f, require('./png').encode(img));
  try {
    return execFileSync('/usr/bin/python3', [SRC + '/tests/lib/tekst.py', f, '100', '698', '824', '28', '250,200,60',
      SRC + '/media/arial.ttf', '18', want, ...others], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } finally {
    fs.unlinkSync(f);
  }
}
const CAME = 'Wczytano postępy: Ala (nowy gracz): flagi 2, wyniki 0';
const CAME_B = 'Wczytano postępy: Ala B (nowy gracz): flagi 2, wyniki 0';
const MESSAGES = [CAME, CAME_B, 'Nie wczytano: plik jest uszkodzony.',
  'Nie wczytano: to nie jest plik postępów Trezalii.', 'Nie wczytano: plik jest z nowszej wersji gry.'];
const says = (want) => (img) => messageOf(img, want, ...MESSAGES.filter((m) => m !== want)) === want;
const listed = (n) => {
  try { return Module.FS.readFile('/dane/trezalia/gracze.tsv', { encoding: 'utf8' }).includes('\t' + n + '\t'); } catch (e) { return false; }
};
test('players: a progress file picked in the file picker shows in Postępy; a damaged one dropped is refused; the report one download', async (b) => {
  const page = await openMenu(b, 'site');
  await steady(page, 'the menu', (img) => isMenu(img));
  await click(page, 60, 36);   // the sign "Kto gra?"
  await steady(page, '"Kto gra?"', (img) => L.differing(img, REF, 410, 300, 200, 240, 10) > 5000);
  // Its "Postępy" button, then the table's "Wczytaj postępy", each once lit
  // (brighter than the unlit button at the left).
  const litAt = (x) => (img) => L.pixel(img, x, 660)[1] > L.pixel(img, 40, 660)[1] + 20;
  await pressWhenLit(page, 909, 660, '"Postępy"', litAt(832));
  // The table's yellow headings, no player in it yet.
  const headings = (img) => {
    let n = 0;
    for (let y = 100; y < 122; y++) for (let x = 20; x < 80; x++) if (L.near(L.pixel(img, x, y), [222, 222, 0], 40)) n++;
    return n > 20;
  };
  await steady(page, '"Postępy"', headings);
  const file = '/tmp/trezalia-web-Ala-' + process.pid + '.trezalia';
  fs.writeFileSync(file, ALA_TREZALIA);
  const [chooser] = await Promise.all([page.waitForFileChooser(),
    pressWhenLit(page, 374, 660, '"Wczytaj postępy"', litAt(272))]);
  await chooser.accept([file]);
  // The browser reads the file only when the page asks for its bytes: it
  // stays until the game has taken it.
  try {
    // Ala's row: Europe 2 of 45, the scale's red end; the line says who came
    // and what: a new player, her two flags, no results.
    await settled(page, "Ala's row and the line", (img) => L.near(L.pixel(img, 180, 140), [220, 98, 80], 8) &&
      says(CAME)(img));
  } finally {
    fs.unlinkSync(file);
  }
  await L.waitPage(page, 'Ala in the list', listed, 'Ala');
  await waitStored(page, "Ala's memory", (f) => (f['/dane/trezalia/gracze/1/pamiec.tsv'] || '').includes('Niemcy'));
  // The same file again, Ala being here: a question over the table, and its
  // middle answer, "Nowy gracz", loads it under a name typed in the page's field.
  fs.writeFileSync(file, ALA_TREZALIA);
  try {
    const [again] = await Promise.all([page.waitForFileChooser(),
      pressWhenLit(page, 374, 660, '"Wczytaj postępy"', litAt(272))]);
    await again.accept([file]);
    await settled(page, 'the question on the panel', (img) => L.near(L.pixel(img, 212, 400), [0, 150, 150], 12));
  } finally {
    fs.unlinkSync(file);
  }
  await click(page, 512, 440);   // "Nowy gracz"
  await L.waitPage(page, 'the text field, focused', () => {
    const e = document.getElementById('imie');
    return e && e.style.display === 'block' && document.activeElement === e;
  });
  await page.keyboard.type('Ala B');
  await page.keyboard.press('Enter');
  await settled(page, 'Ala B came', says(CAME_B));
  await L.waitPage(page, 'Ala B in the list', listed, 'Ala B');
  // A damaged file (cut short) dropped on the game: its reason, no Ola.
  const cut = ALA_TREZALIA.replace('imie\tAla', 'imie\tOla').slice(0, 60);
  await page.evaluate((t) => {
    const dt = new DataTransfer();
    dt.items.add(new File([t], 'Ola.trezalia'));
    const c = document.getElementById('canvas');
    for (const e of ['dragenter', 'dragover', 'drop'])
      c.dispatchEvent(new DragEvent(e, { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, cut);
  await settled(page, 'the damaged file refused', says('Nie wczytano: plik jest uszkodzony.'));
  if (await page.evaluate(listed, 'Ola')) throw new Error('a damaged file made a player');
  // "Zapisz raport": one click, one download (a second one the browser may
  // block), the page with the CSV inside; the line names that one file.
  const dir = fs.mkdtempSync('/tmp/trezalia-web-pobrane.');
  try {
    // The case's page is in a browser context of its own: its downloads are
    // allowed, and their events heard, on the browser's session for it.
    const cdp = await page.browser().target().createCDPSession();
    const begun = [], done = [];
    cdp.on('Browser.downloadWillBegin', (e) => begun.push(e.suggestedFilename));
    cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') done.push(e.guid); });
    await cdp.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: dir, eventsEnabled: true, browserContextId: page.browserContext().id });
    const d = new Date();
    const day = d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
    const name = 'Trezalia-postepy-' + day;
    await pressWhenLit(page, 132, 660, '"Zapisz raport"', (img) => L.pixel(img, 40, 660)[1] > L.pixel(img, 272, 660)[1] + 20);
    const line = 'Pobrany plik: ' + name + '.html';
    await settled(page, 'the line naming the report', (img) =>
      messageOf(img, line, 'Pobrane pliki: ' + name + '.csv i .html', ...MESSAGES) === line);
    // Finished: its event, or the file under its own name (Chromium renames
    // it from .crdownload when the last byte is written).
    const saved = () => done.length > 0 || fs.existsSync(dir + '/' + name + '.html');
    for (let i = 0; i < 3000 && !saved(); i++) await L.pause(20);
    if (!saved()) throw new Error('no download finished: ' + JSON.stringify(begun) + ' ' + JSON.stringify(fs.readdirSync(dir)));
    // Every download of the click has begun by the time one has finished.
    if (begun.join() !== name + '.html') throw new Error('downloads of one click: ' + JSON.stringify(begun));
    const html = fs.readFileSync(dir + '/' + name + '.html', 'utf8');
    const csv = /<a download="([^"]*)" href="data:text\/csv;charset=utf-8;base64,([^"]*)"/.exec(html);
    if (!csv || csv[1] !== name + '.csv' || !Buffer.from(csv[2], 'base64').toString('utf8').includes('\r\nAla;'))
      throw new Error('the page does not hold the CSV: ' + html.slice(0, 800));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// The web app: each case serves a copy of a built site on a server of its
// own (so it can be stopped, or given another build), at a new origin.
const WEB = process.env.WEB || SRC + '/build-web';
async function serveCopy(site) {
  const dir = fs.mkdtempSync('/tmp/trezalia-web-app.');
  fs.cpSync(WEB + '/' + site, dir, { recursive: true });
  const server = spawn('python3', [SRC + '/tools/web/serve.py', dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((ok, fail) => {
    server.stdout.once('data', (d) => ok(String(d).trim()));
    server.once('exit', () => fail(new Error('the server of ' + dir + ' ended')));
  });
  servers.push({ server, dir });
  return { url: 'http://127.0.0.1:' + port + '/', dir, stop: () => server.kill() };
}
const servers = [];
function stopServers() {
  for (const { server, dir } of servers.splice(0)) {
    server.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
// The build a page is of (its index.html's version).
const pageVersion = (page) => page.evaluate(() => document.querySelector('meta[name="trezalia-wersja"]').content);
// The game's files this page loaded: [name, version asked, through the worker].
const GAME_FILES = ['dane.js', 'trezalia.js', 'trezalia.wasm', 'trezalia.data'];
const loaded = (page) => page.evaluate((names) => performance.getEntriesByType('resource').map((e) => {
  const u = new URL(e.name);
  return [u.pathname.split('/').pop(), u.searchParams.get('v'), e.workerStart > 0];
}).filter((f) => names.includes(f[0])), GAME_FILES);
// The offline worker controls the page and keeps exactly this build.
const kept = (page, version) => L.waitPage(page, 'the site kept for build ' + version, async (v) =>
  !!navigator.serviceWorker.controller && (await caches.keys()).filter((k) => k.startsWith('trezalia ')).join() ===
    'trezalia ' + (await navigator.serviceWorker.ready).scope + ' ' + v, version);
// Every game file of the page is of its build (and came through the worker).
async function ofItsBuild(page, fromWorker) {
  const version = await pageVersion(page);
  const files = await loaded(page);
  for (const f of GAME_FILES) {
    const asked = files.filter((x) => x[0] === f);
    if (asked.length === 0) throw new Error(f + ' not loaded: ' + JSON.stringify(files));
    for (const [, v, w] of asked) {
      if (v !== version) throw new Error(f + ' of build ' + v + ' on a page of build ' + version);
      if (fromWorker && !w) throw new Error(f + ' not from the offline copy');
    }
  }
  return version;
}

// A first visit of the site on a server of its own: the menu, and the site
// kept by the worker.
async function firstVisit(b) {
  const s = await serveCopy('site');
  const page = await L.newPage(b, 1024, 768);
  await page.goto(s.url + 'index.html');
  await settled(page, 'the menu', isMenu);
  const v = await pageVersion(page);
  await kept(page, v);
  return { s, page, v };
}

test('offline: after one visit the site starts without the network, all from its copy, to the menu', async (b) => {
  const { s, page } = await firstVisit(b);
  s.stop();
  await page.setOfflineMode(true);
  await page.reload();
  await settled(page, 'the menu offline', isMenu);
  await ofItsBuild(page, true);
});

test('install: the manifest and the worker leave no installability error; "Zainstaluj" beside the picture', async (b) => {
  // The browser's own profile: a private context is never installable.
  // The page wider than the picture: room for the button beside it.
  const page = await b.defaultBrowserContext().newPage();
  try {
    await L.setLanguages(page, ['pl-PL', 'pl']);
    await page.setViewport({ width: 1400, height: 768 });
    const s = await serveCopy('site');
    await page.goto(s.url + 'index.html');
    await kept(page, await pageVersion(page));
    const cdp = await page.target().createCDPSession();
    const m = await cdp.send('Page.getAppManifest');
    if (m.errors.length) throw new Error('manifest: ' + JSON.stringify(m.errors));
    const i = await cdp.send('Page.getInstallabilityErrors');
    if (i.installabilityErrors.length) throw new Error('installability: ' + JSON.stringify(i.installabilityErrors));
    const box = await L.waitPage(page, 'the Zainstaluj button', () => {
      const z = document.getElementById('zainstaluj');
      const r = z.getBoundingClientRect();
      return !z.classList.contains('ukryty') && r.width > 0 &&
        { text: z.textContent, right: r.right, canvas: document.getElementById('canvas').getBoundingClientRect().left };
    });
    if (box.text !== 'Zainstaluj' || box.right > box.canvas) throw new Error('the install button: ' + JSON.stringify(box));
  } finally {
    await page.close();
  }
});

test('a new build on the server replaces the kept one after a reload; a page never mixes two', async (b) => {
  const { s, page, v: v1 } = await firstVisit(b);
  // The second build: the gallery's fixture site in place of the first.
  fs.rmSync(s.dir, { recursive: true, force: true });
  fs.cpSync(WEB + '/site-gallery', s.dir, { recursive: true });
  const v2 = /name="trezalia-wersja" content="([^"]*)"/.exec(fs.readFileSync(s.dir + '/index.html', 'utf8'))[1];
  if (v2 === v1) throw new Error('the two builds have one version ' + v1);
  // The next visit plays a build whole (the kept one; the new one if it
  // took over while the page loaded) and takes the new one in.
  await page.reload();
  await kept(page, v2);
  await steady(page, 'a menu', (img) => isMenu(img) || L.near(L.pixel(img, 20, 740), [30, 70, 30], 2));
  await ofItsBuild(page, true);
  // The one after it is the new build.
  await page.reload();
  await fixtureMenu(page);
  if (await ofItsBuild(page, true) !== v2) throw new Error('not the second build after the reload');
});

test('without WebGL the page says in Polish that the browser cannot draw the game, what to try', async () => {
  const nogl = await L.launch(['--disable-3d-apis']);
  try {
    const page = await L.newPage(nogl, 1024, 768);
    await page.goto(site('site'));
    const text = await L.waitPage(page, 'the page without WebGL', () => {
      const n = document.getElementById('bezgrafiki');
      return !n.classList.contains('ukryty') && document.getElementById('ladowanie').classList.contains('ukryty') &&
        n.innerText;
    });
    for (const want of ['nie może narysować gry', 'akcelerację sprzętową', 'innej przeglądarce'])
      if (!text.includes(want)) throw new Error('no "' + want + '" in: ' + text);
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    const files = await loaded(page);
    if (files.length) throw new Error('the game loaded without WebGL: ' + JSON.stringify(files));
    // On the picture: the yellow title and light words on the black page.
    const img = await L.shot(page);
    let title = 0, words = 0;
    for (let y = 0; y < img.h; y++)
      for (let x = 0; x < img.w; x++) {
        const c = L.pixel(img, x, y);
        if (L.near(c, [0xde, 0xde, 0], 2)) title++;
        else if (L.near(c, [0xdd, 0xdd, 0xdd], 2)) words++;
      }
    if (title < 100 || words < 1000) throw new Error('the message is not on the picture: ' + L.save(img, 'no-webgl'));
  } finally {
    await nogl.close();
  }
});

test('WYJŚCIE ends the game with the end page, whose button starts it again', async (b) => {
  const page = await openMenu(b);
  await settled(page, 'the menu', isMenu);
  await chooseItem(page, 5);
  await L.waitPage(page, 'the end page', () => {
    const k = document.getElementById('koniec');
    return !k.classList.contains('ukryty') && document.getElementById('jeszcze').textContent === 'Zagraj jeszcze raz';
  });
  await Promise.all([page.waitForNavigation(), page.click('#jeszcze')]);
  await settled(page, 'the menu again', isMenu);
});

test('an English browser: the menu in English as the native game draws it; the page and its end page in English', async (b) => {
  if (!REF_EN) throw new Error('no English reference menu given');
  const page = await openMenu(b, 'site', 1024, 768, { languages: ['en-US', 'en'] });
  await settled(page, 'the menu in English as the native reference',
    (img) => L.differing(img, REF_EN, 0, 0, 1024, 768, 1) === 0);
  const lang = await page.evaluate(() => document.documentElement.lang);
  if (lang !== 'en') throw new Error('the page is in "' + lang + '"');
  await chooseItem(page, 5);
  await L.waitPage(page, 'the end page in English', () => {
    const k = document.getElementById('koniec');
    return !k.classList.contains('ukryty') && document.getElementById('jeszcze').textContent === 'Play again' &&
      document.getElementById('pozegnanie').textContent === 'See you soon! Thank you for playing.';
  });
});

// Runs the cases (those whose name holds WEB_TEST_ONLY, when set) in one
// browser, each in contexts of its own; the status tells whether all passed.
// A class's server for the class cases: pouchdb-server of tests/sync on
// 127.0.0.1 (standing in for Apache CouchDB; it allows any page's origin
// by CORS), with one class made as a school's IT makes it. Stopped by its
// pid with the case's other servers.
const http = require('http');
function ask(method, url, body, auth) {
  return new Promise((ok, fail) => {
    const headers = { 'Content-Type': 'application/json' };
    if (auth) headers.Authorization = 'Basic ' + Buffer.from(auth).toString('base64');
    const r = http.request(url, { method, headers }, (res) => {
      let t = '';
      res.on('data', (d) => { t += d; });
      res.on('end', () => ok({ status: res.statusCode, body: t }));
    });
    r.on('error', fail);
    r.end(body === undefined ? undefined : JSON.stringify(body));
  });
}
const freePort = () => new Promise((ok) => {
  const srv = require('net').createServer().listen(0, '127.0.0.1', () => {
    const p = srv.address().port;
    srv.close(() => ok(p));
  });
});
async function classServer(db, code) {
  const port = await freePort(), dir = fs.mkdtempSync('/tmp/trezalia-web-klasa.');
  const server = spawn(SRC + '/tests/sync/node_modules/.bin/pouchdb-server',
    ['-o', '127.0.0.1', '-p', String(port), '-m', '-n'], { cwd: dir, stdio: 'ignore' });
  servers.push({ server, dir });
  const base = 'http://127.0.0.1:' + port;
  for (let i = 0; ; i++) {
    if (await ask('GET', base + '/').then((r) => r.status === 200, () => false)) break;
    if (i > 600) throw new Error('the class server did not start');
    await L.pause(100);
  }
  const admin = 'admin:admin-haslo';
  const steps = [
    ['PUT', '/_config/admins/admin', 'admin-haslo', null],
    ['PUT', '/' + db, undefined, admin],
    ['PUT', '/_users/org.couchdb.user:' + db, { name: db, password: code, roles: [], type: 'user' }, admin],
    ['PUT', '/' + db + '/_security', { admins: { names: [], roles: [] }, members: { names: [db], roles: [] } }, admin]];
  for (const [m, p, body, auth] of steps) {
    const r = await ask(m, base + p, body, auth);
    if (r.status >= 300) throw new Error(m + ' ' + p + ': ' + r.status + ' ' + r.body);
  }
  return { url: base + '/' + db, admin };
}
// A native device of the class (tests/sync/urzadzenie) in a data folder.
const URZADZENIE = process.env.URZADZENIE;
const device = (...args) => execFileSync(URZADZENIE, args, { stdio: ['ignore', 'pipe', 'pipe'] }).toString().trim();
// The class's sign in the menu's corner, by its shape's colour at its left edge.
const SIGN = { synced: [40, 150, 60], offline: [170, 170, 170] };
const signIs = (which) => (img) => L.near(L.pixel(img, 986, 740), SIGN[which], 40);

test('class: a link joins the class, its code off the address bar; an answer in the browser reaches a native device', async (b) => {
  const klasa = await classServer('klasa-4b', 'kod-4b');
  // A native device makes the class's first player.
  const a = fs.mkdtempSync('/tmp/trezalia-web-a.');
  device('dolacz', a, klasa.url, 'kod-4b');
  device('gracz', a, 'Ola');
  if (!/^zsynchronizowana/.test(device('sync', a))) throw new Error('the native device did not sync');
  const page = await L.newPage(b, 1024, 768);
  await page.goto(site('site-quiz') + '#klasa=' + encodeURIComponent(klasa.url) + '&kod=kod-4b');
  const href = await page.evaluate(() => location.href);
  if (/kod|klasa/.test(href)) throw new Error('the link is still in the address bar: ' + href);
  // The first sync brings Ola and keeps her in the browser's storage.
  await settled(page, 'the sign "synced"', signIs('synced'));
  await waitStored(page, 'Ola in the players', (f) => /\tOla\t|\tOla\n/.test(f['/dane/trezalia/gracze.tsv'] || ''));
  // Ola, the device's only player, plays after a reload (the class kept).
  await page.reload();
  const asked = [];
  await playQuiz(page, 2, false, asked);
  // Her answers reach the server, and a second native device gets them.
  const c = fs.mkdtempSync('/tmp/trezalia-web-c.');
  device('dolacz', c, klasa.url, 'kod-4b');
  for (let i = 0; ; i++) {
    device('sync', c);
    const got = device('gracze', c).split('\n').includes('Ola') ? device('karta', c, 'Ola', asked[0]) : '';
    if (got) break;
    if (i > 100) throw new Error('the answer to ' + asked[0] + ' did not reach the native device');
    await L.pause(200);
  }
  for (const d of [a, c]) fs.rmSync(d, { recursive: true, force: true });
});

test('class: a server that is down: the sign says so, the quiz plays on', async (b) => {
  const port = await freePort();
  const page = await L.newPage(b, 1024, 768);
  await page.goto(site('site-quiz') + '#klasa=' + encodeURIComponent('http://127.0.0.1:' + port + '/klasa-4b') + '&kod=x');
  await settled(page, 'the sign "no connection"', signIs('offline'));
  await playQuiz(page, 1);
  if (!page.trace.some((l) => /class: the class's server did not answer/.test(l)))
    throw new Error('no note of the server: ' + JSON.stringify(page.trace));
});

test('class: a malformed link (empty code, bad address): a note on the page, the quiz plays on without a class', async (b) => {
  for (const hash of ['#klasa=' + encodeURIComponent('http://127.0.0.1:5984/klasa-4b') + '&kod=', '#klasa=ftp%3A%2F%2Fzz&kod=x']) {
    const page = await L.newPage(b, 1024, 768);
    await page.goto(site('site-quiz') + hash);
    await playQuiz(page, 1);
    const lines = await page.evaluate(() => Array.from(document.querySelectorAll('#uwaga-zapisu'))
      .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.textContent));
    if (lines.length !== 1 || lines[0] !== 'Link do klasy jest błędny – gra działa bez klasy.')
      throw new Error(hash + ': the page shows ' + JSON.stringify(lines) + '; console: ' + JSON.stringify(page.trace));
    await page.close();
  }
});

async function run(cases) {
  const only = process.env.WEB_TEST_ONLY;
  const browser = await L.launch();
  let failed = 0;
  for (const c of cases) {
    if (only && !new RegExp(only).test(c.name)) continue;
    try {
      await c.fn(browser);
      console.log('ok: ' + c.name);
    } catch (e) {
      failed++;
      console.log('FAIL: ' + c.name + ': ' + e.message);
    }
    for (const ctx of browser.browserContexts()) if (ctx !== browser.defaultBrowserContext()) await ctx.close();
    stopServers();
  }
  await browser.close();
  process.exit(failed ? 1 : 0);
}

module.exports = { run, REF, site, item, itemLit, isMenu, settled, steady, fixtureMenu, move, openMenu, G, big,
  enterGallery, question, waitScaledMenu };
if (require.main === module) run(cases);
