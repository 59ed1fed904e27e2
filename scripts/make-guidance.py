#!/usr/bin/env python3
"""Turns the guidance sources data/text/src/*.txt into the rich-text files Cindral loads.

Each source NAME.txt becomes data/text/NAME (for example GEN05A.UKF.txt -> GEN05A.UKF).
The output is plain RTF 1 in Windows-1252 that every RTF reader takes: one font, three
colours, bold headings, paragraphs and bulleted or numbered lists.

Source markup, one block per paragraph (blocks are separated by blank lines; the lines of a
block are joined with a single blank):
    = Heading            the page title
    == Heading           a section heading
    - item               a bulleted item (a block may hold several, one a line)
    1. item              a numbered item (the number is kept as written)
    > text               a shaded example paragraph (indented, italic)
    anything else        a plain paragraph
Inside a line, **text** is bold. Everything else, placeholders and link marks included, is
copied as it stands.

    scripts/make-guidance.py          write every file that changed
    scripts/make-guidance.py --check  exit 1 when a written file differs from its source
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "data" / "text" / "src"
OUT = ROOT / "data" / "text"

BODY = r"\fs20"
HEADER = (r"{\rtf1\ansi\ansicpg1252\deff0\deflang{lang}"
          r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}}"
          r"{\colortbl ;\red0\green0\blue0;\red0\green96\blue48;\red64\green64\blue64;}"
          "\n" r"\viewkind4\uc1\pard\f0" + BODY + "\n")


def escape(text: str, where: str) -> str:
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append(r"\tab ")
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1252")
            except UnicodeEncodeError:
                sys.exit(f"{where}: character {ch!r} has no Windows-1252 form")
            out.append("\\'%02x" % byte[0])
    return "".join(out)


def inline(text: str, where: str) -> str:
    parts = re.split(r"\*\*(.+?)\*\*", text)
    out = []
    for i, part in enumerate(parts):
        if i % 2:
            out.append(r"\b " + escape(part, where) + r"\b0 ")
        else:
            out.append(escape(part, where))
    return "".join(out)


def paragraph(fmt: str, text: str) -> str:
    return r"\pard" + fmt + " " + text + r"\par" + "\n"


def convert(source: str, name: str) -> str:
    lang = "2057" if name.upper().endswith(".UKF") else "1033"
    rtf = [HEADER.replace("{lang}", lang)]
    blocks = re.split(r"\n\s*\n", source.strip("\n"))
    for n, block in enumerate(blocks):
        lines = [line.rstrip() for line in block.splitlines() if line.strip()]
        where = f"{name}, block {n + 1}"
        first = lines[0]
        if first.startswith("== "):
            text = inline(" ".join(l.strip() for l in lines)[3:], where)
            rtf.append(paragraph(r"\sb160\sa60\keepn\cf2\b\fs22", text + r"\b0\cf0" + BODY))
        elif first.startswith("= "):
            text = inline(" ".join(l.strip() for l in lines)[2:], where)
            rtf.append(paragraph(r"\sb60\sa120\keepn\cf2\b\fs28", text + r"\b0\cf0" + BODY))
        elif first.startswith("- ") or re.match(r"\d+\. ", first):
            items = []
            for line in lines:
                if line.startswith("- ") or re.match(r"\d+\. ", line):
                    items.append(line)
                else:
                    items[-1] += " " + line.strip()
            for i, item in enumerate(items):
                after = r"\sa120" if i == len(items) - 1 else r"\sa40"
                if item.startswith("- "):
                    mark, text = r"\'95", item[2:]
                else:
                    mark, text = item.split(" ", 1)
                rtf.append(paragraph(r"\fi-280\li560\tx560" + after,
                                     mark + r"\tab " + inline(text.strip(), where)))
        elif first.startswith("> "):
            text = " ".join(l.strip()[2:] if l.strip().startswith("> ") else l.strip() for l in lines)
            rtf.append(paragraph(r"\li280\ri280\sa120\cf3\i", inline(text, where) + r"\i0\cf0"))
        else:
            rtf.append(paragraph(r"\sa120", inline(" ".join(l.strip() for l in lines), where)))
    rtf.append("}\n")
    return "".join(rtf)


def main() -> int:
    check = "--check" in sys.argv[1:]
    stale = []
    for src in sorted(SRC.glob("*.txt")):
        name = src.name[:-4]
        data = convert(src.read_text(encoding="utf-8"), name).encode("ascii")
        target = OUT / name
        if target.exists() and target.read_bytes() == data:
            continue
        stale.append(name)
        if not check:
            target.write_bytes(data)
    if check and stale:
        print("guidance files out of date with their sources: " + ", ".join(stale))
        print("run scripts/make-guidance.py")
        return 1
    if not check and stale:
        print("wrote " + ", ".join(stale))
    return 0


if __name__ == "__main__":
    sys.exit(main())
