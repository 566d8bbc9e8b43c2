#!/usr/bin/env python3
"""Writes the six balancing tables and the world table into the data bundles beside this folder. Run by hand:

    python3 assets/balancing/generate_tables.py

The pace these curves are tuned for, as the headless runner's scripted player meets it with daily play
(half an hour of play a day, the game closed for the rest of the day):

    build/release/quenchola-headless --data-dir DIR --autoplay --seed 1 --plays 30 --play-seconds 1800 --away-seconds 84600

- the first land's first prestige after 20 to 60 minutes of play, on the first day;
- the second land by day 3, the third by day 8, the fourth by day 16 and the fifth by day 30, each land
  taking longer than the one before (tuned run, seed 1, the scripted player following the tutorial and
  taking the income boost it teaches, by taps only: prestige after 22 minutes; lands on days 2, 6, 11, 20;
  seven prestiges in the month).
The CI test of the pace plays the first three days and checks the first prestige, the second land and
that a land's tutorial runs to its end.
A land caps where its single elevator and factory reach level 200; past that only prestige (factors
1, 2, 3, 5, ...) and the next land raise the income, so the land and prestige prices set the days.

Curves (level L from 1 to 200, row 0 repeats level 1 with no cost; boosts at 10, 25, 50, 75, ... 200):
- Target performance P(L) = P1 * g^(L-1) * 2^(boosts reached), P1 farm 1, pump 2, factory 8, transport 4
  per second, g = 1.08: a steady 8 % per level and a doubling at each boost level.
- The work values are set from P and the performance is then recomputed from them with the game's
  formulas, so table and live performance agree: farm volume * workers / (harvest + walking time),
  workers 1 + (L-1)//25; pump volume / cycle time; factory batch / (mixing + filling time); transport
  capacity / (2 * capacity / loading speed + 2 * t) for one operating floor, loading 10 s per cabin.
- Times shrink 0.3 % a level down to a floor (farm 2 s + 3 s to 1 s + 1.5 s; pump 4 s to 2 s;
  factory 2 s + 3 s to 1 s + 1.5 s; transport 2 s to 0.5 s per floor step).
- Upgrade cost of level L: C1 * 1.12^(L-2) (C1 farm 10, pump 15, factory 20, transport 12); the
  cumulated cost sums them from level 2.
- Every big number below 1000 is a whole number (the game rounds them so anyway).
- World table: each land's base factor and price (LANDS), its prestige factors, and the price of its
  second prestige level growing by the land's factor per level after it (FIRST_PRESTIGE, PRESTIGE_GROWTH).
- Depth tables: performance factor 3^n and cost factor 4^n for floor or cave n; build price
  100 * 9^(n-1) (floor and cave 0 free), bottle caps 0 for n < 2 else 10 * n; a barrier of 30 * n/5
  minutes on every fifth entity from 5 on.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
MAX_LEVEL = 200
BOOSTS = [10, 25] + list(range(50, MAX_LEVEL + 1, 25))
GROWTH = 1.08
COST_GROWTH = 1.12


# The lands of the drink world: chain theme, name, base factor (scales every performance) and price.
LANDS = [
    ("GlimberryQuenchola", "Glimberry", 1, 0),
    ("RaspberryQuenchola", "Raspberry", 12, 2e6),
    ("CherryQuenchola", "Cherry", 150, 1e15),
    ("OrangeQuenchola", "Orange", 2000, 3e16),
    ("DragonfruitQuenchola", "Dragonfruit", 30000, 1e18),
]
PRESTIGE_FACTORS = [1, 2, 3, 5, 8, 13, 21, 34]
# The price of a land's second prestige level, and the growth from one level to the next.
FIRST_PRESTIGE = [5e4, 1e14, 2e16, 5e16, 1e20]
PRESTIGE_GROWTH = [100, 5, 5, 5, 5]
WORLD_HEADER = ("worldTheme;worldName;worldIndex;worldType;pcTheme;pcName;pcIndex;pcType;buildCosts;baseFactor;"
                + ";".join("prestigeFactor%d" % i for i in range(1, 9)) + ";prestigePrices")


def price_of_prestige(land, level):
    return FIRST_PRESTIGE[land] * PRESTIGE_GROWTH[land] ** (level - 2)


def whole_if_small(x):
    return float(round(x)) if x < 1000 else x


def big(x):
    """Two fields: mantissa and unit index (powers of 1000)."""
    x = whole_if_small(x)
    if x == 0:
        return "0;0"
    u = int(math.floor(math.log10(x) / 3))
    m = x / 1000 ** u
    if m >= 999.9995:
        m, u = m / 1000, u + 1
    text = "%d" % round(m) if u == 0 else ("%.6f" % m).rstrip("0").rstrip(".")
    return "%s;%d" % (text, u)


def dec(x):
    return ("%.3f" % x).rstrip("0").rstrip(".")


def boosts_reached(level):
    return sum(1 for b in BOOSTS if b <= level)


def next_boost(level):
    for b in BOOSTS:
        if b > level:
            return b
    return MAX_LEVEL + 1


def target(p1, level):
    level = max(level, 1)
    return p1 * GROWTH ** (level - 1) * 2 ** boosts_reached(level)


def shrink(start, floor, level):
    return max(floor, start * 0.997 ** (max(level, 1) - 1))


def costs(c1):
    cost = [0.0, 0.0] + [whole_if_small(c1 * COST_GROWTH ** (L - 2)) for L in range(2, MAX_LEVEL + 1)]
    cumulated, total = [], 0.0
    for c in cost:
        total += c
        cumulated.append(total)
    return cost, cumulated


def shared(level, perf, cost, cumulated):
    caps = 5 * BOOSTS.index(level) + 5 if level in BOOSTS else 0
    chips = 1 if level in BOOSTS else 0
    return [str(level), big(perf), big(cost[level]), big(cumulated[level]), str(caps), str(chips),
            str(next_boost(level))]


def level_table(header, c1, row):
    cost, cumulated = costs(c1)
    lines = [header]
    for level in range(0, MAX_LEVEL + 1):
        perf, extra = row(level)
        lines.append(";".join(shared(level, perf, cost, cumulated) + extra))
    return "\n".join(lines) + "\n"


def farm_row(level):
    workers = 1 + (max(level, 1) - 1) // 25
    harvest, walking = dec(shrink(2.0, 1.0, level)), dec(shrink(3.0, 1.5, level))
    volume = whole_if_small(target(1, level) * (float(harvest) + float(walking)) / workers)
    perf = volume * workers / (float(harvest) + float(walking))
    return perf, [str(workers), harvest, walking, big(volume)]


def pump_row(level):
    cycle = dec(shrink(4.0, 2.0, level))
    volume = whole_if_small(target(2, level) * float(cycle))
    return volume / float(cycle), [cycle, big(volume)]


def factory_row(level):
    mixing, filling = dec(shrink(2.0, 1.0, level)), dec(shrink(3.0, 1.5, level))
    batch = whole_if_small(target(8, level) * (float(mixing) + float(filling)))
    # Price and ratio are read but not used by the game.
    return batch / (float(mixing) + float(filling)), [big(1), big(1), mixing, filling, big(batch)]


def transport_row(level):
    step = dec(shrink(2.0, 0.5, level))
    speed = whole_if_small(target(4, level) * (20 + 2 * float(step)) / 10)
    capacity = speed * 10
    return capacity / (2 * capacity / speed + 2 * float(step)), [step, big(capacity), big(speed)]


def depth_table(header, count, decimal_caps):
    lines = [header]
    for n in range(count):
        price = 0 if n == 0 else 100 * 9 ** (n - 1)
        caps = 0 if n < 2 else 10 * n
        barrier = n >= 5 and n % 5 == 0
        minutes = 30 * n // 5 if barrier else 0
        barrier_caps = 50 * n if barrier else 0
        barrier_cash = price / 2 if barrier else 0
        reduction = 20 * n if barrier else 0
        lines.append(";".join([str(n), big(4 ** n), big(3 ** n), big(price), str(caps), "0", str(minutes),
                               (dec(barrier_caps) if decimal_caps else str(barrier_caps)), big(barrier_cash),
                               str(reduction)]))
    return "\n".join(lines) + "\n"


def unit_text(x):
    """A price as the world table writes it: up to 3 significant digits and a unit (k, m, B, T, aa, ab...)."""
    if x == 0:
        return "0"
    power = int(math.floor(math.log10(x) / 3 + 1e-9))
    m = x / 1000 ** power
    if round(m, 2) >= 1000:
        m, power = m / 1000, power + 1
    digits = ("%.2f" % m).rstrip("0").rstrip(".")
    if power < 5:
        return digits + ["", "k", "m", "B", "T"][power]
    return digits + chr(ord("a") + (power - 5) // 26) + chr(ord("a") + (power - 5) % 26)


def world_table():
    lines = [WORLD_HEADER]
    for index, (theme, name, base, price) in enumerate(LANDS):
        prestige = [0.0] + [price_of_prestige(index, level) for level in range(2, len(PRESTIGE_FACTORS) + 1)]
        fields = ["Quenchola", "Quenchola", "1", "StandardWorld", theme, name, str(index + 1), "Standard",
                  unit_text(price), dec(base)] + [dec(f) for f in PRESTIGE_FACTORS] + [unit_text(p) for p in prestige]
        lines.append(";".join(fields))
    return "\n".join(lines) + "\n"


def write(bundle, asset, text):
    os.makedirs(os.path.join(ASSETS, bundle), exist_ok=True)
    with open(os.path.join(ASSETS, bundle, asset), "w", newline="\n") as out:
        out.write(text)


SHARED = "level;performance;unit;cost;unit;cumulatedCost;unit;bottleCaps;chips;nextBoostAtLevel"
DEPTH = ("number;costFactor;unit;performanceFactor;unit;price;unit;bottleCapsPrice;unused;barrierMinutes;"
         "barrierBottleCaps;barrierCash;unit;barrierTimeReductionBottleCaps")

write("worldinputdata", "worlds", world_table())
write("farminputdata", "farm", level_table(SHARED + ";farmers;harvestTime;walkingTime;harvestVolume;unit", 10, farm_row))
write("farminputdata", "farm_number", depth_table(DEPTH, 30, True))
write("pumpinputdata", "pump", level_table(SHARED + ";cycleTime;pumpVolume;unit", 15, pump_row))
write("pumpinputdata", "cave_number", depth_table(DEPTH, 10, False))
write("productioninputdata", "production",
      level_table(SHARED + ";price;unit;ratio;unit;mixingTime;fillingTime;batchSize;unit", 20, factory_row))
write("elevatorinputdata", "transport",
      level_table(SHARED + ";timePerStep;loadCapacity;unit;loadingSpeed;unit", 12, transport_row))
