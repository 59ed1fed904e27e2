#!/usr/bin/env python3
"""Writes the texts Cindral ships from their sources.

- Guidance texts: data/text/src/NAME.txt becomes data/text/NAME (GEN05A.UKF.txt -> GEN05A.UKF),
  plain RTF 1 in Windows-1252 that every RTF reader takes: one font, three colours, bold
  headings, paragraphs and bulleted or numbered lists.
- Help: data/help/src/*.txt hold the topics; each becomes an HTML 4 page in data/help/, and the
  contents page, the index page and the map from help context id to page are built from them.

Source markup, one block per paragraph (blocks are separated by blank lines; the lines of a
block are joined with a single blank):
    = Heading            the page title (guidance texts; a help topic takes its title from its header)
    == Heading           a section heading
    - item               a bulleted item (a block may hold several, one a line)
    1. item              a numbered item (the number is kept as written)
    > text               an example paragraph (indented)
    ^^ text              a centred display line in large bold type (the title page's company name)
    ^ text               a centred line (the lines of the title page and the notice's heading)
    anything else        a plain paragraph
Inside a line, **text** is bold, and in help topics [text](page.html) is a link. Everything else,
placeholders and link marks included, is copied as it stands.

A help source holds topics, each starting with a header:
    @@ topic-file.html
    ids: 21 24           the help context ids that open this topic (none for plain pages)
    title: Income sheet
    section: Projection sheets        the heading it is listed under on the contents page
    keywords: income; sales; forecast the entries of the index page
    related: expense-sheet.html, sales-row-properties.html
followed by a blank line and the body.

    scripts/make-texts.py          write every file that changed
    scripts/make-texts.py --check  exit 1 when a written file differs from its source
"""
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEXT_SRC = ROOT / "data" / "text" / "src"
TEXT_OUT = ROOT / "data" / "text"
HELP_SRC = ROOT / "data" / "help" / "src"
HELP_OUT = ROOT / "data" / "help"

ITEM = re.compile(r"(- |\d+\. )")
LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)")


def blocks(source: str, where: str):
    """Splits a source into (kind, content) blocks."""
    out = []
    for n, block in enumerate(re.split(r"\n\s*\n", source.strip("\n"))):
        lines = [line.strip() for line in block.splitlines() if line.strip()]
        here = f"{where}, block {n + 1}"
        first = lines[0]
        if first.startswith("^^ "):
            out.append(("display", " ".join(lines)[3:], here))
        elif first.startswith("^ "):
            out.append(("centred", " ".join(lines)[2:], here))
        elif first.startswith("== "):
            out.append(("heading", " ".join(lines)[3:], here))
        elif first.startswith("= "):
            out.append(("title", " ".join(lines)[2:], here))
        elif ITEM.match(first):
            items = []
            for line in lines:
                if ITEM.match(line):
                    mark, text = line.split(" ", 1)
                    items.append([mark, text])
                else:
                    items[-1][1] += " " + line
            out.append(("items", items, here))
        elif first.startswith("> "):
            out.append(("example", [l[2:] if l.startswith("> ") else l for l in lines], here))
        else:
            out.append(("para", " ".join(lines), here))
    return out


# ---- RTF -------------------------------------------------------------------------------------

RTF_BODY = r"\fs20"
RTF_HEADER = (r"{\rtf1\ansi\ansicpg1252\deff0\deflang{lang}"
              r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}}"
              r"{\colortbl ;\red0\green0\blue0;\red0\green96\blue48;\red64\green64\blue64;}"
              "\n" r"\viewkind4\uc1\pard\f0" + RTF_BODY + "\n")


def rtf_escape(text: str, where: str) -> str:
    if LINK.search(text):
        sys.exit(f"{where}: guidance texts have no [text](page) links")
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1252")
            except UnicodeEncodeError:
                sys.exit(f"{where}: character {ch!r} has no Windows-1252 form")
            out.append("\\'%02x" % byte[0])
    return "".join(out)


def rtf_inline(text: str, where: str) -> str:
    parts = re.split(r"\*\*(.+?)\*\*", text)
    return "".join(r"\b " + rtf_escape(p, where) + r"\b0 " if i % 2 else rtf_escape(p, where)
                   for i, p in enumerate(parts))


def rtf_par(fmt: str, text: str) -> str:
    return r"\pard" + fmt + " " + text + r"\par" + "\n"


def to_rtf(source: str, name: str) -> str:
    lang = "2057" if name.upper().endswith(".UKF") else "1033"
    rtf = [RTF_HEADER.replace("{lang}", lang)]
    for kind, content, where in blocks(source, name):
        if kind == "title":
            rtf.append(rtf_par(r"\sb60\sa120\keepn\cf2\b\fs28",
                               rtf_inline(content, where) + r"\b0\cf0" + RTF_BODY))
        elif kind == "heading":
            rtf.append(rtf_par(r"\sb160\sa60\keepn\cf2\b\fs22",
                               rtf_inline(content, where) + r"\b0\cf0" + RTF_BODY))
        elif kind == "items":
            for i, (mark, text) in enumerate(content):
                after = r"\sa120" if i == len(content) - 1 else r"\sa40"
                mark = r"\'95" if mark == "-" else mark
                rtf.append(rtf_par(r"\fi-280\li560\tx560" + after, mark + r"\tab " + rtf_inline(text, where)))
        elif kind == "display":
            rtf.append(rtf_par(r"\qc\sb2400\sa480\b\fs48", rtf_inline(content, where) + r"\b0" + RTF_BODY))
        elif kind == "centred":
            rtf.append(rtf_par(r"\qc\sa60\fs24", rtf_inline(content, where) + RTF_BODY))
        elif kind == "example":
            # Lines of an example stay lines: an address keeps its shape.
            text = r"\line ".join(rtf_inline(line, where) for line in content)
            rtf.append(rtf_par(r"\li280\ri280\sa120\cf3\i", text + r"\i0\cf0"))
        else:
            rtf.append(rtf_par(r"\sa120", rtf_inline(content, where)))
    rtf.append("}\n")
    return "".join(rtf)


# ---- HTML ------------------------------------------------------------------------------------

def html_inline(text: str, where: str, pages: set) -> str:
    out, last = [], 0
    for m in LINK.finditer(text):
        out.append(html_bold(text[last:m.start()]))
        target = m.group(2)
        if target.split("#")[0] not in pages:
            sys.exit(f"{where}: link to unknown page {target}")
        out.append(f'<a href="{target}">{html_bold(m.group(1))}</a>')
        last = m.end()
    out.append(html_bold(text[last:]))
    return "".join(out).encode("ascii", "xmlcharrefreplace").decode("ascii")


def html_bold(text: str) -> str:
    parts = re.split(r"\*\*(.+?)\*\*", text)
    return "".join(f"<b>{html.escape(p, quote=False)}</b>" if i % 2 else html.escape(p, quote=False)
                   for i, p in enumerate(parts))


def page(title: str, body: list) -> str:
    head = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">\n'
            '<html lang="en">\n<head>\n'
            '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">\n'
            f"<title>{html.escape(title)} - Cindral Help</title>\n"
            '<link rel="stylesheet" type="text/css" href="help.css">\n'
            "</head>\n<body>\n"
            '<p class="nav"><a href="contents.html">Contents</a> | <a href="index.html">Index</a></p>\n'
            f"<h1>{html.escape(title)}</h1>\n")
    return head + "".join(body) + "</body>\n</html>\n"


def parse_topics():
    topics = []
    for src in sorted(HELP_SRC.glob("*.txt")):
        text = src.read_text(encoding="utf-8")
        for chunk in re.split(r"^@@ ", text, flags=re.M)[1:]:
            header, _, body = chunk.partition("\n\n")
            lines = header.splitlines()
            topic = {"file": lines[0].strip(), "ids": [], "keywords": [], "related": [],
                     "section": "", "title": "", "body": body, "source": src.name}
            for line in lines[1:]:
                key, _, value = line.partition(":")
                value = value.strip()
                if key == "ids":
                    topic["ids"] = [int(v) for v in value.split()]
                elif key in ("keywords",):
                    topic["keywords"] = [v.strip() for v in value.split(";") if v.strip()]
                elif key == "related":
                    topic["related"] = [v.strip() for v in value.split(",") if v.strip()]
                elif key in ("title", "section"):
                    topic[key] = value
                else:
                    sys.exit(f"{src.name}, {topic['file']}: unknown header line {line!r}")
            if not topic["title"] or not topic["section"]:
                sys.exit(f"{src.name}, {topic['file']}: a topic needs a title and a section")
            topics.append(topic)
    return topics


def build_help():
    topics = parse_topics()
    pages = {t["file"] for t in topics} | {"contents.html", "index.html"}
    titles = {t["file"]: t["title"] for t in topics}
    out = {}
    seen_ids = {}
    for t in topics:
        where = f"{t['source']}, {t['file']}"
        for i in t["ids"]:
            if i in seen_ids:
                sys.exit(f"{where}: context id {i} is already used by {seen_ids[i]}")
            seen_ids[i] = t["file"]
        body = []
        for kind, content, here in blocks(t["body"], where):
            if kind == "title":
                sys.exit(f"{here}: a help topic takes its title from its header")
            elif kind in ("display", "centred"):
                sys.exit(f"{here}: centred lines belong to the plan's front-page templates")
            elif kind == "heading":
                body.append(f"<h2>{html_inline(content, here, pages)}</h2>\n")
            elif kind == "items":
                tag = "ul" if content[0][0] == "-" else "ol"
                body.append(f"<{tag}>\n" + "".join(f"<li>{html_inline(text, here, pages)}</li>\n"
                                                  for _, text in content) + f"</{tag}>\n")
            elif kind == "example":
                body.append('<p class="example">' + "<br>\n".join(html_inline(l, here, pages) for l in content)
                            + "</p>\n")
            else:
                body.append(f"<p>{html_inline(content, here, pages)}</p>\n")
        if t["related"]:
            for r in t["related"]:
                if r not in titles:
                    sys.exit(f"{where}: related topic {r} does not exist")
            body.append('<h2>Related topics</h2>\n<ul class="related">\n' + "".join(
                f'<li><a href="{r}">{html.escape(titles[r])}</a></li>\n' for r in t["related"]) + "</ul>\n")
        out[t["file"]] = page(t["title"], body)

    # Contents: the sections in the order they first appear, topics in source order.
    sections = {}
    for t in topics:
        sections.setdefault(t["section"], []).append(t)
    body = ["<p>Choose a topic, or press F1 in any window of Cindral for help on what is in front of you.</p>\n"]
    for name, members in sections.items():
        body.append(f"<h2>{html.escape(name)}</h2>\n<ul>\n" + "".join(
            f'<li><a href="{t["file"]}">{html.escape(t["title"])}</a></li>\n' for t in members) + "</ul>\n")
    out["contents.html"] = page("Help Contents", body)

    # Index: every keyword and every title, alphabetically, grouped by initial letter.
    entries = []
    for t in topics:
        for k in [t["title"]] + t["keywords"]:
            entries.append((k, t["file"], t["title"]))
    entries.sort(key=lambda e: (e[0].lower(), e[2].lower()))
    body, letter = ["<p>Topics by keyword.</p>\n"], None
    for k, f, title in entries:
        first = k[0].upper() if k[0].isalpha() else "#"
        if first != letter:
            if letter is not None:
                body.append("</ul>\n")
            body.append(f"<h2>{html.escape(first)}</h2>\n<ul>\n")
            letter = first
        extra = "" if k == title else f' <span class="topic">({html.escape(title)})</span>'
        body.append(f'<li><a href="{f}">{html.escape(k)}</a>{extra}</li>\n')
    body.append("</ul>\n")
    out["index.html"] = page("Help Index", body)

    lines = ["# Help context id -> page. Written by scripts/make-texts.py from data/help/src; do not edit.",
             "# One line a context id: the id, a blank, the page in this folder."]
    lines += [f"{i} {seen_ids[i]}" for i in sorted(seen_ids)]
    out["map.txt"] = "\n".join(lines) + "\n"
    return out


# ---- driver ----------------------------------------------------------------------------------

def outputs():
    files = {}
    for src in sorted(TEXT_SRC.glob("*.txt")):
        name = src.name[:-4]
        files[TEXT_OUT / name] = to_rtf(src.read_text(encoding="utf-8"), name).encode("ascii")
    if HELP_SRC.is_dir():
        for name, text in build_help().items():
            files[HELP_OUT / name] = text.encode("utf-8")
    return files


def main() -> int:
    check = "--check" in sys.argv[1:]
    stale = []
    for target, data in outputs().items():
        if target.exists() and target.read_bytes() == data:
            continue
        stale.append(str(target.relative_to(ROOT)))
        if not check:
            target.write_bytes(data)
    if check and stale:
        print("files out of date with their sources: " + ", ".join(stale))
        print("run scripts/make-texts.py")
        return 1
    if not check and stale:
        print("wrote " + ", ".join(stale))
    return 0


if __name__ == "__main__":
    sys.exit(main())
