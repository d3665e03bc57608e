#!/usr/bin/env python3
"""The page's worker for file://, as one script that a page may load there.

    embed_worker.py MODULE WORKER OUT

MODULE is the single-file module (the .wasm inside), WORKER the worker's
script; OUT defines AIRCOIL_WORKER_SOURCE, both as one string, for the page
to start as a worker from a Blob.
"""

import json
import pathlib
import sys

module, worker, out = (pathlib.Path(p) for p in sys.argv[1:4])
source = module.read_text(encoding="utf-8") + "\n" + worker.read_text(encoding="utf-8")
out.write_text(
    "// Made by embed_worker.py: the worker and its module, for a page opened from a file.\n"
    "var AIRCOIL_WORKER_SOURCE = " + json.dumps(source) + ";\n",
    encoding="utf-8")
