#!/usr/bin/env python3
"""Sums up the runs of tools/balance.sh into a Markdown report with charts.

Each run folder (MODE-SHIP-SEED, MODE being career or an endless difficulty) holds the run's
per-second samples (samples.tsv, written by --sample) and its final state (state.json, --dump-state).
"""
import argparse
import json
import math
import os
import statistics
import subprocess
import sys

DIFFICULTIES = ["Extreme", "Hard", "Medium", "Easy"]
SHIPS = ["fresh", "upgraded"]
SHIP_TEXT = {"fresh": "fresh ship", "upgraded": "fully upgraded ship"}
COLOURS = {"fresh": "#4fc3f7", "upgraded": "#ffb74d"}
MODE_COLOURS = {"career": "#e0e0e0", "Extreme": "#ef5350", "Hard": "#ffb74d", "Medium": "#9ccc65",
                "Easy": "#4fc3f7"}
# What the shop asks: the upgrade steps of one track, one track to level 5, both tracks of a cursor,
# and the cursors 2 to 10.
PRICES = [(250, "first upgrade step"), (1000, "cursor 2 / a fourth upgrade step"),
          (2500, "one track to level 5"), (5000, "cursor 3 / both tracks of a cursor to level 5"),
          (10000, "cursor 4"), (20000, "cursor 5"), (50000, "cursor 6"), (100000, "cursor 7"),
          (200000, "cursor 8"), (500000, "cursor 9"), (1000000, "cursor 10")]


def load_samples(path):
    rows = []
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        for line in f:
            v = dict(zip(header, line.rstrip("\n").split("\t")))
            rows.append({"t": float(v["time"]), "scene": v["scene"], "round": int(v["round"]),
                         "alive": v["alive"] == "1", "enemies": int(v["enemies"]), "money": float(v["money"]),
                         "level": float(v["level"]), "kills": float(v["kills"]), "games": int(v["games"])})
    return rows


def rounds_of(rows):
    """Each round (a ship of a round scene) in order: its start, the first loss of its ship (None if
    the run ended first) and its samples while the ship flew."""
    rounds, by_id = [], {}
    for r in rows:
        if r["round"] == 0:
            continue
        rd = by_id.get(r["round"])
        if rd is None:
            rd = by_id[r["round"]] = {"start": r["t"], "end": None, "alive": []}
            rounds.append(rd)
        if rd["end"] is None:
            if r["alive"]:
                rd["alive"].append(r)
            else:
                rd["end"] = r["t"]
    return rounds


def at_minutes(rows, minutes, key):
    """The value of `key` at each whole minute: the last sample at or before it."""
    out, i, last = [], 0, rows[0][key] if rows else 0
    for m in range(minutes + 1):
        while i < len(rows) and rows[i]["t"] <= m * 60 + 1e-6:
            last = rows[i][key]
            i += 1
        out.append(last)
    return out


def quantile(values, q):
    if not values:
        return float("nan")
    s = sorted(values)
    k = (len(s) - 1) * q
    lo, hi = math.floor(k), math.ceil(k)
    return s[lo] + (s[hi] - s[lo]) * (k - lo)


def nice(x):
    """1, 2 or 5 times a power of ten, at least x."""
    if x <= 1:
        return 1
    mag = 10 ** math.floor(math.log10(x))
    for k in (1, 2, 5, 10):
        if x <= k * mag:
            return k * mag
    return 10 * mag


def fmt(v, digits=1):
    if v is None or (isinstance(v, float) and math.isnan(v)):
        return "–"
    return f"{v:,.{digits}f}" if digits else f"{v:,.0f}"


class Report:
    def __init__(self, args):
        self.args = args
        self.charts = []

    def chart(self, name, lines):
        data = os.path.join(self.args.out, name + ".txt")
        with open(data, "w") as f:
            f.write("\n".join(lines) + "\n")
        png = os.path.join(self.args.out, name + ".png")
        subprocess.run([self.args.chart, data, png], check=True)
        os.remove(data)
        self.charts.append(png)
        return name + ".png"


def main():
    p = argparse.ArgumentParser()
    for a in ("--runs", "--out", "--chart", "--cpu", "--wall"):
        p.add_argument(a, required=True)
    for a in ("--seeds", "--career-minutes", "--endless-minutes", "--count"):
        p.add_argument(a, type=int, required=True)
    args = p.parse_args()
    rep = Report(args)
    seeds = range(1, args.seeds + 1)

    runs = {}
    for mode in ["career"] + DIFFICULTIES:
        for ship in SHIPS:
            for seed in seeds:
                d = os.path.join(args.runs, f"{mode}-{ship}-{seed}")
                rows = load_samples(os.path.join(d, "samples.tsv"))
                with open(os.path.join(d, "state.json")) as f:
                    state = json.load(f)
                runs[(mode, ship, seed)] = {"rows": rows, "rounds": rounds_of(rows), "state": state}

    md = ["# Balance report", ""]
    md.append(f"The built-in player (`--autoplay`, headless, adverts as shipped) over {args.seeds} seeds: "
              f"{args.career_minutes} minutes of career from a new save, and {args.endless_minutes} minutes of "
              "endless rounds on each difficulty (it starts a new round as soon as one is lost), each with a "
              "fresh ship (cursor 1 at level 1) and a fully upgraded one (cursor 1 with fire rate and health at "
              f"level 5). {args.count} runs took {args.wall} s of wall time; their CPU time (user, system) "
              f"was {args.cpu}.")
    md.append("")
    md.append("Made by `tools/balance.sh` from the game's own per-second samples (`--sample`) and final "
              "state dumps (`--dump-state`).")
    md.append("")

    # ---- survival per endless difficulty ---------------------------------------------------------
    md += ["## Survival time in endless rounds", "",
           "From the round's start to the loss of the ship, in seconds; a round still going when its run "
           "ended is counted apart and left out of the figures.", "",
           "| difficulty | ship | rounds | still going | median s | 10 % s | 90 % s | longest s | "
           "best score (state dump) |", "|---|---|---|---|---|---|---|---|---|"]
    pictures = []
    for mode in DIFFICULTIES:
        lengths, cut, best = {}, {}, {}
        for ship in SHIPS:
            lengths[ship], cut[ship], best[ship] = [], 0, 0
            for seed in seeds:
                r = runs[(mode, ship, seed)]
                for rd in r["rounds"]:
                    if rd["end"] is None:
                        cut[ship] += 1
                    else:
                        lengths[ship].append(rd["end"] - rd["start"])
                best[ship] = max(best[ship], r["state"]["statics"]["ScoresScript"]["highScoreFloat"])
            v = lengths[ship]
            md.append(f"| {mode.lower()} | {SHIP_TEXT[ship]} | {len(v)} | {cut[ship]} | "
                      f"{fmt(statistics.median(v) if v else None)} | {fmt(quantile(v, 0.1))} | "
                      f"{fmt(quantile(v, 0.9))} | {fmt(max(v) if v else None)} | {fmt(best[ship], 0)} |")
        every = lengths["fresh"] + lengths["upgraded"]
        # About twenty bins up to the 99th percentile of both ships; the last one takes the rest.
        reach = quantile(every, 0.99) if every else 1
        width = nice(reach / 20)
        bins = max(1, min(24, math.ceil(reach / width)))
        lines = [f"title Survival time, {mode.lower()} (rounds of {args.seeds} seeds x {args.endless_minutes} min)",
                 "xlabel seconds from the round's start to the loss of the ship", "ylabel rounds", "kind bars"]
        for ship in SHIPS:
            counts = [0] * (bins + 1)
            for x in lengths[ship]:
                counts[min(bins, int(x // width))] += 1
            lines.append(f"series {COLOURS[ship]} {SHIP_TEXT[ship]} ({len(lengths[ship])} rounds)")
            for b in range(bins + 1):
                label = f"{b * width:g}-{(b + 1) * width:g}" if b < bins else f"{bins * width:g}+"
                lines.append(f"{label} {counts[b]}")
        pictures.append(rep.chart(f"survival-{mode.lower()}", lines))
    md.append("")
    for pic in pictures:
        md.append(f"![survival]({pic})")
        md.append("")

    # ---- career levels over time ----------------------------------------------------------------
    minutes = args.career_minutes
    md += ["## Levels reached in the career", "",
           f"The level number at each minute of play from a new save (median over the seeds, the band from the "
           "lowest to the highest seed); the table's last columns come from the state dump at the end.", ""]
    lines = [f"title Career level over {minutes} minutes ({args.seeds} seeds)", "xlabel minutes of play",
             "ylabel level (median, band: lowest to highest seed)", "kind lines"]
    table = ["| ship | level at 5 min | 10 min | 20 min | end (dump) | lowest–highest at the end | "
             "rounds played | lost |", "|---|---|---|---|---|---|---|---|"]
    for ship in SHIPS:
        per_seed = [at_minutes(runs[("career", ship, s)]["rows"], minutes, "level") for s in seeds]
        lines.append(f"series {COLOURS[ship]} {SHIP_TEXT[ship]}")
        for m in range(minutes + 1):
            col = [ps[m] for ps in per_seed]
            lines.append(f"{m} {statistics.median(col):g} {min(col):g} {max(col):g}")
        ends = [runs[("career", ship, s)]["state"]["statics"]["LevelsScript"]["currentLevelFloat"] for s in seeds]
        played = [runs[("career", ship, s)]["state"]["statics"]["StatsPanel"]["gamesPlayed"] for s in seeds]
        lost = [runs[("career", ship, s)]["state"]["statics"]["StatsPanel"]["totalLostsInt"] for s in seeds]
        pick = lambda m: fmt(statistics.median([ps[min(m, minutes)] for ps in per_seed]), 0)
        table.append(f"| {SHIP_TEXT[ship]} | {pick(5)} | {pick(10)} | {pick(20)} | "
                     f"{fmt(statistics.median(ends), 0)} | {min(ends):g}–{max(ends):g} | "
                     f"{fmt(statistics.median(played), 0)} | {fmt(statistics.median(lost), 0)} |")
    md += table + ["", f"![career levels]({rep.chart('career-levels', lines)})", ""]

    # ---- money against the shop's prices --------------------------------------------------------
    md += ["## Money earned against the shop's prices", "",
           "The built-in player never spends, so its money is what the career has paid so far (kills and "
           "level wins). The dashed lines are the shop's prices within reach of the chart.", ""]
    fresh = [at_minutes(runs[("career", "fresh", s)]["rows"], minutes, "money") for s in seeds]
    median_money = [statistics.median([ps[m] for ps in fresh]) for m in range(minutes + 1)]
    lines = [f"title Money in the career over {minutes} minutes ({args.seeds} seeds)", "xlabel minutes of play",
             "ylabel money (median, band: lowest to highest seed)", "kind lines"]
    top = 0
    for ship in SHIPS:
        per_seed = fresh if ship == "fresh" else [
            at_minutes(runs[("career", ship, s)]["rows"], minutes, "money") for s in seeds]
        lines.append(f"series {COLOURS[ship]} {SHIP_TEXT[ship]}")
        for m in range(minutes + 1):
            col = [ps[m] for ps in per_seed]
            top = max(top, max(col))
            lines.append(f"{m} {statistics.median(col):g} {min(col):g} {max(col):g}")
    for price, text in PRICES:
        if price <= top * 1.3:
            lines.append(f"hline {price} {price:,} {text}")
    md.append(f"![money]({rep.chart('money', lines)})")
    md.append("")
    # The rate of the last ten minutes (or the whole run, when shorter) for what is out of reach.
    span = min(10, minutes)
    rate = (median_money[-1] - median_money[-1 - span]) / span if span else 0
    md += ["| price | buys | first reached (median fresh career) |", "|---|---|---|"]
    for price, text in PRICES:
        reached = next((m for m, v in enumerate(median_money) if v >= price), None)
        if reached is not None:
            when = f"minute {reached}"
        elif rate > 0:
            when = f"not in {minutes} min; about {(price - median_money[-1]) / rate / 60 + minutes / 60:,.1f} h " \
                   f"of play at the last {span} minutes' rate ({rate:,.0f} a minute)"
        else:
            when = f"not in {minutes} min"
        md.append(f"| {price:,} | {text} | {when} |")
    md.append("")

    # ---- enemies alive ---------------------------------------------------------------------------
    md += ["## Enemies alive per second of play", "",
           "Every live enemy of the round (those still coming in from the edges included), sampled each "
           "second while the ship flies (fresh ship). The first chart is the share of those seconds with so "
           "many enemies alive; the second follows a round from its start, as the mean over the rounds still "
           "going over each 10 seconds from the time shown, while at least five rounds are.", "",
           "| mode | seconds sampled | mean | 90 % | most |", "|---|---|---|---|---|"]
    groups = [("0", 0, 0), ("1", 1, 1), ("2", 2, 2), ("3", 3, 3), ("4", 4, 4), ("5-6", 5, 6), ("7-9", 7, 9),
              ("10-14", 10, 14), ("15+", 15, 10 ** 9)]
    shares = ["title Enemies alive in the arena, per second of play (fresh ship)",
              "xlabel enemies alive at once", "ylabel share of the seconds of play (%)", "kind bars"]
    over_time = ["title Enemies alive in the arena, by time into the round (fresh ship)",
                 "xlabel seconds since the round's start", "ylabel enemies alive (mean over rounds)", "kind lines"]
    for mode in ["career"] + DIFFICULTIES:
        buckets, every = {}, []
        for seed in seeds:
            for rd in runs[(mode, "fresh", seed)]["rounds"]:
                seen = set()
                for r in rd["alive"]:
                    s = int(r["t"] - rd["start"])
                    if s in seen:
                        continue
                    seen.add(s)
                    buckets.setdefault(s // 10 * 10, {}).setdefault(id(rd), []).append(r["enemies"])
                    every.append(r["enemies"])
        md.append(f"| {mode.lower()} | {len(every)} | {fmt(statistics.mean(every) if every else None)} | "
                  f"{fmt(quantile(every, 0.9))} | {max(every) if every else '–'} |")
        name = "career" if mode == "career" else f"endless {mode.lower()}"
        shares.append(f"series {MODE_COLOURS[mode]} {name}")
        for label, lo, hi in groups:
            n = sum(1 for e in every if lo <= e <= hi)
            shares.append(f"{label} {100.0 * n / len(every) if every else 0:.2f}")
        over_time.append(f"series {MODE_COLOURS[mode]} {name}")
        for s in sorted(buckets):
            per_round = buckets[s]
            if len(per_round) >= 5:
                means = [statistics.mean(v) for v in per_round.values()]
                over_time.append(f"{s} {statistics.mean(means):.3f}")
    md += ["", f"![enemies]({rep.chart('enemies', shares)})", "",
           f"![enemies over time]({rep.chart('enemies-over-time', over_time)})", ""]

    with open(os.path.join(args.out, "README.md"), "w") as f:
        f.write("\n".join(md))
    return 0


if __name__ == "__main__":
    sys.exit(main())
