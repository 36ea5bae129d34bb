#!/usr/bin/env python3
"""Feeds a screen script to the desktop build line by line, for shots whose moment only the
running game knows (the thief comes at a random step).

    screens_drive.py SCRIPT -- GAME_COMMAND...

GAME_COMMAND is the desktop build with `--script -`; SCRIPT holds ordinary script lines and
two lines of this helper's own, which the game never sees:

    wait-for KIND MAX_X [LIMIT]   step until an entity KIND stands at x <= MAX_X (at most
                                  LIMIT steps, default 6000); fails when it never does
    tap-on KIND DX DY             tap where KIND stood at the last wait, moved by (DX, DY)

The game's own output goes to standard output; the script ends when SCRIPT does, and the
screenshot is taken then.
"""

import subprocess
import sys


def fail(message):
    sys.stderr.write("screens_drive: %s\n" % message)
    sys.exit(1)


def main(argv):
    if len(argv) < 4 or argv[2] != "--":
        fail("usage: screens_drive.py SCRIPT -- GAME_COMMAND...")
    with open(argv[1], encoding="utf-8") as f:
        lines = f.read().splitlines()
    # Line-buffered output, so every answer arrives while the game waits for the next line.
    game = subprocess.Popen(["stdbuf", "-oL"] + argv[3:], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True, encoding="utf-8")
    seen = {}
    # `room` lines of the script itself whose answers have not been read yet.
    pending_rooms = 0

    def send(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()

    def ask(line):
        """Sends one query with a `room` after it as its end mark; returns the query's lines.
        What the script's own lines printed before is passed on to standard output."""
        nonlocal pending_rooms
        send(line)
        send("room")
        answer = []
        while True:
            reply = game.stdout.readline()
            if not reply:
                fail("the game ended while asked '%s'" % line)
            if reply.startswith("room=") and pending_rooms > 0:
                pending_rooms -= 1
                sys.stdout.write("".join(answer) + reply)
                answer = []
            elif reply.startswith("room="):
                return [a.rstrip("\n") for a in answer]
            else:
                answer.append(reply)

    def wait_for(kind, max_x, limit):
        for _ in range(limit):
            send("step")
            for reply in ask("entities"):
                parts = reply.split()
                if parts[:1] != ["entity"]:
                    print(reply)  # what the script's own lines asked for before
                if len(parts) == 4 and parts[0] == "entity" and parts[1] == kind:
                    x, y = float(parts[2]), float(parts[3])
                    if x <= max_x:
                        seen[kind] = (x, y)
                        return
        fail("no %s at x <= %g within %d steps" % (kind, max_x, limit))

    for number, line in enumerate(lines, 1):
        words = line.split()
        if words[:1] == ["wait-for"] and len(words) in (3, 4):
            wait_for(words[1], float(words[2]), int(words[3]) if len(words) == 4 else 6000)
        elif words[:1] == ["tap-on"] and len(words) == 4:
            if words[1] not in seen:
                fail("line %d: no wait-for %s before" % (number, words[1]))
            x, y = seen[words[1]]
            send("tap %g %g" % (x + float(words[2]), y + float(words[3])))
        else:
            if words[:1] == ["room"]:
                pending_rooms += 1
            send(line)
    game.stdin.close()
    for reply in game.stdout:
        sys.stdout.write(reply)
    return game.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
