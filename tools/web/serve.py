#!/usr/bin/env python3
"""Serves a folder over HTTP on 127.0.0.1 as a host of the site should.

Each file with its type (.wasm as application/wasm, the manifest as
application/manifest+json); where the browser accepts it, the precompressed
copy beside the file (.br, else .gz) with its Content-Encoding; every answer
revalidated (no-cache), so the offline worker and the page always see the
newest build. 127.0.0.1 is a secure context, where browsers run workers.
Usage: serve.py FOLDER [PORT] (port 0: any free one, printed first).
"""
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
    ".md": "text/markdown; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}


def typ(path):
    """The content type of a site file by its name (licences have none)."""
    return TYPES.get(os.path.splitext(path)[1].lower(), "text/plain; charset=utf-8")


def accepted(header):
    """The content codings an Accept-Encoding header allows."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        out.add(name.strip().lower())
    return out


class Strona(http.server.SimpleHTTPRequestHandler):
    # HTTP/1.0 answers marked no-cache are not kept by Chromium at all, so the
    # worker's revalidation would download everything again.
    protocol_version = "HTTP/1.1"

    def guess_type(self, path):
        return typ(path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        ok = accepted(self.headers.get("Accept-Encoding"))
        for coding, ext in (("br", ".br"), ("gzip", ".gz"), (None, "")):
            if (coding is None or coding in ok) and os.path.isfile(path + ext):
                return self.file(path, coding, ext)

    def file(self, path, coding, ext):
        """The file or its compressed copy; 304 when the browser's copy is it."""
        f = open(path + ext, "rb")
        st = os.stat(path)
        # The tag changes with any change of the file, also to an older time.
        tag = '"%x-%x%s"' % (st.st_mtime_ns, st.st_size, "-" + coding if coding else "")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            f.close()
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", typ(path))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("ETag", tag)
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(Strona, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as s:
        print(s.server_address[1], flush=True)
        s.serve_forever()


if __name__ == "__main__":
    main()
