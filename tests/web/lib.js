// Driving the browser build in Debian's chromium: start, pages, pictures
// and waits on conditions (never on the clock alone).
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { decode, encode, pixel } = require('./png');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const OUT = process.env.WEB_TEST_OUT || '/tmp';

async function launch(extra = []) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=user-gesture-required', ...extra],
  });
}

// The browser's languages as the page sees them (navigator.languages),
// from its next document on.
async function setLanguages(page, langs) {
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'languages', { get: () => l });
    Object.defineProperty(navigator, 'language', { get: () => l[0] });
  }, langs);
}

// A page in a browser context of its own (its own storage), with the
// console kept: the game's standard output (its trace) and standard error.
async function newPage(browser, width, height, opts = {}) {
  const ctx = opts.context || await browser.createBrowserContext();
  const page = await ctx.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: !!opts.touch });
  // The browser's languages (Polish unless given): the game's default.
  await setLanguages(page, opts.languages || ['pl-PL', 'pl']);
  page.trace = [];
  page.on('console', (m) => page.trace.push(m.text()));
  page.on('pageerror', (e) => page.trace.push('pageerror: ' + e.message));
  page.context_ = ctx;
  return page;
}

async function shot(page, clip) {
  const buf = await page.screenshot(clip ? { type: 'png', clip } : { type: 'png' });
  return decode(Buffer.from(buf));
}

function near(a, b, tol) {
  return Math.abs(a[0] - b[0]) <= tol && Math.abs(a[1] - b[1]) <= tol && Math.abs(a[2] - b[2]) <= tol;
}

// Pixels of a rectangle that differ by more than tol between two pictures.
function differing(a, b, x, y, w, h, tol = 0) {
  let n = 0;
  for (let j = y; j < y + h; j++)
    for (let i = x; i < x + w; i++) if (!near(pixel(a, i, j), pixel(b, i, j), tol)) n++;
  return n;
}

function save(img, name) {
  const f = path.join(OUT, name + '.png');
  fs.writeFileSync(f, encode(img));
  return f;
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Takes pictures until one satisfies cond; fails naming what was awaited
// (the last picture is kept) after `tries` pictures.
async function waitShot(page, what, cond, tries = 600, clip) {
  let img;
  for (let i = 0; i < tries; i++) {
    img = await shot(page, clip);
    if (cond(img)) return img;
    await pause(20);
  }
  throw new Error('no ' + what + ' (last picture: ' + save(img, 'last') + ')');
}

// Waits until fn (run in the page) gives a true value.
async function waitPage(page, what, fn, arg, tries = 1500) {
  for (let i = 0; i < tries; i++) {
    const v = await page.evaluate(fn, arg).catch(() => false);
    if (v) return v;
    await pause(20);
  }
  throw new Error('no ' + what);
}

// Waits for the n-th line of the game's trace (standard output) from now.
async function waitTrace(page, what, test, from) {
  for (let i = 0; i < 1500; i++) {
    if (page.trace.slice(from).some(test)) return;
    await pause(20);
  }
  throw new Error('no ' + what + ' in the trace: ' + JSON.stringify(page.trace.slice(from)));
}

// Where the picture's point (x, y) is on the page.
async function onPage(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width };
  });
  const s = r.width / 1024;
  return [r.left + (x + 0.5) * s, r.top + (y + 0.5) * s];
}

module.exports = { launch, newPage, setLanguages, shot, near, differing, save, pause, waitShot, waitPage, waitTrace,
  onPage, pixel, decode };
