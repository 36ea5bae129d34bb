#!/usr/bin/env python3
"""Runs one headless scenario and checks its output.

A scenario (.scn) is a headless script with its expectations written in:
  > LINE        an output line of the command above it (the last line before it that is
                neither a comment nor blank), after the lines expected of it before this
  >! TEXT       no output line may contain TEXT (anywhere in the run)
  >exit N       the runner must exit with code N (default 0)
  >stderr TEXT  the error output must contain TEXT
  >seed N       run with --seed N (default 1)
  >ini LINE     a line of the save file orvanelle.ini, in place before the run starts
  >file LINE    after the run, the save file must hold this line next (in order)
Every other line is passed to the runner as it stands.
"""
import os
import subprocess
import sys
import tempfile


MARK = "\x1e"  # the runner's mark before each script line's output (--mark-lines)


def is_command(line):
    stripped = line.strip()
    return stripped != "" and not stripped.startswith("#")


def outputs_by_line(stdout):
    """Each script line's own output lines, by its number (from 1), from a marked run."""
    by_line, line = {}, 0
    # Not splitlines(): it breaks lines at the mark's \x1e too.
    texts = stdout.split("\n")
    if texts[-1] == "":
        texts.pop()
    for text in texts:
        if text.startswith(MARK):
            line = int(text[1:])
            by_line.setdefault(line, [])
        else:
            by_line.setdefault(line, []).append(text)
    return by_line


def missing_expected(expected, by_line):
    """The first (script line, expected line) not found, in order, in that line's output."""
    for line, wanted in expected:
        out, i = by_line.get(line, []), 0
        for text in out:
            if i < len(wanted) and text == wanted[i]:
                i += 1
        if i < len(wanted):
            return line, wanted[i]
    return None


def main():
    runner, scenario = sys.argv[1], sys.argv[2]
    script, forbidden = [], []
    expected = []  # (script line number, [its expected output lines])
    want_exit, want_stderr, seed = 0, [], "1"
    ini, file_expected = [], []
    with open(scenario, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith(">exit "):
                want_exit = int(line[6:])
            elif line.startswith(">stderr "):
                want_stderr.append(line[8:])
            elif line.startswith(">seed "):
                seed = line[6:].strip()
            elif line.startswith(">ini "):
                ini.append(line[5:])
            elif line.startswith(">file "):
                file_expected.append(line[6:])
            elif line.startswith(">! "):
                forbidden.append(line[3:])
            elif line.startswith("> "):
                command = max((n for n, text in enumerate(script, 1) if is_command(text)),
                              default=0)
                if not expected or expected[-1][0] != command:
                    expected.append((command, []))
                expected[-1][1].append(line[2:])
            else:
                script.append(line)
    failures = []
    with tempfile.TemporaryDirectory() as save_dir:
        save_file = os.path.join(save_dir, "orvanelle.ini")
        if ini:
            with open(save_file, "w", encoding="utf-8") as f:
                f.write("\n".join(ini) + "\n")
        proc = subprocess.run([runner, "--save-dir", save_dir, "--seed", seed, "--mark-lines"],
                              input="\n".join(script) + "\n", capture_output=True,
                              text=True, timeout=600)
        saved = []
        if os.path.exists(save_file):
            with open(save_file, encoding="utf-8", errors="replace") as f:
                saved = f.read().splitlines()
    j = 0
    for line in saved:
        if j < len(file_expected) and line == file_expected[j]:
            j += 1
    if j < len(file_expected):
        failures.append(f"save file lacks (in order) line: {file_expected[j]!r}")
    by_line = outputs_by_line(proc.stdout)
    out = [text for line in sorted(by_line) for text in by_line[line]]
    if proc.returncode != want_exit:
        failures.append(f"exit code {proc.returncode}, expected {want_exit}")
    missing = missing_expected(expected, by_line)
    if missing:
        line, text = missing
        failures.append(f"line {line} ({script[line - 1] if line else 'before any command'!r}) "
                        f"did not write (in order) the expected line: {text!r}")
    for text in forbidden:
        for line in out:
            if text in line:
                failures.append(f"forbidden text {text!r} in line {line!r}")
    for text in want_stderr:
        if text not in proc.stderr:
            failures.append(f"stderr lacks {text!r}")
    if failures:
        print("\n".join(failures))
        print("--- stdout ---\n" + "\n".join(out)[-6000:])
        print("--- stderr ---\n" + proc.stderr[-2000:])
        if file_expected:
            print("--- save file ---\n" + "\n".join(saved)[-3000:])
        sys.exit(1)


if __name__ == "__main__":
    main()
