// Country names in the game's other languages: CLDR's territory names (the
// Debian package unicode-cldr-core), then the choices below, made by hand
// for the form a child knows. build.mjs writes them to media/nazwy_<lang>.txt:
// one line a flag, its list name (the key of the pictures, the results and
// the memory), a tab, its name; sorted by the language's collation.
import fs from 'node:fs';
import { COUNTRIES } from './countries.mjs';

export const CLDR = process.env.CLDR_MAIN ?? '/usr/share/unicode/cldr/common/main';
export const LANGUAGES = ['uk', 'en'];

// By flag code: the name shown instead of CLDR's own.
export const OVERRIDES = {
  en: {
    cz: 'Czech Republic', // CLDR: Czechia
    mm: 'Myanmar', // CLDR: Myanmar (Burma)
    ps: 'Palestine', // CLDR: Palestinian Territories
    tl: 'East Timor', // CLDR: Timor-Leste
    cd: 'DR Congo', // CLDR: Congo - Kinshasa
    cg: 'Congo', // CLDR: Congo - Brazzaville
    ci: 'Ivory Coast', // CLDR: Côte d’Ivoire
    kn: 'Saint Kitts and Nevis', // CLDR: St. Kitts & Nevis
    lc: 'Saint Lucia', // CLDR: St. Lucia
    vc: 'Saint Vincent and the Grenadines', // CLDR: St. Vincent & Grenadines
  },
  uk: {
    mm: 'М’янма', // CLDR: Мʼянма (Бірма)
    ps: 'Палестина', // CLDR: Палестинські території
    tl: 'Східний Тимор', // CLDR: Тімор-Лешті
    us: 'США', // CLDR: Сполучені Штати
    cd: 'ДР Конго', // CLDR: Конго – Кіншаса
    cg: 'Конго', // CLDR: Конго – Браззавіль
  },
};

const unescape = (s) =>
  s.replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'");

// CLDR's default territory names of a language, by upper-case code.
export function cldrTerritories(lang) {
  const xml = fs.readFileSync(`${CLDR}/${lang}.xml`, 'utf8');
  const names = {};
  for (const m of xml.matchAll(/<territory type="([A-Z]{2})">([^<]*)<\/territory>/g)) names[m[1]] = unescape(m[2]);
  return names;
}

// The name of every catalogue country in a language: [list name, name],
// sorted by the language's collation. "&" reads "and" ("і" in Ukrainian),
// and Ukrainian's apostrophe is the typographic one the fonts have.
export function foreignNames(lang) {
  const cldr = cldrTerritories(lang);
  const and = lang === 'uk' ? 'і' : 'and';
  const rows = COUNTRIES.map(([, code, , list]) => {
    let name = OVERRIDES[lang][code] ?? cldr[code.toUpperCase()];
    if (!name) throw new Error(`${lang}: no name for ${list} (${code})`);
    name = name.replace(/ & /g, ` ${and} `).replace(/\u02bc/g, '\u2019');
    if (/[\t\n"\\]/.test(name) || name.trim() !== name) throw new Error(`${lang}: bad name for ${list}: ${name}`);
    return [list, name];
  });
  const seen = new Map();
  for (const [list, name] of rows) {
    if (seen.has(name)) throw new Error(`${lang}: ${seen.get(name)} and ${list} both named ${name}`);
    seen.set(name, list);
  }
  const col = new Intl.Collator(lang, { sensitivity: 'base' });
  return rows.sort((a, b) => col.compare(a[1], b[1]));
}

export const namesFile = (lang) => foreignNames(lang).map(([list, name]) => `${list}\t${name}\n`).join('');
