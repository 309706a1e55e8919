#!/usr/bin/python3
"""Puts the page's style sheet and scripts into index.html itself.

Usage: inline_site.py SITE_DIR

Each file the page loads before its first frame is one more request, and
the scripts run only once the last of them has come: from the service
worker's store on a later visit too, where that waiting was most of the
time to the first frame.  In the page they are read with the document.

Each `<link rel="stylesheet" href="NAME">` becomes a <style> element and
each `<script src="NAME" defer></script>` a <script> element at the end of
the body, in their order, so that they run as the deferred scripts did:
once the document is read, in order, after the style sheet.  A
`<script src="NAME"></script>` without defer becomes a <script> element in
its place, and runs there as it would have.  The files stay beside the page
for the tests and the tools that load them.
"""
import pathlib
import re
import sys

STYLE = re.compile(r'<link rel="stylesheet" href="([^":/]+)">\n')
SCRIPT = re.compile(r'<script src="([^":/]+)" defer></script>\n')
SCRIPT_IN_PLACE = re.compile(r'<script src="([^":/]+)"></script>\n')


def contents(site, name, closing):
    text = (site / name).read_text(encoding="utf-8")
    if closing in text.lower():
        sys.exit(f"{name} holds {closing}, which would end its element early")
    return text


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[1])
    page = (site / "index.html").read_text(encoding="utf-8")
    page = STYLE.sub(lambda m: f"<style>\n{contents(site, m.group(1), '</style')}</style>\n", page)
    scripts = SCRIPT.findall(page)
    if not scripts or "</body>" not in page:
        sys.exit("index.html has no deferred scripts, or no end of body")
    page = SCRIPT.sub("", page)
    page = SCRIPT_IN_PLACE.sub(lambda m: f"<script>\n{contents(site, m.group(1), '</script')}</script>\n", page)
    inline = "".join(f"<script>\n{contents(site, name, '</script')}</script>\n" for name in scripts)
    page = page.replace("</body>", inline + "</body>", 1)
    (site / "index.html").write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
