#!/usr/bin/env python3
"""Serves a folder over HTTP on 127.0.0.1, .wasm as application/wasm."""
import functools
import http.server
import sys


class Strona(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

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
