#!/usr/bin/python3
"""Writes FILE.br and FILE.gz beside each compressible file of the site.

Usage: compress_site.py SITE_DIR

A static server that knows precompressed files (nginx's gzip_static and
brotli_static, Caddy's precompressed) then sends them as they are, at the
best compression and with no work per request.  Fonts and pictures are
compressed already and are left alone.
"""
import gzip
import pathlib
import sys

import brotli

COMPRESSIBLE = {".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".svg"}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for path in sorted(pathlib.Path(sys.argv[1]).rglob("*")):
        if path.suffix not in COMPRESSIBLE or not path.is_file():
            continue
        data = path.read_bytes()
        path.with_name(path.name + ".br").write_bytes(brotli.compress(data, quality=11))
        # No time stamp in the header: the same site gives the same files.
        path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
