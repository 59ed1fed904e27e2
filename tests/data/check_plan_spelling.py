#!/usr/bin/env python3
"""Spell-checks the plan texts Cindral ships with Hunspell (en_US).

Checks the sources of the topic guides (I<n>.wtf), the examples (E<n>.wtf), the plan
introduction, the tips and the two front-page templates in data/text/src, and the topic texts of
the sample plan descriptions in data/samples/src ("text = ..." lines). Words that Hunspell does
not know but that are right (names, trade words) are listed in data/spelling/plan-words.txt, one
a line: the list Cindral's own spelling check reads beside the dictionary. Exits 1 and lists each
unknown word with the files it occurs in.

    check_plan_spelling.py <source root>
"""
import pathlib
import re
import shutil
import subprocess
import sys

PLAN_TEXT = re.compile(r"^(I\d+\.wtf|E\d+\.wtf|BPINTRO\.WTF|BPITips\.WTF|BPTitle\.wtf|NonDisc\.wtf)\.txt$")
MARKUP = re.compile(r"^(=+|\^+|-|\d+\.|>)\s")
PLACEHOLDER = re.compile(r"<[A-Z0-9]+>|\[(\d\d|END)\]")


def plain(line: str) -> str:
    line = MARKUP.sub("", line.strip())
    return PLACEHOLDER.sub(" ", line).replace("**", "")


def texts(root: pathlib.Path):
    for src in sorted((root / "data" / "text" / "src").iterdir()):
        if PLAN_TEXT.match(src.name):
            yield src.name, [plain(l) for l in src.read_text(encoding="utf-8").splitlines()]
    for ini in sorted((root / "data" / "samples" / "src").glob("*.ini")):
        lines = []
        for line in ini.read_text(encoding="utf-8").splitlines():
            key, eq, value = line.partition("=")
            if eq and key.strip() == "text":
                lines.append(plain(value))
        yield ini.name, lines


def unknown_words(hunspell: str, words: pathlib.Path, lines) -> list:
    run = subprocess.run([hunspell, "-d", "en_US", "-i", "utf-8", "-p", str(words), "-l"],
                         input="\n".join(lines), capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        raise RuntimeError(run.stderr.strip())
    return run.stdout.split()


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    hunspell = shutil.which("hunspell")
    if not hunspell:
        print("hunspell is not installed (Debian package hunspell, with hunspell-en-us)")
        return 1
    words = root / "data" / "spelling" / "plan-words.txt"
    all_texts = list(texts(root))
    if not all_texts:
        print(f"no plan texts found under {root}")
        return 1
    # Loading the dictionary is most of Hunspell's work: every text goes through one run, and
    # only when it finds unknown words are the texts checked one by one to name their files.
    try:
        if not unknown_words(hunspell, words, [line for _, lines in all_texts for line in lines]):
            print(f"{len(all_texts)} texts checked")
            return 0
        unknown = {}
        for name, lines in all_texts:
            for word in unknown_words(hunspell, words, lines):
                unknown.setdefault(word, set()).add(name)
    except RuntimeError as error:
        print(f"hunspell failed: {error}")
        return 1
    for word in sorted(unknown):
        print(f"{word}: {', '.join(sorted(unknown[word]))}")
    print("Correct the words above, or add them to data/spelling/plan-words.txt when they are right.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
