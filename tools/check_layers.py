#!/usr/bin/env python3
"""Every include of a project header runs down the layers.

    check_layers.py [ROOT]    ROOT: the repository, by default this file's

A project header is included by its folder under src/, "console/in_stream.h".
A file in src/F/ may include headers of F itself and of the folders F may
use (LAYERS below), and nothing else; the tests in tests/F/ as src/F/ does,
with the few additions of TESTS_MAY_ALSO_USE; the files directly in src/
(the program's entry) and in tests/, those in its folders of TESTS_ON_TOP,
and those in bench/ and fuzz/, which stand on top, any folder. A folder that
is not in LAYERS is an error too: a new folder takes its place in the table
first. An include without a folder ("fake_posix.h") is the file's neighbour.

Each include that breaks the order is printed as FILE:LINE: "HEADER" and
what the file's folder may use; the status is then 1, else 0.

The CMake libraries (src/CMakeLists.txt) link the same way, so the linker
refuses a call upward; but every library has src/ as its include directory,
so only this check refuses an upward header.
"""

import pathlib
import re
import sys

# The folders of src/ from the ground up, each with the folders below it
# that it may use. A folder may only use folders named before it.
LAYERS = {
    "extended": [],  # the 80-bit extended format, on the x87 or in integers
    "formula": ["extended"],  # the model's search for the turn count
    "inductance": ["extended", "formula"],  # the coil as wound, summed turn by turn
    "wire": [],  # gauges, enamel grades, copper
    "frequency": ["extended", "formula", "inductance", "wire"],  # the coil at its working frequency
    "design": ["extended", "formula", "inductance", "wire", "frequency"],  # a coil from what it must do
    "console": [],  # the standard streams, charsets, number text, number reader
    "terminal": ["console"],  # screen control, keys, raw mode
    "runtime": ["extended", "console", "terminal"],  # start-up, the fault report, the ends
    "report": [  # what an answer says of a described coil: its figures, text and JSON
        "extended", "formula", "inductance", "wire", "frequency", "design", "console", "runtime"],
    "command_line": [  # what was typed: options, values and their checks, usage, the dispatch
        "extended", "formula", "inductance", "wire", "frequency", "design", "console", "runtime",
        "report"],
    "dialogue": ["extended", "formula", "console", "terminal", "runtime"],  # the cycle
    "web": [  # the browser's entry
        "extended", "formula", "inductance", "wire", "frequency", "design", "console", "runtime",
        "report", "command_line"],
}

# The folders of tests/ that check the tools against the library, as
# bench/ and fuzz/ measure it: they stand on top and may use any folder.
TESTS_ON_TOP = ("tools",)

# The tests of the search compare the wire length with the text the program
# prints for it.
TESTS_MAY_ALSO_USE = {
    "formula": ["console"],
}

SOURCES = ("*.cc", "*.h", "*.inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def check_table():
    """The table's own order: no folder uses one above it, or itself. (A
    test stands above its folder: its additions need only be layers.)"""
    seen = []
    for folder, uses in LAYERS.items():
        for used in TESTS_MAY_ALSO_USE.get(folder, []):
            if used not in LAYERS:
                raise SystemExit(f"check_layers.py: the tests of {folder} use {used}, not a layer")
        for used in uses:
            if used not in seen:
                raise SystemExit(f"check_layers.py: {folder} uses {used}, not below it")
        seen.append(folder)


def allowed(rel):
    """The folders a file at `rel` (relative to the root) may include, None
    for every folder, and what to call its place when it breaks the order."""
    parts = rel.parts
    if parts[0] == "src" and len(parts) > 2:
        folder = parts[1]
        if folder not in LAYERS:
            return set(), f"src/{folder} is not a layer"
        return {folder, *LAYERS[folder]}, f"{folder} may use"
    if parts[0] == "tests" and len(parts) > 2 and parts[1] not in TESTS_ON_TOP:
        folder = parts[1]
        if folder not in LAYERS:
            return set(), f"tests/{folder} is not a layer"
        return {folder, *LAYERS[folder], *TESTS_MAY_ALSO_USE.get(folder, [])}, f"tests/{folder} may use"
    return None, None


def files(root):
    for top in ("src", "tests", "bench", "fuzz"):
        for pattern in SOURCES:
            yield from (root / top).rglob(pattern)


def violations(root):
    """(file, line number, header, what the file may use) for each include
    that breaks the order, in file order."""
    found = []
    for path in sorted(set(files(root))):
        rel = path.relative_to(root)
        may_use, place = allowed(rel)
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            header = match.group(1)
            folder = header.split("/", 1)[0]
            if folder not in LAYERS:
                found.append((rel, number, header, f"{folder} is not a layer"))
            elif may_use is not None and folder not in may_use:
                uses = ", ".join(f for f in LAYERS if f in may_use)
                found.append((rel, number, header, f"{place} {uses}".rstrip()))
    return found


def main(argv):
    check_table()
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[1]
    found = violations(root)
    for rel, number, header, why in found:
        print(f'{rel}:{number}: "{header}": {why}')
    layers = ", ".join(LAYERS)
    if found:
        print(f"{len(found)} include(s) against the layers, from the ground up: {layers}")
        return 1
    print(f"every include runs down the layers, from the ground up: {layers}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
