#!/usr/bin/env python3
"""Writes the starting corpus of each fuzzing harness: tests/fuzz/seeds/<harness>/ as it stands, plus
inputs cut from the shipped assets and the test fixtures in the form the harness reads.
Usage: seed_corpus.py REPO OUT HARNESS..."""
import hashlib
import json
import pathlib
import re
import shutil
import sys

repo = pathlib.Path(sys.argv[1])
out = pathlib.Path(sys.argv[2])
assets = repo / "assets"


def xml_files(*roots):
    for r in roots:
        yield from sorted((repo / r).rglob("*.xml"))


def level_files():
    headers = json.loads((assets / "table/LevelData.json").read_text())
    boards = json.loads((assets / "table/MapData.json").read_text())
    by_level = {}
    for b in boards:
        by_level.setdefault(b["gid"], []).append(b)
    # Every goal kind, a few levels of each.
    seen = {}
    for h in headers:
        if seen.get(h["game_mode"], 0) >= 3:
            continue
        seen[h["game_mode"]] = seen.get(h["game_mode"], 0) + 1
        yield json.dumps({"game": h, "map": by_level.get(h["gid"], [])})
    for f in sorted((repo / "tests/game/fixtures/levels").glob("*.json")):
        yield f.read_text()


def board_texts():
    fields = ["board_data", "drop", "drop_block_prob", "map_param", "moving", "road", "rotation"]
    boards = json.loads((assets / "table/MapData.json").read_text())
    kinds = {}
    for b in boards:
        key = tuple(bool(b.get(f)) for f in fields)
        if kinds.get(key, 0) >= 4:
            continue
        kinds[key] = kinds.get(key, 0) + 1
        yield "\n".join(str(b.get(f, "")) for f in fields) + "\n" + chr(b["gid"] % 11)


def texts():
    """Every text of the shipped language tables."""
    for name in ("LangEN.json", "LangCH.json"):
        for r in json.loads((assets / "table" / name).read_text()):
            yield r.get("lang_value", "")
    for m in re.finditer(r">([^<>]+)<", (assets / "LocalizeCN.xml").read_text()):
        yield m.group(1)


def string_formats():
    for t in texts():
        if "{" in t:
            yield t + "\n12345\n-7\n2.5\n1e300\nname"
    for pattern in ("{0:N2}", "{0:#,0}", "{0:F2}", "{0,6:D3}", "{1:000}|{0,-4}", "1.2.3"):
        yield pattern + "\n1234567.891\n42"


def rich_texts():
    for t in texts():
        if "<" in t or len(t) > 40:
            yield "\x03\x1c\x40\x10" + t


def from_files(paths):
    for p in paths:
        yield p.read_bytes()


makers = {
    "level_file": level_files,
    "board_text": board_texts,
    "template": lambda: from_files(xml_files("assets/templates", "tests/engine/fixtures/templates")),
    "game_xml": lambda: from_files([assets / "LocalizeCN.xml", assets / "Table/StrIndex.xml",
                                    *xml_files("tests/game/fixtures/foundation")]),
    "string_format": string_formats,
    "rich_text": rich_texts,
    "anim_file": lambda: from_files(xml_files("assets/anim")),
}

for harness in sys.argv[3:]:
    target = out / harness
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)
    kept = repo / "tests/fuzz/seeds" / harness
    if kept.is_dir():
        for f in kept.iterdir():
            shutil.copy(f, target / f.name)
    for item in makers.get(harness, lambda: [])():
        data = item if isinstance(item, bytes) else item.encode()
        (target / hashlib.sha1(data).hexdigest()).write_bytes(data)
