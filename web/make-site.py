#!/usr/bin/env python3
"""Finishes the web edition's site around the windows the export wrote down (its record): the
record as a script the page loads, since a page opened from disk may not read a JSON file, the
page from its template and its parts, and each face the windows use cut down to the characters
drawn in it as a web font, with the faces' licences beside them: each control's `shows`, every
character it can ever draw (its text, what a box may be typed with, every answer of a result
label), as the export found it from the program's own sentences and grammar. Then the manifest
that lets a browser install the page, and every file's name but the page's, the manifest's and
the service worker's made to carry a hash of its contents, every reference to it rewritten, with
the whole set written into the worker, so that a new build is a new set of names that the worker
keeps whole and apart from the last.

Usage: make-site.py SITE-FOLDER PAGE-FOLDER DECORATIVE-FONT RECORD-FILE
       make-site.py --names SITE-FOLDER   (names a finished site's files anew after a change)
"""

import base64
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys


def Program(record):
    return json.loads(record.read_text(encoding="utf-8"))


def WriteRecordScript(site, program):
    """The record for the page, as one global it reads: without what each control shows, which
    only cuts the faces here."""
    page = {**program, "windows": [
        {**window, "controls": [{key: value for key, value in control.items() if key != "shows"}
                                for control in window["controls"]]}
        for window in program["windows"]]}
    (site / "windows.js").write_text(
        "window.grimhollowRecord = " + json.dumps(page, ensure_ascii=False, separators=(",", ":")) + ";\n",
        encoding="utf-8")


def Shipped(part):
    """A part of the page as a phone downloads it: without its comments, blank lines and
    indentation. The parts hold comments only on lines of their own (and, in the stylesheet, in
    /* */) and no string across lines, so that nothing else changes."""
    text = part.read_text(encoding="utf-8")
    if part.suffix == ".css":
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = (line.strip() for line in text.split("\n"))
    return "\n".join(line for line in lines if line and not line.startswith("//")) + "\n"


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


# The names an address or an installed page reaches the site by keep their names.
kPageName = "index.html"
kManifestName = "manifest.webmanifest"
kWorkerName = "service-worker.js"
kFixedNames = (kPageName, kManifestName, kWorkerName)
# The files that name others: what a browser reads a reference from.
kReferringSuffixes = (".html", ".js", ".css", ".webmanifest")
# name.<hash>.ext, and name.<hash>@2x.ext beside it: the page asks for a picture's 2x version
# by its 1x name with "@2x" before the extension, so a picture and its 2x version share one hash.
kHashLength = 10
kHashedName = re.compile(r"^(?P<stem>.+)\.(?P<hash>[0-9a-f]{%d})(?P<twice>@2x)?(?P<ext>\.[^.]+)$"
                         % kHashLength)
# The worker's statement that the set replaces.
kSetLine = re.compile(r"^const siteSet = \{.*?\};$", re.MULTILINE | re.DOTALL)
# The icons of an installed page, as assets/make_assets.py draws them.
kManifestIcons = (("icon-192.png", 192, "any"), ("icon-512.png", 512, "any"),
                  ("icon-maskable-512.png", 512, "maskable"))


def ShortName(title):
    """The title's first words, as many as a home screen's label holds (12 characters)."""
    words = title.split()
    short = words[0]
    for word in words[1:]:
        if len(f"{short} {word}") > 12:
            break
        short = f"{short} {word}"
    return short


def Subtitle(program, window):
    """What the window is called beside the program's title: its subtitle, or its caption."""
    prefix = f"{program['title']} - "
    name = window["accessibleName"]
    return name[len(prefix):] if name.startswith(prefix) else window["caption"]


def WriteManifest(site, program):
    """What a browser installs the page from: the program's names, icons and colours, and a
    shortcut to each window that answers, by the address that opens it."""
    ground = program["look"]["title"]["ground"]
    manifest = {
        "name": program["title"],
        "short_name": ShortName(program["title"]),
        "lang": "en",
        "start_url": kPageName,
        "scope": "./",
        "display": "standalone",
        "theme_color": ground,
        "background_color": ground,
        "icons": [{"src": name, "sizes": f"{pixels}x{pixels}", "type": "image/png",
                   "purpose": purpose} for name, pixels, purpose in kManifestIcons],
        "shortcuts": [{"name": Subtitle(program, window), "url": f"{kPageName}#{window['name']}"}
                      for window in program["windows"]
                      if window["kind"] in ("calculator", "cube")],
    }
    for name, _, _ in kManifestIcons:
        if not (site / name).is_file():
            sys.exit(f"make-site: the site has no {name} for the manifest")
    (site / kManifestName).write_text(json.dumps(manifest, ensure_ascii=False, indent=1) + "\n",
                                      encoding="utf-8")


def SiteFiles(site):
    return sorted(path.relative_to(site).as_posix() for path in site.rglob("*") if path.is_file())


def WholeNames(names):
    """Finds each of the names where it stands whole: no character of a file name touches it."""
    return re.compile(r"(?<![\w.@/-])(" + "|".join(
        re.escape(name) for name in sorted(names, key=len, reverse=True)) + r")(?![\w.@/-])")


def Refers(name):
    return name.endswith(kReferringSuffixes) and name != kWorkerName


def ReplaceNames(site, renamed):
    """Rewrites each name of `renamed`, where it stands whole, in every file that may refer."""
    if not renamed:
        return
    pattern = WholeNames(renamed)
    for name in filter(Refers, SiteFiles(site)):
        text = (site / name).read_text(encoding="utf-8")
        changed = pattern.sub(lambda found: renamed[found.group(1)], text)
        if changed != text:
            (site / name).write_text(changed, encoding="utf-8")


def Unhashed(name):
    folder, _, base = name.rpartition("/")
    found = kHashedName.match(base)
    if not found:
        return name
    return f"{folder}{'/' if folder else ''}{found['stem']}{found['twice'] or ''}{found['ext']}"


def Hashed(name, digest):
    folder, _, base = name.rpartition("/")
    twice = "@2x" if "@2x." in base else ""
    stem, ext = base.replace("@2x.", ".").rsplit(".", 1)
    return f"{folder}{'/' if folder else ''}{stem}.{digest[:kHashLength]}{twice}.{ext}"


def Digest(data):
    return hashlib.sha256(data).hexdigest()


def Integrity(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode("ascii")


def NameByContents(site):
    """Names every file but the fixed ones by a hash of its contents, taken once the names inside
    it are final, so that a file changes its name when a file it names does. Returns the names."""
    # A site named before (a copy changed after its build): its first names back.
    first = {name: Unhashed(name) for name in SiteFiles(site) if Unhashed(name) != name}
    for hashed, name in first.items():
        (site / hashed).rename(site / name)
    ReplaceNames(site, first)

    names = [name for name in SiteFiles(site) if name not in kFixedNames]
    groups = {}
    for name in names:
        groups.setdefault(name.replace("@2x.", "."), []).append(name)
    whole = WholeNames(names)
    needs = {}
    for key, members in groups.items():
        named = set()
        for member in filter(Refers, members):
            named.update(whole.findall((site / member).read_text(encoding="utf-8")))
        needs[key] = {found.replace("@2x.", ".") for found in named} - {key}

    renamed = {}
    done = set()
    while len(done) < len(groups):
        ready = sorted(key for key in groups if key not in done and needs[key] <= done)
        if not ready:
            sys.exit(f"make-site: these files name each other: {sorted(set(groups) - done)}")
        now = {}
        for key in ready:
            members = sorted(groups[key])
            digest = Digest(b"".join((site / member).read_bytes() for member in members))
            for member in members:
                now[member] = Hashed(member, digest)
                (site / member).rename(site / now[member])
        ReplaceNames(site, now)
        renamed.update(now)
        done.update(ready)
    return sorted(renamed.values())


def WriteWorkerSet(site, hashed):
    """The set, into the worker: every file it keeps, its cache's name from all their contents,
    and the contents the files of fixed names must have, which their names cannot tell."""
    files = [kPageName, kManifestName] + hashed
    whole = Digest("\n".join(f"{name} {Digest((site / name).read_bytes())}"
                             for name in files).encode("utf-8"))
    fixed = {name: Integrity((site / name).read_bytes()) for name in (kPageName, kManifestName)}
    line = "const siteSet = " + json.dumps(
        {"cache": f"grimhollow-{whole[:16]}", "files": files, "integrity": fixed},
        separators=(",", ":")) + ";"
    worker = site / kWorkerName
    text = worker.read_text(encoding="utf-8")
    if len(kSetLine.findall(text)) != 1:
        sys.exit(f"make-site: {kWorkerName} has no one statement to hold the set")
    worker.write_text(kSetLine.sub(lambda _: line, text), encoding="utf-8")


def NameSite(site):
    WriteWorkerSet(site, NameByContents(site))


def main():
    if sys.argv[1] == "--names":
        NameSite(pathlib.Path(sys.argv[2]))
        return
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
        (site / part.name).write_text(Shipped(part), encoding="utf-8")
    WriteManifest(site, program)
    NameSite(site)


if __name__ == "__main__":
    main()
