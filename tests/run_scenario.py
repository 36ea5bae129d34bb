#!/usr/bin/env python3
"""Runs one headless scenario and checks its output.

A scenario (.scn) is a headless script with its expectations written in:
  > LINE        this output line must come next among the expected ones (in order)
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


def main():
    runner, scenario = sys.argv[1], sys.argv[2]
    script, expected, forbidden = [], [], []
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
                expected.append(line[2:])
            else:
                script.append(line)
    failures = []
    with tempfile.TemporaryDirectory() as save_dir:
        save_file = os.path.join(save_dir, "orvanelle.ini")
        if ini:
            with open(save_file, "w", encoding="utf-8") as f:
                f.write("\n".join(ini) + "\n")
        proc = subprocess.run([runner, "--save-dir", save_dir, "--seed", seed],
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
    out = proc.stdout.splitlines()
    if proc.returncode != want_exit:
        failures.append(f"exit code {proc.returncode}, expected {want_exit}")
    i = 0
    for line in out:
        if i < len(expected) and line == expected[i]:
            i += 1
    if i < len(expected):
        failures.append(f"missing (in order) expected line: {expected[i]!r}")
    for text in forbidden:
        for line in out:
            if text in line:
                failures.append(f"forbidden text {text!r} in line {line!r}")
    for text in want_stderr:
        if text not in proc.stderr:
            failures.append(f"stderr lacks {text!r}")
    if failures:
        print("\n".join(failures))
        print("--- stdout ---\n" + proc.stdout[-6000:])
        print("--- stderr ---\n" + proc.stderr[-2000:])
        if file_expected:
            print("--- save file ---\n" + "\n".join(saved)[-3000:])
        sys.exit(1)


if __name__ == "__main__":
    main()
