// Figures of the browser build in headless chromium (reported, not judged):
// download size (gzip and brotli, as served), navigation to the menu fully
// faded in, CPU of the renderer with a still menu and a still gallery, a
// write of the player's folder to the browser's storage, gaps between frames
// while the pointer moves over a gallery, and navigation to the menu without
// the network after that one visit.
// Usage: node bench.js BASE_URL SITE_DIR REFERENCE_MENU_PNG
'use strict';
const fs = require('fs');
const path = require('path');
const L = require(path.join(process.env.SRC, 'tests/web/lib'));

const [BASE, SITE, REFPNG] = process.argv.slice(2);
const REF = L.decode(fs.readFileSync(REFPNG));
const SECONDS = Number(process.env.WEB_BENCH_SECONDS || 10);

// What a browser downloads: every file of the site, each as the server sends
// it to a browser that accepts gzip (its .gz where there is one) or brotli.
function downloadSize() {
  let raw = 0, gz = 0, br = 0;
  const size = (p) => (fs.existsSync(p) ? fs.statSync(p).size : null);
  const walk = (dir) => {
    for (const f of fs.readdirSync(dir)) {
      const p = path.join(dir, f);
      if (fs.statSync(p).isDirectory()) { walk(p); continue; }
      if (/\.(gz|br)$/.test(f)) continue;
      const n = fs.statSync(p).size;
      raw += n;
      gz += size(p + '.gz') ?? n;
      br += size(p + '.br') ?? n;
    }
  };
  walk(SITE);
  return { raw, gz, br };
}

// CPU seconds of the browser's processes of one type (renderer, gpu-process).
function cpu(browser, type) {
  const root = browser.process().pid;
  const kids = (pid) => {
    let out = [];
    for (const d of fs.readdirSync('/proc')) {
      if (!/^\d+$/.test(d)) continue;
      try {
        const st = fs.readFileSync('/proc/' + d + '/stat', 'utf8');
        const ppid = Number(st.slice(st.lastIndexOf(')') + 2).split(' ')[1]);
        if (ppid === pid) out = out.concat([Number(d)], kids(Number(d)));
      } catch (e) { /* gone */ }
    }
    return out;
  };
  let t = 0;
  for (const pid of kids(root)) {
    try {
      const cmd = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      if (!cmd.includes('--type=' + type)) continue;
      const st = fs.readFileSync('/proc/' + pid + '/stat', 'utf8').slice(fs.readFileSync('/proc/' + pid + '/stat', 'utf8').lastIndexOf(')') + 2).split(' ');
      t += (Number(st[11]) + Number(st[12])) / 100;
    } catch (e) { /* gone */ }
  }
  return t;
}

// Seconds from the page's navigation to the menu fully faded in (a bright
// point of the menu: its final colour only once the fade-in ends).
async function fadedIn(page) {
  const [px, py] = [510, 262];
  const want = L.pixel(REF, px, py);
  for (;;) {
    const img = await L.shot(page, { x: px, y: py, width: 1, height: 1 });
    if (L.near(L.pixel(img, 0, 0), want, 2)) break;
  }
  const nav = await page.evaluate(() => performance.timeOrigin);
  return (Date.now() - nav) / 1000;
}

async function still(browser, what) {
  const r0 = cpu(browser, 'renderer'), g0 = cpu(browser, 'gpu-process');
  await L.pause(SECONDS * 1000);
  const r = cpu(browser, 'renderer') - r0, g = cpu(browser, 'gpu-process') - g0;
  console.log(`${what} still ${SECONDS} s: renderer ${(100 * r / SECONDS).toFixed(1)} % of a core, ` +
    `GPU process ${(100 * g / SECONDS).toFixed(1)} %`);
}

(async () => {
  const d = downloadSize();
  console.log(`download: ${(d.gz / 1e6).toFixed(2)} MB gzip-compressed, ${(d.br / 1e6).toFixed(2)} MB brotli ` +
    `(${(d.raw / 1e6).toFixed(2)} MB as stored)`);

  const browser = await L.launch();
  const page = await L.newPage(browser, 1024, 768);
  const t0 = Date.now();
  await page.goto(BASE + 'site/index.html');
  const online = await fadedIn(page);
  console.log(`navigation to the menu faded in: ${online.toFixed(2)} s ` +
    `(from the call: ${((Date.now() - t0) / 1000).toFixed(2)} s)`);
  const full = await L.shot(page);
  console.log(`menu as the native picture: ${L.differing(full, REF, 0, 0, 1024, 768, 2) === 0 ? 'yes' : 'no'}`);
  await page.mouse.move(5, 760);
  await still(browser, 'menu');

  // A save's write to IndexedDB with a memory of 200 cards changed each time
  // (the game writes the file, the page writes what changed).
  const ms = await page.evaluate(async () => {
    const lines = ['trezalia-pamiec\t1'];
    for (let i = 0; i < 200; i++) lines.push('Flaga ' + i + '\t3\t2026-12-20\t7\t2\t2026-12-12');
    const times = [];
    Module.FS.mkdirTree('/dane/trezalia');
    for (let n = 0; n < 25; n++) {
      Module.FS.writeFile('/dane/trezalia/pomiar.tsv', lines.join('\n') + '\n# ' + n + '\n');
      const t0 = performance.now();
      Module.trezaliaZapisz();
      while (!Module.trezaliaZapisane()) await new Promise((r) => setTimeout(r, 0));
      times.push(performance.now() - t0);
    }
    Module.FS.unlink('/dane/trezalia/pomiar.tsv');
    Module.trezaliaZapisz();
    return times.sort((a, b) => a - b);
  });
  console.log(`a save written to the storage (200 cards, ${ms.length} times): median ${ms[ms.length >> 1].toFixed(1)} ms, ` +
    `longest ${ms[ms.length - 1].toFixed(1)} ms`);

  // The gallery (NAUKA), the pointer off the flags.
  await page.mouse.click(510, 420);
  await page.mouse.move(600, 745);
  let last = null;
  for (;;) {
    const img = await L.shot(page);
    if (last && L.differing(img, last, 0, 0, 1024, 768, 0) === 0 && L.differing(img, REF, 0, 0, 1024, 768, 10) > 100000) break;
    last = img;
    await L.pause(100);
  }
  await still(browser, 'gallery');

  // Frames while the pointer sweeps over the flags: a frame is a browser
  // frame in which the game drew.
  await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl') || Module.canvas.getContext('webgl2');
    window.rysowano = false;
    window.klatki = [];
    for (const f of ['drawArrays', 'drawElements']) {
      const o = gl[f].bind(gl);
      gl[f] = (...a) => { window.rysowano = true; return o(...a); };
    }
    const tik = (t) => { if (window.rysowano) { window.klatki.push(t); window.rysowano = false; } requestAnimationFrame(tik); };
    requestAnimationFrame(tik);
  });
  for (let i = 0; i < 300; i++) {
    const x = 40 + (i * 13) % 560, y = 160 + 60 * (Math.floor(i / 43) % 5);
    await page.mouse.move(x, y);
    await L.pause(10);
  }
  const k = await page.evaluate(() => window.klatki);
  const gaps = k.slice(1).map((t, i) => t - k[i]).sort((a, b) => a - b);
  const q = (p) => gaps[Math.min(gaps.length - 1, Math.floor(p * gaps.length))];
  console.log(`pointer over the gallery: ${k.length} frames, gap median ${q(0.5).toFixed(1)} ms, ` +
    `95th percentile ${q(0.95).toFixed(1)} ms, longest ${gaps[gaps.length - 1].toFixed(1)} ms`);

  // Without the network, after this one visit: the offline copy (the page
  // is loaded anew, in the same tab, three times).
  await L.waitPage(page, 'the offline copy', () => !!navigator.serviceWorker.controller);
  await page.setOfflineMode(true);
  const off = [];
  for (let i = 0; i < 3; i++) {
    await page.goto('about:blank');
    await page.goto(BASE + 'site/index.html');
    off.push(await fadedIn(page));
  }
  off.sort((a, b) => a - b);
  console.log(`offline, navigation to the menu faded in: median ${off[1].toFixed(2)} s ` +
    `(${off.map((t) => t.toFixed(2)).join(', ')})`);
  await browser.close();
})().catch((e) => { console.error('web-bench: ' + e.message); process.exit(1); });
