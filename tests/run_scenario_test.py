#!/usr/bin/env python3
"""The scenario checker itself: an expected line is met only by the output of the command it
is written under, never by an earlier or a later command's."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# (what it shows, scenario text, whether the checker must pass it)
CASES = [
    ("its own command's line", "get gold\n> gold=0\n", True),
    ("under a comment, the command above", "get gold\n# the purse at start\n> gold=0\n", True),
    ("a line of a later command", "get gold\n> gold=5\nset gold 5\nget gold\n", False),
    ("a line of an earlier command", "set gold 5\nget gold\nset gold 0\nget moneyLv\n> gold=5\n",
     False),
    ("in order within one command", "state\n> moneyLv=1\n> gold=0\n", False),
    ("a line no command writes", "room\n> room=room_shop\n", False),
]


def main():
    runner = sys.argv[1]
    wrong = []
    with tempfile.TemporaryDirectory() as folder:
        for name, text, passes in CASES:
            scenario = os.path.join(folder, "case.scn")
            with open(scenario, "w", encoding="utf-8") as f:
                f.write(text)
            run = subprocess.run([sys.executable, os.path.join(HERE, "run_scenario.py"), runner,
                                  scenario], capture_output=True, text=True, timeout=120)
            if (run.returncode == 0) != passes:
                wrong.append(f"{name}: {'refused' if passes else 'passed'}\n{run.stdout}")
    if wrong:
        print("\n".join(wrong))
        sys.exit(1)


if __name__ == "__main__":
    main()
