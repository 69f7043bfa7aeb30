#!/usr/bin/env python3
"""Scales each map's enemy health, castle and portal to the team that a steady player has by then.

For each map it looks for the largest factor on the map's health figures (defaultHealth,
levelGrowHealth, portalMaxHealth, castleMaxHealth, all kept in the same proportion) at which the map's
team in teams.txt still wins the map's last level in at least WINS of SEEDS runs, and writes the
figures into content/data/GameData/Map/MapData.json. A case plays one map only, so every map takes
its next trial factor at once and all are measured together. The search starts from a guess in
proportion to the team's health and ends within a few per cent.

    tools/balance/tune.py --maps 1-30 --seeds 4 --wins 3
"""

import argparse
import json
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402

TABLE = os.path.join(measure.ROOT, "content/data/GameData/Map/MapData.json")
CATALOGUE = os.path.join(measure.ROOT, "content/data/GameData/Soldier.json")
TEAMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "teams.txt")
FIELDS = ["defaultHealth", "levelGrowHealth", "portalMaxHealth", "castleMaxHealth"]
# Last-level enemy health per point of the team's mean health, as measured on the first maps.
GUESS = 1.2


def teams():
    found = {}
    for line in open(TEAMS):
        if line.strip() and not line.startswith("#"):
            map_name, team = line.split()
            found[map_name] = team
    return found


def team_health(team):
    soldiers = {s["type"]: s for s in json.load(open(CATALOGUE))["soldierList"]}
    total = 0
    for pair in team.split(","):
        name, level = pair.split(":")
        s, level = soldiers[name], int(level)
        total += s["health"] + level + int(s["healthGrowth"] * level)
    return total / len(team.split(","))


def write_scaled(text, map_name, figures):
    """Rewrites the four figures of one map in the table's own layout."""
    start = text.index(f'"mapItem": "{map_name}"')
    end = text.find('"mapItem"', start + 10)
    end = len(text) if end < 0 else end
    block = text[start:end]
    for field, value in figures.items():
        head = f'"{field}": '
        at = block.index(head) + len(head)
        stop = at
        while block[stop].isdigit() or block[stop] == ".":
            stop += 1
        block = block[:at] + str(value) + block[stop:]
    return text[:start] + block + text[end:]


def scaled(base, factor):
    return {f: max(1, round(base[f] * factor)) for f in FIELDS}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--maps", default="1-30")
    parser.add_argument("--seeds", type=int, default=4)
    parser.add_argument("--wins", type=int, default=3)
    parser.add_argument("--steps", type=int, default=4)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--drive", default=os.path.join(measure.ROOT, "build/release/zumblo-drive"))
    args = parser.parse_args()
    first, last = (int(x) for x in args.maps.split("-"))
    team_of = teams()
    names = [f"Map{n}" for n in range(first, last + 1)]
    data = {m["mapItem"]: m["mapConfig"] for m in json.load(open(TABLE))["mapList"]}
    base = {n: {f: data[n][f] for f in FIELDS} for n in names}
    bounds = {}
    for n in names:
        last_health = base[n]["defaultHealth"] + 9 * base[n]["levelGrowHealth"]
        guess = math.log(GUESS * team_health(team_of[n]) / last_health)
        bounds[n] = [guess - math.log(2), guess + math.log(2)]

    def write(factors):
        text = open(TABLE).read()
        for n in names:
            text = write_scaled(text, n, scaled(base[n], math.exp(factors[n])))
        open(TABLE, "w").write(text)

    with multiprocessing.Pool(args.jobs) as pool:
        for step in range(args.steps):
            middle = {n: sum(bounds[n]) / 2 for n in names}
            write(middle)
            jobs = [(args.drive, f"{n} 10 {team_of[n]}", s, 30) for n in names for s in range(1, args.seeds + 1)]
            wins = {n: 0 for n in names}
            for case, _, won, *_ in pool.imap_unordered(measure.play, jobs):
                wins[case.split()[0]] += won
            for n in names:
                bounds[n][0 if wins[n] >= args.wins else 1] = middle[n]
            print(f"step {step + 1}:", " ".join(f"{n}:{wins[n]}" for n in names))
            sys.stdout.flush()
    write({n: bounds[n][0] for n in names})
    for n in names:
        print(n, f"x{math.exp(bounds[n][0]):.4f}", scaled(base[n], math.exp(bounds[n][0])))


if __name__ == "__main__":
    main()
