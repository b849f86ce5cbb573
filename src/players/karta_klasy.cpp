/*
 * Turns a class's link into QR modules with libqrencode, only when TREZALIA_QR is defined, and
 * draws them as inline SVG. strona_karty_klasy builds a printable HTML page that repeats one card
 * ile times. zapisz_karte_klasy writes that page under a file name made from the class name.
 */
#include "players/karta_klasy.h"

#ifdef TREZALIA_QR
#include <qrencode.h>
#endif

#include "jezyk/jezyk.h"
#include "players/raport.h"
#include "storage/gracze.h"
#include "storage/zapis.h"

KodQr kod_qr(const std::string &tekst) {
  KodQr k;
#ifdef TREZALIA_QR
  // An empty text, a build without the library or a failed encoding all leave bok 0, which callers
  // read as no code.
  if (tekst.empty()) return k;
  // Level M: a card a little worn or creased still reads.
  QRcode *q = QRcode_encodeString8bit(tekst.c_str(), 0, QR_ECLEVEL_M);
  if (!q) return k;
  k.bok = q->width;
  k.moduly.resize((size_t)q->width * q->width);
  // Only bit 0 of each byte the library returns marks a dark module; the other bits are dropped.
  for (size_t i = 0; i < k.moduly.size(); i++) k.moduly[i] = q->data[i] & 1;
  QRcode_free(q);
#else
  (void)tekst;
#endif
  return k;
}

// The modules as one SVG path, with the four modules of quiet zone around.
static std::string svg_qr(const KodQr &q) {
  // A 21-module code gives a 29-unit viewBox. Each dark module becomes a 1×1 square shifted by the
  // margin.
  const int brzeg = 4, bok = q.bok + 2 * brzeg;
  std::string d;
  for (int y = 0; y < q.bok; y++)
    for (int x = 0; x < q.bok; x++)
      if (q.moduly[(size_t)y * q.bok + x])
        d += "M" + std::to_string(x + brzeg) + " " + std::to_string(y + brzeg) + "h1v1h-1z";
  return "<svg class=\"qr\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(bok) + " " +
         std::to_string(bok) + "\" shape-rendering=\"crispEdges\"><rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>"
         "<path fill=\"#000\" d=\"" + d + "\"/></svg>";
}

std::string strona_karty_klasy(const std::string &nazwa, const std::string &kod, const std::string &link, int ile) {
  const KodQr q = kod_qr(link);
  const std::string tytul = do_html(tekst(T_KARTA_TYTUL)) + " " + do_html(przytnij(nazwa));
  std::string karta = "<div class=\"karta\">\n<h2>" + tytul + "</h2>\n";
  // The card is built once and copied. The QR picture is left out when there is none, and the link
  // line when the link is empty.
  if (q.bok) karta += svg_qr(q) + "\n";
  karta += "<p class=\"kod\">" + do_html(tekst(T_KARTA_KOD)) + " <b>" + do_html(kod) + "</b></p>\n<p>" +
           do_html(tekst(T_KARTA_JAK)) + "</p>\n";
  if (!link.empty()) karta += "<p class=\"link\">" + do_html(link) + "</p>\n";
  karta += "</div>\n";
  std::string s = "<!doctype html>\n<html lang=\"" + std::string(kod_jezyka(jezyk)) +
                  "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + tytul +
                  "</title>\n<style>\n@page { size: A4; margin: 10mm; }\n"
                  "body { font-family: sans-serif; margin: 0; display: flex; flex-wrap: wrap; }\n"
                  ".karta { box-sizing: border-box; width: 95mm; height: 67mm; padding: 4mm; border: 1px dashed #888;"
                  " overflow: hidden; page-break-inside: avoid; }\n"
                  ".karta h2 { font-size: 14pt; margin: 0 0 2mm; }\n"
                  ".qr { float: right; width: 34mm; height: 34mm; margin-left: 3mm; }\n"
                  ".kod b { font-size: 20pt; letter-spacing: 1pt; }\n"
                  ".karta p { font-size: 10pt; margin: 0 0 2mm; }\n"
                  ".link { font-size: 7pt !important; word-break: break-all; color: #444; }\n"
                  "</style>\n</head>\n<body>\n";
  for (int i = 0; i < ile; i++) s += karta;
  return s + "</body>\n</html>\n";
}

bool zapisz_karte_klasy(const std::string &folder, const std::string &nazwa, const std::string &kod,
                        const std::string &link, std::string &plik, std::string &uwaga) {
  std::string n;
  // NUL and the characters that common file systems refuse in names become '_': "4/b" gives "4_b".
  for (char c : przytnij(nazwa)) n += std::string("/\\:*?\"<>|").find(c) == std::string::npos && c ? c : '_';
  const std::string nazwa_pliku = std::string(tekst(T_KARTA_TYTUL)) + " " + n + ".html";
  // plik is set before the write, so it holds the path even when the write fails.
  plik = folder + "/" + nazwa_pliku;
  // Eight cards fill an A4 page.
  return zastap_plik(folder, nazwa_pliku, strona_karty_klasy(nazwa, kod, link, 8), uwaga);
}
