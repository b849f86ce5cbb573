// The site kept in the browser, so the game starts without the network.
// One cache per build: tools/web/strona.py writes the build's version and
// its files with their SHA-256 into this file, so a new build is a new
// worker. It fetches the whole site (the page itself taken from the
// browser's cache, as the visit's navigation brought it, not fetched again),
// checks every file against the list, stores them all or nothing, takes over
// and drops the older build's cache.
// The game's files are asked for with the page's version (?v=): a page is
// answered only from its own build's cache, never with another build's file.
'use strict';
const WERSJA = '@WERSJA@';
// [path, SHA-256, content type, asked for with the version]
const PLIKI = @PLIKI@;

const ZAKRES = self.registration.scope;
const PRZEDROSTEK = 'trezalia ' + ZAKRES + ' ';
const nazwa = (wersja) => PRZEDROSTEK + wersja;
const adres = ([plik, , , zwersja]) => new URL(plik + (zwersja ? '?v=' + WERSJA : ''), ZAKRES).href;
const hex = (b) => Array.from(new Uint8Array(b), (x) => x.toString(16).padStart(2, '0')).join('');

// A file's answer checked against the list: whole, decoded, with its type
// only (no length or encoding of the transfer); null when not of this build.
async function sprawdzona(p, r) {
  if (!r || !r.ok) return null;
  const tresc = await r.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', tresc)) !== p[1]) return null;
  return new Response(tresc, { headers: { 'Content-Type': p[2] } });
}

// The page (index.html) the browser has just loaded, from its own cache:
// the very bytes of the visit's navigation, not asked for again; null when
// they are not there or not of this build.
async function zNawigacji(p) {
  try {
    return await sprawdzona(p, await fetch(adres(p), { cache: 'only-if-cached', mode: 'same-origin' }));
  } catch (e) {
    return null;
  }
}

async function pobierz(p) {
  const strona = p[0] === 'index.html' ? await zNawigacji(p) : null;
  if (strona) return [adres(p), strona];
  // Revalidated: the copy the page has just loaded serves when unchanged.
  const r = await fetch(adres(p), { cache: 'no-cache' });
  if (!r.ok) throw new Error(p[0] + ': HTTP ' + r.status);
  const z = await sprawdzona(p, r);
  if (!z) throw new Error(p[0] + ': not of build ' + WERSJA);
  return [adres(p), z];
}

self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const pliki = await Promise.all(PLIKI.map(pobierz));
    await caches.delete(nazwa(WERSJA));
    const c = await caches.open(nazwa(WERSJA));
    try {
      for (const [a, r] of pliki) await c.put(a, r);
    } catch (blad) {
      await caches.delete(nazwa(WERSJA));
      throw blad;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const k of await caches.keys()) if (k.startsWith(PRZEDROSTEK) && k !== nazwa(WERSJA)) await caches.delete(k);
    await self.clients.claim();
  })());
});

async function odpowiedz(r) {
  const u = new URL(r.url);
  const strona = r.mode === 'navigate' && (u.pathname === new URL(ZAKRES).pathname ||
    u.pathname === new URL('index.html', ZAKRES).pathname);
  if (strona) {
    const z = await caches.match(new URL('index.html', ZAKRES).href, { cacheName: nazwa(WERSJA) });
    return z || fetch(r);
  }
  const v = u.searchParams.get('v');
  if (v !== null && v !== WERSJA) {
    // A page of another build, loading while this one took over: only its
    // own cache may answer (the page starts again when it cannot).
    const z = await caches.match(r, { cacheName: nazwa(v) });
    return z || Response.error();
  }
  const z = await caches.match(r.url, { cacheName: nazwa(WERSJA) });
  return z || fetch(r);
}

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || !e.request.url.startsWith(ZAKRES)) return;
  e.respondWith(odpowiedz(e.request));
});
