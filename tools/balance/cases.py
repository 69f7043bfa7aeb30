#!/usr/bin/env python3
"""Prints the cases that docs/balance.md reports, for measure.py --file."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tune  # noqa: E402

STARTERS = "Rita:{0},Gosier:{0},Vesta:{0},Carinen:{0}"


def main():
    team_of = tune.teams()
    print("# The first map with the starting soldiers, unlevelled, then its boss with a few level-ups.")
    for level in range(1, 11):
        print(f"Map1 {level} {STARTERS.format(1)}")
    print("Map1 5 Rita:1")
    for soldier_level in (2, 3):
        print(f"Map1 10 {STARTERS.format(soldier_level)}")
    print("# Unlevelled on map 10.")
    print(f"Map10 1 {STARTERS.format(1)}")
    print(f"Map10 10 {STARTERS.format(1)}")
    print("# Each map's last level with its team, and its first and middle ones with the team of the map before.")
    for number in range(1, 31):
        print(f"Map{number} 10 {team_of[f'Map{number}']}")
        if number > 1:
            print(f"Map{number} 1 {team_of[f'Map{number - 1}']}")
            print(f"Map{number} 5 {team_of[f'Map{number - 1}']}")
    print("# The element: equal soldiers against a Fire level; Water is strong against it, Ice and Thunder weak.")
    for soldier in ("Gosier", "Rita", "Reinosa"):
        print(f"Map2 10 {soldier}:4")
    print("# Clears of several rows: the bot in each of its styles.")
    for case in ("Map1 10 " + STARTERS.format(2), "Map2 10 " + team_of["Map2"], "Map8 10 " + team_of["Map8"],
                 "Map13 10 " + team_of["Map13"]):
        for style in ("", " singles", " several", " combos"):
            print(case + style)
    print("# The same on levels without a boss, whose garbage rows force single rows.")
    for case in ("Map2 4 " + STARTERS.format(1), "Map3 4 " + STARTERS.format(1), "Map4 3 " + STARTERS.format(2),
                 "Map4 4 " + STARTERS.format(2), "Map5 1 " + STARTERS.format(3), "Map6 2 " + STARTERS.format(2)):
        for style in ("", " singles", " combos"):
            print(case + style)


if __name__ == "__main__":
    main()
