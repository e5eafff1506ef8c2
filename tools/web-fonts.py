#!/usr/bin/python3
# Cuts the fonts the web build carries down to the characters the game can draw: printable ASCII
# (every number, score and name the game formats) and every other character its sources write in
# a string, as a UTF-8 byte or as a \u / \U / \x escape. The desktop build keeps the whole fonts.
# Needs Debian's fonttools (scripts/setup.sh --web).
#   tools/web-fonts.py OUT_DIR SOURCE_DIR FONT.ttf...
#   tools/web-fonts.py --chars SOURCE_DIR      prints the characters, one code point a line
import pathlib
import re
import sys

# A C++ string or character literal (no raw strings in the game's sources).
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|.)")


def decode(body):
    """The text a C++ string literal's body stands for (UTF-8 bytes from \\x escapes joined)."""
    out = bytearray()
    pos = 0
    for m in ESCAPE.finditer(body):
        out += body[pos:m.start()].encode("utf-8")
        e = m.group(1)
        if e[0] in "uU":
            out += chr(int(e[1:], 16)).encode("utf-8")
        elif e[0] == "x":
            out.append(int(e[1:], 16))
        else:
            out += {"n": "\n", "t": "\t"}.get(e, e).encode("utf-8")
        pos = m.end()
    out += body[pos:].encode("utf-8")
    return out.decode("utf-8", errors="replace")


def characters(source_dir):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(source_dir).rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        for m in LITERAL.finditer(path.read_text(encoding="utf-8")):
            chars.update(ch for ch in decode(m.group(1)) if ch.isprintable() and ch != "\ufffd")
    return sorted(chars)


def main(argv):
    if len(argv) == 3 and argv[1] == "--chars":
        for ch in characters(argv[2]):
            print(f"U+{ord(ch):04X}")
        return 0
    if len(argv) < 4:
        print("usage: tools/web-fonts.py OUT_DIR SOURCE_DIR FONT.ttf... | --chars SOURCE_DIR", file=sys.stderr)
        return 2
    import logging
    from fontTools import subset
    from fontTools.ttLib import TTFont

    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # tables it drops whole

    out_dir = pathlib.Path(argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    chars = characters(argv[2])
    for font_path in argv[3:]:
        font = TTFont(font_path)
        have = font.getBestCmap()
        missing = [ch for ch in chars if ord(ch) not in have]
        if missing:
            print(f"web-fonts: {font_path} has no glyph for " + " ".join(f"U+{ord(c):04X}" for c in missing),
                  file=sys.stderr)
            return 1
        options = subset.Options()
        options.layout_features = ["*"]   # kerning as on the desktop
        options.notdef_outline = True
        options.name_IDs = ["*"]          # the licence and copyright texts stay in the file
        options.name_languages = ["*"]
        sub = subset.Subsetter(options)
        sub.populate(unicodes=[ord(c) for c in chars])
        sub.subset(font)
        font.save(out_dir / pathlib.Path(font_path).name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
