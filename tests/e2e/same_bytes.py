"""The table of coils in same_bytes/coils.txt through every form of the
command line, and the record of what x86-64 writes for them in
same_bytes/outputs.txt, which every machine's build must write again byte
for byte (test_same_bytes.py).

    python3 tests/e2e/same_bytes.py --record PROGRAM    writes the record anew

The record is the x86-64 build's; tools/record_outputs.sh builds and runs
this. Each entry is the command line, the exit status and the standard
output and error, each with its length, so that any byte tells.
"""

import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "same_bytes")
COILS = os.path.join(HERE, "coils.txt")
RECORD = os.path.join(HERE, "outputs.txt")
# The English texts, whatever the machine's own locale.
ENVIRONMENT = {"LC_ALL": "C.UTF-8", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
TIMEOUT = 1200


def coils(path=COILS):
    """(values, N, options, tags, winding) for each line of the table:
    options the --copper and --frequency that --report and --turns take,
    winding the options of how it is wound, which they alone take."""
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words or words[0] == "--design":
                continue
            if len(words) < 5:
                raise ValueError(f"{path}:{number}: D L CU IND N expected")
            options = []
            tags = []
            winding = []
            for word in words[5:]:
                if word.startswith("copper="):
                    options += ["--copper", word[len("copper="):]]
                elif word.startswith("frequency="):
                    options += ["--frequency", word[len("frequency="):]]
                elif word.startswith("winding="):
                    winding = word[len("winding="):].split(",")
                elif re.fullmatch(r"[a-z]+", word):
                    tags.append(word)
                else:
                    raise ValueError(f"{path}:{number}: {word!r} is neither copper=MM, "
                                     "frequency=F, winding=OPTIONS nor a tag")
            out.append((words[:4], words[4], options, tags, winding))
    return out


def designs(path=COILS):
    """The arguments of each --design line of the table, as they stand."""
    with open(path, encoding="utf-8") as f:
        return [words for words in (line.split("#", 1)[0].split() for line in f)
                if words[:1] == ["--design"]]


def command_lines(skipped_tags=()):
    """Every form of every coil not tagged with one of skipped_tags, and
    every design, as text and as JSON: (arguments, tags)."""
    out = []
    for arguments in designs():
        out.append((arguments, []))
        out.append((arguments + ["--json"], []))
    for values, turns, options, tags, winding in coils():
        if set(tags) & set(skipped_tags):
            continue
        with_copper = options + winding
        for json in ([], ["--json"]):
            if not winding:
                out.append((json + values, tags))
            out.append((["--report"] + json + with_copper + values, tags))
            out.append((["--turns"] + json + with_copper + [turns] + values[:3], tags))
    return out


def run(command, arguments):
    p = subprocess.run(command + arguments, stdin=subprocess.DEVNULL, capture_output=True,
                       env=ENVIRONMENT, timeout=TIMEOUT)
    return p.returncode, p.stdout, p.stderr


def entry(arguments, status, stdout, stderr):
    """One case of the record, as bytes."""
    head = "$ aircoil " + " ".join(arguments) + f"\nexit {status}\n"
    return (head.encode() + b"stdout %d\n" % len(stdout) + stdout + b"\nstderr %d\n" % len(stderr)
            + stderr + b"\n\n")


def parse_entry(data, at=0):
    """The entry at data[at:]: ((command line, exit line, stdout, stderr),
    where the next one starts)."""
    line_end = data.index(b"\n", at)
    arguments = data[at:line_end].decode()
    exit_end = data.index(b"\n", line_end + 1)
    status = data[line_end + 1:exit_end].decode()
    at = exit_end + 1
    streams = []
    for _ in ("stdout", "stderr"):
        line_end = data.index(b"\n", at)
        length = int(data[at:line_end].split()[1])
        streams.append(data[line_end + 1:line_end + 1 + length])
        at = line_end + 1 + length + 1
    return (arguments, status, *streams), at + 1  # past the blank line


def parse_record(data):
    """The record's entries by their command line: {arguments: entry bytes}."""
    entries = {}
    at = 0
    while at < len(data):
        start = at
        fields, at = parse_entry(data, at)
        entries[fields[0]] = data[start:at]
    return entries


def outputs(command, cases, workers=None):
    """The entries of the given cases, in their order, run side by side."""
    workers = workers or min(4, len(os.sched_getaffinity(0)))
    with ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(lambda case: run(command, case[0]), cases))
    return [entry(case[0], *result) for case, result in zip(cases, results)]


def main(argv):
    if len(argv) < 3 or argv[1] != "--record":
        print(__doc__, file=sys.stderr)
        return 2
    entries = outputs(argv[2:], command_lines())
    with open(RECORD, "wb") as f:
        f.write(b"".join(entries))
    print(f"{RECORD}: {len(entries)} outputs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
