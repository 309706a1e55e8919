#!/usr/bin/env python3
"""Packs the built site into a zip that any static web host serves as it is.

    zip_site.py SITE_DIR OUT.zip FOLDER

Every file of SITE_DIR goes under FOLDER/ in the zip (unpacked, the page is
FOLDER/index.html), in name order and with one fixed time, so that the same
site always gives the same bytes.  The Brotli and gzip copies stay: a
server that sends them as they are (nginx's gzip_static) saves the
compressing.
"""
import os
import sys
import zipfile

# Zip's epoch: files carry no build time.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    site, out, folder = sys.argv[1:]
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"zip_site.py: {site} holds no index.html: build the page first (scripts/web --build-only)")
    names = []
    for directory, _, files in os.walk(site):
        for name in files:
            names.append(os.path.relpath(os.path.join(directory, name), site))
    tmp = out + ".part"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in sorted(names):
            entry = zipfile.ZipInfo(f"{folder}/{name.replace(os.sep, '/')}", FIXED_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(os.path.join(site, name), "rb") as source:
                archive.writestr(entry, source.read())
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
