#!/usr/bin/env python3
"""Finishes the web edition's site around the windows the export wrote down (its record): the
record as a script the page loads, since a page opened from disk may not read a JSON file, the
page from its template and its parts, and each face the windows use cut down to the characters
they show (and a box may be typed with, and a result label may answer) as a web font, with the
faces' licences beside them.

Usage: make-site.py SITE-FOLDER PAGE-FOLDER DECORATIVE-FONT RECORD-FILE
"""

import json
import pathlib
import shutil
import subprocess
import sys

# What a result label may show is the answers' to say, and a box may be typed into with anything
# a number may hold and more: their faces hold every printable ASCII character, which every
# answer is written in.
PRINTABLE = "".join(chr(code) for code in range(0x20, 0x7F))


def Program(record):
    return json.loads(record.read_text(encoding="utf-8"))


def WriteRecordScript(site, program):
    """The record for the page, as one global it reads."""
    (site / "windows.js").write_text(
        "window.grimhollowRecord = " + json.dumps(program, ensure_ascii=False, separators=(",", ":")) + ";\n",
        encoding="utf-8")


def SystemFontFile(family, bold):
    pattern = f"{family}:style={'Bold' if bold else 'Regular'}"
    found = subprocess.run(["fc-match", "--format=%{file}\n%{family}", pattern],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    if family not in found[1].split(","):
        sys.exit(f"make-site: the system has no {pattern} (fc-match gave {found[1]})")
    return pathlib.Path(found[0])


def Faces(program):
    """Each family and weight the windows ask for, with every character shown in it."""
    faces = {}
    for window in program["windows"]:
        for control in window["controls"]:
            font = control["font"]
            key = (font["face"], font["family"], font["bold"])
            shown = faces.setdefault(key, set())
            shown.update(control["text"])
            if control["kind"] == "box" or control["name"] == window["result"]:
                shown.update(PRINTABLE)
    return faces


def Licence(face, font_file, decorative):
    if face == "decorative":
        return decorative.parent / "OFL.txt"
    package = subprocess.run(["dpkg-query", "-S", str(font_file.resolve())], check=True,
                             capture_output=True, text=True).stdout.split(":")[0]
    return pathlib.Path("/usr/share/doc") / package / "copyright"


def main():
    site, page, decorative, record = (pathlib.Path(argument) for argument in sys.argv[1:5])
    program = Program(record)
    WriteRecordScript(site, program)
    fonts = site / "fonts"
    fonts.mkdir(exist_ok=True)
    rules = []
    for (face, family, bold), shown in sorted(Faces(program).items()):
        source = decorative if face == "decorative" else SystemFontFile(family, bold)
        name = f"{family.replace(' ', '')}{'-Bold' if bold else ''}.woff2"
        text = fonts / f"{name}.txt"
        text.write_text("".join(sorted(shown - {"\n"})), encoding="utf-8")
        subprocess.run(["pyftsubset", str(source), f"--text-file={text}", "--flavor=woff2",
                        "--layout-features=", "--no-hinting", "--desubroutinize",
                        "--drop-tables+=FFTM",
                        f"--output-file={fonts / name}"], check=True)
        text.unlink()
        shutil.copyfile(Licence(face, source, decorative),
                        fonts / f"{family.replace(' ', '')}-licence.txt")
        rules.append(
            f'@font-face {{\n    font-family: "GH {family}";\n    src: url("fonts/{name}") '
            f'format("woff2");\n    font-weight: {"bold" if bold else "normal"};\n'
            f'    font-display: block;\n}}\n')
    (site / "fonts.css").write_text("\n".join(rules), encoding="utf-8")

    title = program["title"]
    html = (page / "index.html").read_text(encoding="utf-8").replace("@TITLE@", title)
    (site / "index.html").write_text(html, encoding="utf-8")
    for part in sorted(page.glob("*.js")) + [page / "page.css"]:
        shutil.copyfile(part, site / part.name)


if __name__ == "__main__":
    main()
