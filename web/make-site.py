#!/usr/bin/env python3
"""Finishes the web edition's site around the windows the export wrote down (its record): the
record as a script the page loads, since a page opened from disk may not read a JSON file, the
page from its template and its parts, and each face the windows use cut down to the characters
drawn in it as a web font, with the faces' licences beside them: each control's `shows`, every
character it can ever draw (its text, what a box may be typed with, every answer of a result
label), as the export found it from the program's own sentences and grammar.

Usage: make-site.py SITE-FOLDER PAGE-FOLDER DECORATIVE-FONT RECORD-FILE
"""

import json
import pathlib
import shutil
import subprocess
import sys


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
            faces.setdefault(key, set()).update(control["shows"])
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
        text.write_text("".join(sorted(shown)), encoding="utf-8")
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
