#!/usr/bin/env python3
"""Checks that every source file and every header of the project compiles on
its own: each source file with its own flags but without the unity batch it
is built in; each header as the first include of a file, its source file
when that includes it first, else a file that includes only the header,
with the flags of a source file beside it. Both keep the precompiled header
of their library, as every build of it does: without it a check costs three
times as much. The compiler only checks them (-fsyntax-only). Ninja runs the
checks, so a second run checks only what changed since.

Usage: compile_alone.py BUILD_DIR [JOBS]; ends non-zero when a file does not
compile alone."""

import json
import os
import re
import shlex
import subprocess
import sys

SOURCE = os.path.dirname(os.path.abspath(__file__))
FOLDERS = ("src", "tests", "bench")
UNITY_MEMBER = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def own(path):
    relative = os.path.relpath(path, SOURCE)
    return relative.split(os.sep)[0] in FOLDERS and not relative.startswith("..")


def flags_of(entry):
    """The entry's compiler and flags, without its file, its output, its
    dependency file and the compiler cache."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if os.path.basename(words[0]) == "ccache":
        words = words[1:]
    kept, at = [], 0
    while at < len(words):
        word = words[at]
        if word in ("-o", "-MF", "-MT", "-MQ"):
            at += 2
            continue
        if word not in ("-c", "-MD", "-MMD", entry["file"]):
            kept.append(word)
        at += 1
    return kept


def sources(build):
    """Each project source file and the flags it is compiled with, a unity
    batch's members with the batch's."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    found = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        flags = flags_of(entry)
        if own(path):
            found[path] = flags
        elif re.search(r"unity_\d+_cxx\.cxx$", path):
            with open(path) as f:
                for member in UNITY_MEMBER.findall(f.read()):
                    if own(member):
                        found[os.path.normpath(member)] = flags
    return found


FIRST_INCLUDE = re.compile(r'^#include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def checked_by_its_source(header, compiled):
    """Whether the source file of the header's name includes it first, so
    that its own check shows the header compiles alone."""
    source = os.path.splitext(header)[0] + ".cpp"
    if source not in compiled:
        return False
    with open(source) as f:
        first = FIRST_INCLUDE.search(f.read())
    return (first is not None and first.group(1) == '"'
            and header.endswith(os.sep + os.path.normpath(first.group(2))))


def headers():
    for folder in FOLDERS:
        for root, _, files in os.walk(os.path.join(SOURCE, folder)):
            for name in sorted(files):
                if name.endswith(".h"):
                    yield os.path.join(root, name)


def flags_for_header(header, compiled):
    """The flags of the source file beside the header with its name, else of
    one in its folder or the nearest folder above it."""
    same = os.path.splitext(header)[0] + ".cpp"
    if same in compiled:
        return compiled[same]
    folder = os.path.dirname(header)
    while own(os.path.join(folder, "x")):
        beside = sorted(p for p in compiled if os.path.dirname(p) == folder)
        if beside:
            return compiled[beside[0]]
        folder = os.path.dirname(folder)
    return None


def stamp_of(path):
    return os.path.relpath(path, SOURCE).replace(os.sep, "_") + ".ok"


def write_ninja(build, checks):
    """`checks`: each file checked, with the file compiled for it and its
    flags."""
    folder = os.path.join(build, "compile-alone")
    os.makedirs(folder, exist_ok=True)
    lines = [
        "rule check",
        "  command = $flags -fsyntax-only -MMD -MF $out.d -MT $out $in && touch $out",
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = $checked",
        "",
    ]
    for checked, (compiled, flags) in sorted(checks.items()):
        lines.append(f"build {stamp_of(checked)}: check {compiled}")
        lines.append(f"  checked = {os.path.relpath(checked, SOURCE)}")
        lines.append(f"  flags = {' '.join(shlex.quote(w) for w in flags).replace('$', '$$')}")
    with open(os.path.join(build, "compile-alone", "build.ninja"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return folder


def header_stubs(build, compiled):
    """Each header, with a file that includes it alone and its flags."""
    folder = os.path.join(build, "compile-alone", "headers")
    os.makedirs(folder, exist_ok=True)
    stubs = {}
    for header in headers():
        if checked_by_its_source(header, compiled):
            continue
        flags = flags_for_header(header, compiled)
        if flags is None:
            sys.exit(f"No source file near {os.path.relpath(header, SOURCE)} gives it flags.")
        stub = os.path.join(folder, stamp_of(header)[: -len(".ok")] + ".cpp")
        text = f'#include "{header}"\n'
        if not os.path.exists(stub) or open(stub).read() != text:
            with open(stub, "w") as f:
                f.write(text)
        stubs[header] = (stub, flags)
    return stubs


def tree_of(build):
    """The source tree the build folder was configured for, from CMake's
    cache; None when the folder holds no CMake build."""
    try:
        with open(os.path.join(build, "CMakeCache.txt")) as f:
            found = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", f.read(), re.MULTILINE)
    except OSError:
        return None
    return found.group(1).strip() if found else None


def check_build_folder(build):
    """Stops, saying why, unless the folder is a build of this tree."""
    tree = tree_of(build)
    if tree is None or not os.path.isfile(os.path.join(build, "compile_commands.json")):
        sys.exit(f"{build} is not a build folder of this tree: build first (./test.sh does), then give its folder.")
    if os.path.realpath(tree) != os.path.realpath(SOURCE):
        sys.exit(f"{build} is the build folder of another tree ({tree}), not of this one ({SOURCE}):"
                 " give this tree's build folder.")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    check_build_folder(build)
    jobs = sys.argv[2] if len(sys.argv) == 3 else str(os.cpu_count())
    compiled = sources(build)
    checks = {path: (path, flags) for path, flags in compiled.items()}
    checks.update(header_stubs(build, compiled))
    folder = write_ninja(build, checks)
    print(f"Checking that {len(compiled)} source files and {len(checks) - len(compiled)} more headers compile alone")
    done = subprocess.run(["ninja", "--quiet", "-C", folder, "-k", "0", "-j", jobs])
    if done.returncode != 0:
        sys.exit("Some files compile only beside others (above): each must include what it uses.")


if __name__ == "__main__":
    main()
