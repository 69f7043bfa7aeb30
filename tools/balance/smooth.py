#!/usr/bin/env python3
"""Sets each map's health figures from the health of the team that a steady player has by its end.

The last level's enemies get RATIO times the mean health of the map's team in teams.txt, so the maps
rise with the team and none sits out of line; the castle, the portal and the growth from level to
level keep the map's own proportions to it. tune.py finds the ratio at which each map is just won;
this takes a ratio a little under the lowest of those, so that chance alone makes no wall.

    tools/balance/smooth.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tune  # noqa: E402

# By map, from the first; the last entry serves the rest. The first maps are gentler: they teach.
RATIOS = [0.41, 0.52, 0.6, 0.75, 0.82]


def main():
    team_of = tune.teams()
    maps = json.load(open(tune.TABLE))["mapList"]
    text = open(tune.TABLE).read()
    for number, entry in enumerate(maps, 1):
        config = entry["mapConfig"]
        ratio = RATIOS[min(number, len(RATIOS)) - 1]
        health = max(1, round(ratio * tune.team_health(team_of[entry["mapItem"]])))
        factor = health / config["defaultHealth"]
        figures = {f: max(1, round(config[f] * factor)) for f in tune.FIELDS}
        figures["defaultHealth"] = health
        text = tune.write_scaled(text, entry["mapItem"], figures)
        print(entry["mapItem"], figures)
    open(tune.TABLE, "w").write(text)


if __name__ == "__main__":
    main()
