#!/usr/bin/env python3
"""Writes model/scripture/VersificationKjv.cpp, the compiled-in King James Version
verse counts, from a public-domain KJV text in OSIS form (one or more .xml files).

    tools/generate_kjv_verse_counts.py OSIS_DIR [--output FILE]

The counts are checked against the published totals and rows before anything is
written. A development tool: the build uses the generated file, never this script.
"""

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

# OSIS book names in canon order, with the canon's codes.
BOOKS = [
    ("Gen", "GEN"), ("Exod", "EXO"), ("Lev", "LEV"), ("Num", "NUM"), ("Deut", "DEU"),
    ("Josh", "JOS"), ("Judg", "JDG"), ("Ruth", "RUT"), ("1Sam", "1SA"), ("2Sam", "2SA"),
    ("1Kgs", "1KI"), ("2Kgs", "2KI"), ("1Chr", "1CH"), ("2Chr", "2CH"), ("Ezra", "EZR"),
    ("Neh", "NEH"), ("Esth", "EST"), ("Job", "JOB"), ("Ps", "PSA"), ("Prov", "PRO"),
    ("Eccl", "ECC"), ("Song", "SNG"), ("Isa", "ISA"), ("Jer", "JER"), ("Lam", "LAM"),
    ("Ezek", "EZK"), ("Dan", "DAN"), ("Hos", "HOS"), ("Joel", "JOL"), ("Amos", "AMO"),
    ("Obad", "OBA"), ("Jonah", "JON"), ("Mic", "MIC"), ("Nah", "NAM"), ("Hab", "HAB"),
    ("Zeph", "ZEP"), ("Hag", "HAG"), ("Zech", "ZEC"), ("Mal", "MAL"), ("Matt", "MAT"),
    ("Mark", "MRK"), ("Luke", "LUK"), ("John", "JHN"), ("Acts", "ACT"), ("Rom", "ROM"),
    ("1Cor", "1CO"), ("2Cor", "2CO"), ("Gal", "GAL"), ("Eph", "EPH"), ("Phil", "PHP"),
    ("Col", "COL"), ("1Thess", "1TH"), ("2Thess", "2TH"), ("1Tim", "1TI"), ("2Tim", "2TI"),
    ("Titus", "TIT"), ("Phlm", "PHM"), ("Heb", "HEB"), ("Jas", "JAS"), ("1Pet", "1PE"),
    ("2Pet", "2PE"), ("1John", "1JN"), ("2John", "2JN"), ("3John", "3JN"), ("Jude", "JUD"),
    ("Rev", "REV"),
]

# The published King James Version figures the table must reproduce.
CHAPTERS = [50, 40, 27, 36, 34, 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31,
            12, 8, 66, 52, 5, 48, 12, 14, 3, 9, 1, 4, 7, 3, 3, 3, 2, 14, 4, 28,
            16, 24, 21, 28, 16, 16, 13, 6, 6, 4, 4, 5, 3, 6, 4, 3, 1, 13, 5, 5,
            3, 5, 1, 1, 1, 22]
TOTAL_CHAPTERS = 1189
TOTAL_VERSES = 31102
SAMPLES = [
    ("GEN", 1, [31, 25, 24, 26, 32]),
    ("JHN", 1, [51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25]),
    ("PSA", 23, [6]),
    ("PSA", 117, [2]),
    ("PSA", 119, [176]),
    ("ROM", 8, [39]),
    ("JOL", 1, [20, 32, 21]),
    ("MAL", 1, [14, 17, 18, 6]),
    ("3JN", 1, [14]),
    ("JUD", 1, [25]),
]


def collect_verses(osis_dir):
    """The set of (OSIS book, chapter, verse) found in every verse element."""
    found = set()
    files = sorted(pathlib.Path(osis_dir).glob("*.xml"))
    if not files:
        sys.exit(f"no .xml files in {osis_dir}")
    for path in files:
        for _, element in ElementTree.iterparse(path):
            if element.tag.rsplit("}", 1)[-1] != "verse" or "eID" in element.attrib:
                continue
            for osis_id in element.attrib.get("osisID", "").split():
                parts = osis_id.split(".")
                if len(parts) != 3 or not parts[1].isdigit() or not parts[2].isdigit():
                    sys.exit(f"{path}: unexpected verse identifier {osis_id!r}")
                found.add((parts[0], int(parts[1]), int(parts[2])))
            element.clear()
    return found


def verse_counts(found):
    """Per canon code, the verse count of each chapter, checked for gaps."""
    known = {osis for osis, _ in BOOKS}
    strays = sorted({book for book, _, _ in found} - known)
    if strays:
        sys.exit(f"books outside the canon: {strays}")
    counts = {}
    for osis, code in BOOKS:
        verses = {}
        for book, chapter, verse in found:
            if book == osis:
                verses.setdefault(chapter, set()).add(verse)
        chapters = []
        for chapter in range(1, len(verses) + 1):
            numbers = verses.get(chapter)
            if not numbers or numbers != set(range(1, max(numbers) + 1)):
                sys.exit(f"{osis} {chapter}: chapters or verses are not numbered 1 to N")
            chapters.append(len(numbers))
        counts[code] = chapters
    return counts


def check(counts):
    problems = []
    for (code, chapters), expected in zip(counts.items(), CHAPTERS):
        if len(chapters) != expected:
            problems.append(f"{code} has {len(chapters)} chapters, expected {expected}")
    chapters = sum(len(c) for c in counts.values())
    verses = sum(sum(c) for c in counts.values())
    if chapters != TOTAL_CHAPTERS:
        problems.append(f"{chapters} chapters, expected {TOTAL_CHAPTERS}")
    if verses != TOTAL_VERSES:
        problems.append(f"{verses} verses, expected {TOTAL_VERSES}")
    for code, first, expected in SAMPLES:
        actual = counts[code][first - 1:first - 1 + len(expected)]
        if actual != expected:
            problems.append(f"{code} from chapter {first}: {actual}, expected {expected}")
    if problems:
        sys.exit("the text does not give the King James Version counts:\n  " + "\n  ".join(problems))


def wrapped(numbers, indent, width=110):
    """The numbers as comma-separated lines of at most `width` characters."""
    items = [f"{n}," for n in numbers[:-1]] + [str(numbers[-1])]
    lines = [indent + items[0]]
    for item in items[1:]:
        if len(lines[-1]) + 1 + len(item) > width:
            lines.append(indent + item)
        else:
            lines[-1] += " " + item
    return "\n".join(lines)


def render(counts):
    rows = []
    for code, chapters in counts.items():
        prefix = f'        {{u"{code}", {{'
        body = wrapped(chapters, " " * len(prefix), width=110 - 3)
        rows.append(prefix + body[len(prefix):] + "}},")
    return f"""// Generated by tools/generate_kjv_verse_counts.py from a public-domain King James
// Version text; do not edit by hand.

#include "model/scripture/Versification.h"

#include <initializer_list>

namespace qm {{

namespace {{

struct BookVerseCounts
{{
    QStringView code;
    std::initializer_list<int> chapters;
}};

// clang-format off
const BookVerseCounts kKjv[] = {{
{chr(10).join(rows)}
}};
// clang-format on

}} // namespace

const Versification& Versification::kjv()
{{
    static const Versification built = [] {{
        Versification v;
        for (const BookVerseCounts& book : kKjv) {{
            v.verseCounts.insert(BibleBook(book.code.toString()), QList<int>(book.chapters));
        }}
        return v;
    }}();
    return built;
}}

}} // namespace qm
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("osis_dir", help="folder of OSIS .xml files of the King James Version")
    default_output = pathlib.Path(__file__).resolve().parent.parent / "model/scripture/VersificationKjv.cpp"
    parser.add_argument("--output", default=str(default_output))
    args = parser.parse_args()

    counts = verse_counts(collect_verses(args.osis_dir))
    check(counts)
    pathlib.Path(args.output).write_text(render(counts), encoding="utf-8")
    total = sum(sum(c) for c in counts.values())
    print(f"wrote {args.output}: {len(counts)} books, {sum(len(c) for c in counts.values())} chapters, {total} verses")


if __name__ == "__main__":
    main()
