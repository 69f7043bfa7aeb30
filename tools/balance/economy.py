#!/usr/bin/env python3
"""Follows a steady player's collection through the campaign, from the game's own tables.

A steady player plays RUNS runs a day, wins WINS of them, finishes a map in DAYS days, takes each
day's free, bonus and direct offers of the daily offers and of the shop's shelves as often as their
limits allow, takes the bonus after every run, claims the monthly cards, takes the piggy bank at the end
of each day in which it can be taken, spends diamonds on advanced boxes, opens every box, and levels up
whatever the fragments and coins allow. The base's production is left out, so the figures are a floor.
At the end of each map it prints, over TRIALS players, the median of the best team's mean health (the
four healthiest soldiers), its median soldiers and the coins left, next to the team in teams.txt. Then
it prints what a day brings: the shop's takes (its shelves, the daily offers, the monthly cards and the
piggy bank) against the runs, map rewards and bonus tiers, in diamonds and in what it all is worth in
diamonds at the shop's own prices. With --write it writes the median teams into teams.txt, for tune.py
to scale the maps to.

    tools/balance/economy.py --runs 15 --days 1 --trials 60 [--write]
"""

import argparse
import collections
import json
import os
import random
import re
import statistics
import sys
import xml.etree.ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tune  # noqa: E402

DATA = os.path.join(tune.measure.ROOT, "content/data/GameData")
BOX_FRAGMENTS = 100  # fragments of a kind of box that make one box
BOX_SOLDIER_FRAGMENTS = (5, 9)  # the fragments of one soldier that a box gives, at least and at most
ADVANCED_PITY = 20  # an advanced box that has given no Ssr for this many gives one
ENERGY_PRICE = 30 / 20  # the energy dialog's diamonds for 20 energy
STARTERS = tune.measure.STARTERS


def load(name):
    return json.load(open(os.path.join(DATA, name)))


class PiggyBank:
    """The bank as the game fills it: a drop for each bonus until it is full, taken once a day from its opening
    content on, with what it held."""

    def __init__(self):
        header = open(os.path.join(tune.measure.ROOT, "src/shop/piggy/PiggyBank.h")).read()
        self.per_bonus = int(re.search(r"kDiamondsPerBonus = (\d+);", header).group(1))
        bank = xml.etree.ElementTree.parse(
            os.path.join(tune.measure.ROOT, "content/templates/Premium/PiggyBank.xml")).find("PiggyBank")
        self.open, self.max = int(bank.get("openNum")), int(bank.get("maxNum"))
        self.takes = int(bank.get("dailyCount"))
        self.held = 0

    def day(self, bonuses):
        """The diamonds taken out at the end of a day of so many bonuses."""
        for _ in range(bonuses):
            if self.held < self.max:
                self.held += self.per_bonus
        if self.takes < 1 or self.held < self.open:
            return []
        taken, self.held = self.held, 0
        return [{"assetType": "Diamond", "rewardNum": taken}]


def bonuses(store, everyday, day, runs):
    """The bonuses of a day: one after every run, the shop's free claims and the daily packs' bonus offers."""
    packs = everyday["dailyPackData"]
    shop = sum(item["dailyCount"] for shelf in ("coinInfos", "diamondInfos") for item in store[shelf]
               if item["buyType"] == "Ad")
    offers = sum(item["purchaseLimit"] for item in packs[day % len(packs)]["data"] if item["costType"] == "Ads")
    return runs + shop + offers


def monthly_cards(cards):
    """The daily rewards of every monthly card, which each give once a local day."""
    return [r for card in cards["vipInfos"] for r in card["dailyRewards"]]


def fragments_needed(level):
    return 3 if level <= 0 else 6 if level == 1 else 5 * level


def price(level):
    return 500 * level + 200


def health(soldier, level):
    return soldier["health"] + level + int(soldier["healthGrowth"] * level)


class Player:
    def __init__(self, rng, soldiers, draw):
        self.rng, self.soldiers, self.draw = rng, soldiers, draw
        self.level = collections.Counter({name: 1 for name in STARTERS})
        self.fragments = collections.Counter()
        self.assets = collections.Counter()
        self.since_ssr = 0
        self.drawn = 0
        self.level_ups = 0

    def receive(self, asset, count, soldier=""):
        if asset == "SoldierFragment":
            self.fragments[soldier] += count
        else:
            self.assets[asset] += count

    def open_boxes(self):
        for fragment, box in (("NormalBoxFragment", "NormalBox"), ("AdvancedBoxFragment", "AdvancedBox")):
            self.assets[box] += self.assets[fragment] // BOX_FRAGMENTS
            self.assets[fragment] %= BOX_FRAGMENTS
        self.assets["AdvancedBox"] += self.assets["Diamond"] // self.draw["advancedBoxCostInfo"]["oneCost"]
        self.assets["Diamond"] %= self.draw["advancedBoxCostInfo"]["oneCost"]
        for box, table in (("NormalBox", "normalBoxChance"), ("AdvancedBox", "advancedBoxBoxChance"),
                           ("AdBox", "adBoxChance")):
            entries = self.draw[table]
            for _ in range(self.assets[box]):
                pool = entries
                if box == "AdvancedBox" and self.since_ssr >= ADVANCED_PITY - 1:
                    pool = [e for e in entries if self.soldiers[e["soldierType"]]["rareType"] == "Ssr"]
                drawn = self.rng.choices(pool, weights=[e["chance"] for e in pool])[0]["soldierType"]
                count = self.rng.randint(*BOX_SOLDIER_FRAGMENTS)
                self.fragments[drawn] += count
                self.drawn += count
                if box == "AdvancedBox":
                    is_ssr = self.soldiers[drawn]["rareType"] == "Ssr"
                    self.since_ssr = 0 if is_ssr else self.since_ssr + 1
            self.assets[box] = 0

    def level_up(self):
        # The healthiest gains first: that is where a player spends.
        while True:
            ready = [n for n in self.soldiers if self.fragments[n] >= fragments_needed(self.level[n])
                     and (self.level[n] == 0 or self.assets["Coin"] >= price(self.level[n]))]
            if not ready:
                return
            name = max(ready, key=lambda n: health(self.soldiers[n], self.level[n] + 1))
            self.fragments[name] -= fragments_needed(self.level[name])
            if self.level[name] > 0:
                self.assets["Coin"] -= price(self.level[name])
            self.level[name] += 1
            self.level_ups += 1

    def team(self):
        owned = [n for n in self.soldiers if self.level[n] > 0]
        owned.sort(key=lambda n: -health(self.soldiers[n], self.level[n]))
        return owned[:4]

    def team_health(self):
        team = self.team()
        return sum(health(self.soldiers[n], self.level[n]) for n in team) / len(team)


def daily_offers(everyday, day, discount_day=None):
    """The free, bonus and direct offers of a day, each as often as its limit allows."""
    offers = []
    packs = everyday["dailyPackData"]
    discounts = everyday["dailyDiscountData"]["data"]
    discount_day = day if discount_day is None else discount_day
    for group in (packs[day % len(packs)], discounts[discount_day % len(discounts)]):
        for item in group["data"]:
            if item["costType"] in ("Free", "Ads", "Direct"):
                offers += item["rewards"] * item["purchaseLimit"]
    return offers


def shelf_offers(store, first=False):
    """The free claims and direct takes of the shop's shelves in a day, each as often as its limit allows,
    with the first take of each diamond pack counted twice. Coins bought with diamonds are left out."""
    offers = []
    for shelf, asset in (("coinInfos", "Coin"), ("adCouponInfos", "AdCoupon"), ("diamondInfos", "Diamond")):
        for item in store[shelf]:
            if asset == "Coin" and item["buyType"] != "Ad":
                continue
            takes = item["dailyCount"] + (first and asset == "Diamond" and item["buyType"] == "Direct")
            offers += [{"assetType": asset, "rewardNum": item["contentNum"]}] * takes
    return offers


def prices(store, draw):
    """What each asset is worth in diamonds, at the shop's own prices; coupons are bought nowhere."""
    coin = min(c["cost"] / c["contentNum"] for c in store["coinInfos"] if c["buyType"] == "Diamond")
    normal, advanced = draw["normalBoxCostInfo"]["oneCost"], draw["advancedBoxCostInfo"]["oneCost"]
    return {"Diamond": 1, "Coin": coin, "Energy": ENERGY_PRICE, "NormalBox": normal, "AdvancedBox": advanced,
            "NormalBoxFragment": normal / BOX_FRAGMENTS, "AdvancedBoxFragment": advanced / BOX_FRAGMENTS,
            "SoldierFragment": normal / statistics.mean(BOX_SOLDIER_FRAGMENTS), "AdCoupon": 0}


def count(rewards, asset):
    return sum(r["rewardNum"] for r in rewards if r["assetType"] == asset)


def worth(rewards, price):
    return sum(r["rewardNum"] * price[r["assetType"]] for r in rewards)


def span(values):
    low, high = min(values), max(values)
    return f"{low:.0f}" if high - low < 1 else f"{low:.0f} to {high:.0f}"


def print_days(store, draw, everyday, cards, bonus, maps, runs, wins):
    """A day's takes of the whole shop against a day of runs, map rewards and bonus tiers."""
    price = prices(store, draw)
    # Each set of daily packs with each set of discounts, as the game draws them apart.
    daily = [daily_offers(everyday, pack, discount) for pack in range(len(everyday["dailyPackData"]))
             for discount in range(len(everyday["dailyDiscountData"]["data"]))]
    day_bonuses = [bonuses(store, everyday, pack, runs) for pack in range(len(everyday["dailyPackData"]))]
    bank = PiggyBank()
    # A day like the one before it, once the bank has been taken on it.
    bank.day(day_bonuses[0])
    banked = [bank.day(b) for b in day_bonuses]

    def line(name, rewards_of_days):
        diamonds = [count(r, "Diamond") for r in rewards_of_days]
        values = [worth(r, price) for r in rewards_of_days]
        coupons = statistics.mean(count(r, "AdCoupon") for r in rewards_of_days)
        extra = f", {coupons:.0f} coupons" if coupons else ""
        print(f"  {name:48} {span(diamonds):>10} diamonds, worth {span(values):>10}{extra}")

    print("\nA day, in diamonds, and all it brings worth in diamonds at the shop's prices:")
    line("the shop's shelves", [shelf_offers(store)])
    line("the shop's shelves on the first day", [shelf_offers(store, first=True)])
    line("the daily offers (over their sets)", daily)
    line("the monthly cards", [monthly_cards(cards)])
    line(f"the piggy bank, after {span(day_bonuses)} bonuses", banked)
    line("the whole shop", [shelf_offers(store) + d + monthly_cards(cards) + b for d in daily for b in banked])
    run_days = []
    for entry in maps:
        config = entry["mapConfig"]
        waves = statistics.mean(level["enemyWave"] for level in config["configList"])
        # The coins of the runs and of their bonus, with the fragments of the wins, as the player gets them.
        coins = round(2.5 * runs * (wins * waves + (1 - wins) * (waves - 1) / 2) * config["rewardCoinNum"])
        fragments = round(runs * wins * 6.5)
        map_rewards = [r for reward in entry["mapRewards"] for r in reward["rewardInfos"]]
        run_days.append([{"assetType": "Coin", "rewardNum": coins},
                         {"assetType": "NormalBoxFragment", "rewardNum": fragments}] + map_rewards + bonus)
    line("runs, map rewards and bonus tiers (map 1 to 30)", run_days)
    line("of which the bonus tiers", [bonus])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--wins", type=float, default=0.75)
    parser.add_argument("--days", type=float, default=1)
    parser.add_argument("--trials", type=int, default=60)
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()
    soldiers = {s["type"]: s for s in load("Soldier.json")["soldierList"]}
    draw, everyday, store = load("DrawData.json"), load("EveryDayData.json"), load("StoreData.json")
    cards = load("MonthlyCardData.json")
    bonus = load("AdsRewardData.json")["rewardInfos"]
    maps = load("Map/MapData.json")["mapList"]
    team_of = tune.teams()
    results = collections.defaultdict(list)
    for trial in range(args.trials):
        rng = random.Random(trial)
        player = Player(rng, soldiers, draw)
        bank = PiggyBank()
        for item in everyday["newcomerPackData"]["data"]:
            if item["costType"] in ("Free", "Ads", "Direct"):
                for r in item["rewards"] * item["purchaseLimit"]:
                    player.receive(r["assetType"], r["rewardNum"], r.get("soldierType", ""))
        day = 0.0
        for entry in maps:
            config = entry["mapConfig"]
            levels = config["configList"]
            runs = round(args.runs * args.days)
            for run in range(runs):
                level = levels[min(run * len(levels) // runs, len(levels) - 1)]
                won = rng.random() < args.wins
                waves = level["enemyWave"] if won else rng.randint(0, level["enemyWave"] - 1)
                # The coins, and the bonus after the run: half as much again, and box fragments on a win.
                player.receive("Coin", round(2.5 * max(waves, 1 if won else 0) * config["rewardCoinNum"]))
                if won:
                    player.receive("NormalBoxFragment", rng.randint(5, 8))
            for reward in entry["mapRewards"]:
                for r in reward["rewardInfos"]:
                    player.receive(r["assetType"], r["rewardNum"], r.get("soldierType", ""))
            while day < (maps.index(entry) + 1) * args.days:
                banked = bank.day(bonuses(store, everyday, int(day), args.runs))
                for r in (daily_offers(everyday, int(day)) + shelf_offers(store, day == 0) + monthly_cards(cards)
                          + banked + bonus):
                    player.receive(r["assetType"], r["rewardNum"], r.get("soldierType", ""))
                day += 1
            player.open_boxes()
            player.level_up()
            results[entry["mapItem"]].append(
                (player.team_health(), [(n, player.level[n]) for n in player.team()], player.assets["Coin"],
                 player.drawn, player.level_ups))
    print(f"{'map':6} {'team hp':>7} {'table hp':>8}  {'median team (rarity+level)':42} {'coins left':>10}"
          f" {'fragments':>9} {'level-ups':>9}")
    for entry in maps:
        name = entry["mapItem"]
        runs = sorted(results[name], key=lambda r: r[0])
        middle = runs[len(runs) // 2]
        team = " ".join(f"{n}:{soldiers[n]['rareType']}{lvl}" for n, lvl in middle[1])
        table = tune.team_health(team_of[name])
        coins = statistics.median(r[2] for r in runs)
        drawn = statistics.median(r[3] for r in runs)
        ups = statistics.median(r[4] for r in runs)
        print(f"{name:6} {middle[0]:7.0f} {table:8.0f}  {team:42} {coins:10.0f} {drawn:9.0f} {ups:9.0f}")
        team_of[name] = ",".join(f"{n}:{lvl}" for n, lvl in middle[1])
    print_days(store, draw, everyday, cards, bonus, maps, args.runs, args.wins)
    if args.write:
        with open(tune.TEAMS, "w") as file:
            file.write("# The team that a steady player has by the end of each map, as Name:level: the median of\n")
            file.write(f"# tools/balance/economy.py --runs {args.runs} --days {args.days:g} --trials {args.trials}.\n")
            for name, team in team_of.items():
                file.write(f"{name} {team}\n")


if __name__ == "__main__":
    main()
