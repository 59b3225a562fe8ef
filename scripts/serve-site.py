#!/usr/bin/env python3
"""Serves a built site of the browser edition on this machine only.

Text and the engine go gzipped to a browser that accepts gzip (about a third
of their size); every file carries `Cache-Control: no-cache` with an ETag, so
a browser asks each time and a file it has already costs a 304. The names
carry no digest, so nothing may be kept unasked: the service worker fetches a
new release past the HTTP cache anyway, but a page opened without it would
take stale files. Usage: serve-site.py SITE PORT (0 picks a free port)."""

import functools
import gzip
import hashlib
import http.server
import io
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
}
# PNG is compressed already.
UNZIPPED = {".png"}
# The policy the pages carry in their own meta tag too: nothing from another
# host, no inline script, and eval for nothing but compiling the engine.
POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


@functools.lru_cache(maxsize=64)
def body_of(path, modified, zipped):
    """The bytes to send and their ETag, kept while the file is unchanged."""
    with open(path, "rb") as file:
        body = file.read()
    tag = hashlib.sha256(body).hexdigest()[:16]
    if zipped:
        return gzip.compress(body, compresslevel=9, mtime=0), f'"{tag}-gzip"'
    return body, f'"{tag}"'


def accepts_gzip(header):
    for part in header.split(","):
        coding, _, quality = part.strip().partition(";")
        if coding.strip().lower() in ("gzip", "*"):
            return quality.replace(" ", "").lower() not in ("q=0", "q=0.0", "q=0.00", "q=0.000")
    return False


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keeps the connection for the next file

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # redirects to the folder's own URL
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        if not os.path.isfile(path) or extension not in TYPES:
            self.send_error(404)
            return None
        zipped = extension not in UNZIPPED and accepts_gzip(self.headers.get("Accept-Encoding", ""))
        body, tag = body_of(path, os.stat(path).st_mtime_ns, zipped)
        unchanged = tag in [seen.strip() for seen in self.headers.get("If-None-Match", "").split(",")]
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES[extension])
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Content-Security-Policy", POLICY)
        if extension not in UNZIPPED:
            self.send_header("Vary", "Accept-Encoding")
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        if unchanged:
            self.end_headers()
            return None
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving the browser edition at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops it)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
