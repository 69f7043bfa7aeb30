#!/usr/bin/env python3
"""Plays campaign levels with the driver's bot and tells how often a team wins them.

Each case prepares a save (the team, its soldiers' levels, the level to play), plays the level with
`autoplay` at a given number of pieces a minute over several seeds, and prints one line a case: wins
out of runs, the mean length of a run in minutes with its standard error, the talents taken in a run,
the castle health left in the won runs, the rows cleared a minute and the share of them that the bot
cleared two or more at once, and how the lost ones ended.

    tools/balance/measure.py --drive build/release/zumblo-drive --seeds 6 \
        "Map1 1 Rita:1" "Map1 5 Rita:1,Carinen:1,Gosier:1,Vesta:1"

A case is "MAP LEVEL TEAM [STYLE]", with LEVEL from 1 and TEAM as Name:level pairs. The soldiers of
the team are the ones owned, besides the five that every player starts with at level 1. STYLE is the
bot's way of clearing rows: "singles", "several" or "combos" (see the driver's autoplay).
"""

import argparse
import json
import multiprocessing
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STARTERS = ["Carinen", "Gosier", "Rita", "Vesta", "Reinosa"]
CHUNK = 5.0
LIMIT = 20 * 60


def enum_values(header, name):
    text = open(os.path.join(ROOT, header)).read()
    body = re.search(r"enum class " + name + r" \{(.*?)\};", text, re.S).group(1)
    body = re.sub(r"//.*", "", body)
    names = [n.strip().split("=")[0].strip() for n in body.split(",")]
    names = [n for n in names if n and n != "Normal"]
    return {n: i for i, n in enumerate(names)}


SOLDIERS = enum_values("src/core/types/SoldierType.h", "SoldierType")
MAPS = enum_values("src/core/save/MapItem.h", "MapItem")


def parse_case(text):
    map_name, level, team, *style = text.split()
    members = []
    for pair in team.split(","):
        name, lvl = pair.split(":")
        members.append((name, int(lvl)))
    return map_name, int(level), members, " ".join(style)


def save_script(map_name, level, members):
    levels = {name: 1 for name in STARTERS}
    for name, lvl in members:
        levels[name] = lvl
    keys = [SOLDIERS[n] for n in levels]
    values = [{"type": SOLDIERS[n], "level": l, "fragmentCount": 0} for n, l in levels.items()]
    team = [SOLDIERS[n] for n, _ in members]
    return [
        "set int CompletedGuide 1",
        "set int Energy 60",
        "set text MapLevel " + json.dumps({"currentMap": MAPS[map_name], "currentLevel": level - 1}),
        "set text SoldierData " + json.dumps({"keys": keys, "values": values}),
        "set text ZumbloTeamArray0 " + json.dumps({"target": team}),
        "set int ZumbloTeamSelectIndex 0",
    ]


def play(job):
    drive, case, seed, rate = job
    map_name, level, members, style = parse_case(case)
    with tempfile.TemporaryDirectory() as save:
        proc = subprocess.Popen([drive, "--save", save, "--seed", str(seed)], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

        def ask(command):
            proc.stdin.write(command + "\n")
            proc.stdin.flush()
            answer = json.loads(proc.stdout.readline())
            if not answer["ok"]:
                raise RuntimeError(f"{case} seed {seed}: {command}: {answer['error']}")
            return answer["value"]

        try:
            for line in save_script(map_name, level, members) + ["launch", "tap MainManager.startBtn"]:
                ask(line)
            played, started, state, clears = 0.0, False, {}, [0] * 4
            while played < LIMIT:
                state = ask(f"autoplay {style} {CHUNK} {rate}".replace("  ", " "))
                clears = [a + b for a, b in zip(clears, state.get("clears", [0] * 4))]
                if state.get("isStart"):
                    started = True
                elif started:
                    break
                played += CHUNK
            ask("wait 3")
            won = ask("shown SettlementManager.victoryDetail")
            end = "won" if won else ("castle" if state.get("castleHealth", 1) <= 0 else "board")
            if not won and played >= LIMIT:
                end = "time"
            return case, seed, won, played / 60, end, state.get("wave", 0), state.get("runLevel", 0), \
                state.get("castleHealth", 0), clears
        finally:
            proc.stdin.close()
            proc.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("cases", nargs="*", help='"MAP LEVEL Name:level,..."')
    parser.add_argument("--file", help="a file of cases, one a line, # for comments")
    parser.add_argument("--drive", default=os.path.join(ROOT, "build/release/zumblo-drive"))
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--rate", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    cases = list(args.cases)
    if args.file:
        cases += [l.strip() for l in open(args.file) if l.strip() and not l.startswith("#")]
    jobs = [(args.drive, c, s, args.rate) for c in cases for s in range(1, args.seeds + 1)]
    results = {c: [] for c in cases}
    with multiprocessing.Pool(args.jobs) as pool:
        for case, seed, won, minutes, end, wave, talents, castle, clears in pool.imap_unordered(play, jobs):
            results[case].append((won, minutes, end, wave, talents, castle, clears))
    for case in cases:
        runs = results[case]
        wins = sum(1 for r in runs if r[0])
        mean = sum(r[1] for r in runs) / len(runs)
        # The standard error of that mean.
        error = statistics.stdev(r[1] for r in runs) / len(runs) ** 0.5 if len(runs) > 1 else 0
        talents = sum(r[4] for r in runs) / len(runs)
        castle = sum(r[5] for r in runs if r[0]) / max(wins, 1)
        ends = ",".join(sorted(f"{r[2]}@{r[3]}" for r in runs if not r[0]))
        clears = [sum(r[6][i] for r in runs) for i in range(4)]
        rows = sum((i + 1) * n for i, n in enumerate(clears))
        several = (rows - clears[0]) / max(rows, 1)
        per_minute = rows / max(sum(r[1] for r in runs), 1e-9)
        print(f"{case:60s} {wins}/{len(runs)} won  {mean:4.2f}±{error:.2f} min  {talents:4.1f} talents  "
              f"castle {castle:5.0f} when won  {per_minute:4.1f} rows a minute, {several:4.2f} of them at once  {ends}")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
