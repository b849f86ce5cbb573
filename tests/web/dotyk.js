// The browser build under a finger: chromium's touch events (the DevTools
// protocol's Input.dispatchTouchEvent) on pages with touch, on a landscape
// screen and on an upright tablet. A press of any length is a tap on a menu
// item and on an answer; held on a gallery's flag it shows the large flag; a
// finger near a small target reaches it; the F11 hint answers a tap.
// Usage: node dotyk.js BASE_URL REFERENCE_MENU_PNG (as suite.js)
'use strict';
const L = require('./lib');
const S = require('./suite');

// A finger on the picture's point (x, y) for `ms` milliseconds: the press's
// own length, not a wait for the game.
async function press(page, x, y, ms) {
  const p = await L.onPage(page, x, y);
  await page.touchscreen.touchStart(p[0], p[1]);
  if (ms > 0) await L.pause(ms);
  await page.touchscreen.touchEnd();
}

const LENGTHS = [200, 700, 1200];
const INFO = (img) => L.near(L.pixel(img, 260, 400), [0, 150, 150], 12);

// The strongest green and red of the frame of answer k (its left side, x
// 202..204 of the picture) on a page showing the picture at any scale.
async function frameOf(page, img, k) {
  const a = await L.onPage(page, 201, 38 * k + 92), b = await L.onPage(page, 205, 38 * k + 104);
  let g = 0, r = 0;
  for (let y = Math.floor(a[1]); y <= Math.ceil(b[1]); y++)
    for (let x = Math.floor(a[0]); x <= Math.ceil(b[0]); x++) {
      const c = L.pixel(img, x, y);
      if (c[0] < 60 && c[2] < 60) g = Math.max(g, c[1]);
      if (c[1] < 60 && c[2] < 60) r = Math.max(r, c[0]);
    }
  return { g, r };
}
// Answer k was the one pressed: framed bright green (right) or red (wrong);
// an answer not pressed has no frame, or a darker green when it was right.
const pressed = (f) => f.g >= 235 || f.r >= 235;
const noFrames = async (page, img) => {
  for (const k of [1, 2, 3, 4]) {
    const f = await frameOf(page, img, k);
    if (f.g >= 150 || f.r >= 150) return false;
  }
  return true;
};
// A question ready for an answer: no frames, on two pictures in a row.
async function nextQuestion(page, what) {
  let ready = 0;
  for (let i = 0; i < 600; i++) {
    const img = await L.shot(page);
    ready = (await noFrames(page, img)) ? ready + 1 : 0;
    if (ready === 2) return;
    await L.pause(20);
  }
  throw new Error('no ' + what + ': ' + L.save(await L.shot(page), 'question'));
}
// A press on answer k at (x, y) once a question waits for one; fails unless
// answer k takes it.
async function pressAnswer(page, k, x, y, ms, what) {
  await press(page, x, y, ms);
  for (let i = 0; i < 600; i++) {
    const img = await L.shot(page);
    for (const j of [1, 2, 3, 4]) {
      const f = await frameOf(page, img, j);
      if (!pressed(f)) continue;
      if (j === k) return;
      throw new Error(what + ': answer ' + j + ' was taken, not ' + k + ' (' + L.save(img, 'answer') + ')');
    }
    await L.pause(20);
  }
  throw new Error(what + ': no answer taken (' + L.save(await L.shot(page), 'answer') + ')');
}

const cases = [];
const test = (name, fn) => cases.push({ name, fn });

test('touch: presses of 0.2, 0.7 and 1.2 s on a menu item each open it; a finger below "menu" reaches it', async (b) => {
  const page = await S.openMenu(b, 'site', 1024, 768, { touch: true });
  // The whole page neither zooms nor scrolls; landscape asks nothing.
  const css = await page.evaluate(() => [document.documentElement, document.body].map((e) => {
    const c = getComputedStyle(e);
    return c.touchAction + ' ' + c.overscrollBehaviorX + ' ' + c.overscrollBehaviorY;
  }).concat(getComputedStyle(document.getElementById('obroc')).display));
  if (css.join() !== 'none none none,none none none,none') throw new Error('page style: ' + css.join());
  for (const ms of LENGTHS) {
    await S.steady(page, 'the menu before a ' + ms + ' ms press', S.isMenu);
    await press(page, S.item(4).cx, S.item(4).cy, ms);
    await S.steady(page, 'INFO after a ' + ms + ' ms press', INFO);
    // The button's hit box ends at y 45: 8 px lower still takes the finger.
    await press(page, 960, 53, 100);
    await S.settled(page, 'the menu from INFO', S.isMenu);
  }
});

test('touch: a finger just below a language flag on INFO chooses that language', async (b) => {
  const page = await S.openMenu(b, 'site', 1024, 768, { touch: true });
  await S.steady(page, 'the menu', S.isMenu);
  await press(page, S.item(4).cx, S.item(4).cy, 100);
  await S.steady(page, 'INFO', INFO);
  // The flags are 36 x 24 at x 450 + 44 j, y 10; the one in use framed in
  // yellow 4 px outside it.
  const framed = (j) => (img) => [-5, -4, -3].some((d) => L.near(L.pixel(img, 450 + 44 * j + d, 22), [250, 250, 0], 30));
  await S.steady(page, 'Polish framed', framed(0));
  await press(page, 450 + 88 + 18, 34 + 6, 100);
  await S.settled(page, 'English framed', (img) => framed(2)(img) && !framed(0)(img));
  await press(page, 450 + 18, 34 + 6, 100);
  await S.settled(page, 'Polish framed again', (img) => framed(0)(img) && !framed(2)(img));
});

test('touch: presses of 0.2, 0.7 and 1.2 s on a quiz answer each answer it', async (b) => {
  const page = await S.openMenu(b, 'site-quiz', 1024, 768, { touch: true });
  await S.steady(page, 'the menu', (img) => L.differing(img, S.REF, 0, 600, 300, 168, 2) === 0);
  await press(page, S.item(2).cx, S.item(2).cy, 100);
  await S.settled(page, 'the quiz', (img) => S.question(img) !== null);
  for (const ms of LENGTHS) {
    await nextQuestion(page, 'a question');
    let q;
    await S.settled(page, 'a question read', (img) => { q = S.question(img); return q; });
    const right = [1, 2, 3, 4].find((k) => q[k] === q[0]);
    await pressAnswer(page, right, 425, 38 * right + 98, ms, 'a ' + ms + ' ms press on answer ' + right);
  }
});

test('touch: a press held 0.7 s on a gallery flag shows the large flag; the hint speaks of the finger', async (b) => {
  const page = await S.openMenu(b, 'site-gallery', 1024, 768, { touch: true });
  await S.fixtureMenu(page);
  await press(page, S.item(3).cx, S.item(3).cy, 100);
  const nepal = (img) => L.near(L.pixel(img, 60, 192), S.G.nepal, 6);
  await S.settled(page, "Europe's gallery", nepal);
  // The pointer off the flags: a tap where nothing is.
  await press(page, 600, 745, 100);
  const plain = await S.steady(page, "Europe's gallery", (img) => nepal(img) && L.near(L.pixel(img, 850, 290), S.G.kula[1], 6));
  const p = await L.onPage(page, 194, 192);
  const od = Date.now();
  await page.touchscreen.touchStart(p[0], p[1]);
  await S.settled(page, 'the large flag under the finger', S.big);
  await L.pause(Math.max(0, 700 - (Date.now() - od)));
  await page.touchscreen.touchEnd();
  await S.settled(page, 'the gallery again', (img) => L.near(L.pixel(img, 500, 400), L.pixel(plain, 500, 400), 6));
  // The same gallery by the mouse has the mouse's hint: they differ there only.
  const mysz = await S.openMenu(b, 'site-gallery');
  const byMouse = await S.enterGallery(mysz);
  const hint = L.differing(plain, byMouse, 270, 690, 726, 50, 10);
  if (hint < 100) throw new Error('the hint is the same by finger and by mouse (' + L.save(plain, 'hint') + ')');
});

test('touch: the F11 hint tapped goes to the full screen and back', async (b) => {
  const page = await S.openMenu(b, 'site', 1024, 768, { touch: true });
  await S.steady(page, 'the menu', S.isMenu);
  let from = page.trace.length;
  await press(page, 512, 60, 100);
  await L.waitTrace(page, 'mode 1', (t) => t.trim() === '1', from);
  await L.waitPage(page, 'the full screen', () => !!document.fullscreenElement);
  await S.waitScaledMenu(page, 'the menu in the full screen');
  // Back by a tap on the plate behind the words, at its left end.
  from = page.trace.length;
  await press(page, 375, 72, 100);
  await L.waitTrace(page, 'mode 0', (t) => t.trim() === '0', from);
  await L.waitPage(page, 'the full screen left', () => !document.fullscreenElement);
});

test('touch: upright tablet (820 x 1180): the page asks to turn it above the picture; the answers take taps at their edges', async (b) => {
  const page = await S.openMenu(b, 'site-quiz', 820, 1180, { touch: true });
  const where = await page.evaluate(() => {
    const o = document.getElementById('obroc'), c = document.getElementById('canvas');
    return { shown: getComputedStyle(o).display !== 'none', text: o.textContent,
      bottom: o.getBoundingClientRect().bottom, top: c.getBoundingClientRect().top };
  });
  if (!where.shown || !/Obróć/.test(where.text) || where.bottom > where.top)
    throw new Error('the request to turn: ' + JSON.stringify(where));
  await S.waitScaledMenu(page, 'the menu on the upright tablet');
  await press(page, S.item(2).cx, S.item(2).cy, 100);
  // The answer boxes' faces: x 200..652, y 38 k + 81 .. 38 k + 114; one edge a question.
  const edges = [[1, 200, 38 + 98, 'left'], [2, 425, 76 + 81, 'top'], [3, 425, 114 + 114, 'bottom'],
    [4, 652, 152 + 98, 'right']];
  // The quiz: the four answer boxes' plain face (the fixture's sheet) at their right ends.
  const faces = [];
  for (const k of [1, 2, 3, 4]) faces.push(await L.onPage(page, 640, 38 * k + 90));
  await S.settled(page, 'the quiz', (img) => faces.every((p) => L.near(L.pixel(img, Math.floor(p[0]), Math.floor(p[1])), [40, 56, 72], 8)));
  for (const [k, x, y, side] of edges) {
    await nextQuestion(page, 'a question for the ' + side + ' edge');
    await pressAnswer(page, k, x, y, 150, 'a tap on the ' + side + ' edge of answer ' + k);
  }
});

if (require.main === module) S.run(cases);
