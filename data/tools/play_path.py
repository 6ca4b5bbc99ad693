#!/usr/bin/env python3
"""Plays the campaign as a player walks it, through wuxia-sim, and prints one table per battle.

The path: before each battle the hero has pressed cultivation up to the highest level that the stages
cleared so far allow (presses are free); the two open slots hold the two best items the game has
handed out by then (the stage rewards won before, and the first draw, bought with the first day's
sign-in coins); the 罗汉金珠 rewards set skill 9. Each stage is played row by row (first, second,
later win), each won before the next. Every cell is played over N seeds with the kite bot and the
greedy choice, once more without the items, and once with random choices for the skill shares.
The first draw is 1 star of item k for the k-th eighth of the seeds, so that every draw is met.
Last, the endless battle at 第9重 with the campaign's four best items in the four slots.

    python3 data/tools/play_path.py [--seeds 100] [--jobs 6] [--sim build/wuxia-sim] [--data DIR]
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STAGES = ["华山派", "昆仑派", "少林派", "光明顶"]
ROWS = ["first", "second", "later"]
DRAW_ITEMS = 8  # the ordinary draw's items 0-7
SLOTS_OPEN = 2
SLOTS = 4
ATTACK_SKILLS = [str(k) for k in range(10)]


def read_table(data, name):
    """Row-major cells after the two header lines."""
    with open(os.path.join(data, name), encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    return [line.split(",") for line in lines[2:]]


class Tables:
    def __init__(self, data):
        self.gk = read_table(data, "gk.csv")
        self.level = read_table(data, "level.csv")
        self.equip = read_table(data, "equip.csv")

    def level_cap(self, cleared):
        """The level (as shown, from 1) that free presses reach with stages 0..cleared-1 won."""
        needs = {"需通关" + name: k for k, name in enumerate(STAGES)}
        for row, cells in enumerate(self.level):
            need = cells[8]
            if row == len(self.level) - 1 or (need in needs and needs[need] >= cleared):
                return row + 1
        return len(self.level)

    def worth(self, item, stars):
        """How much an item adds, as a player reads its values (DataTablesTest weighs them alike)."""
        life, inner, attack, agility, aptitude = (int(v) for v in self.equip[item * 4 + stars - 1][2:7])
        return attack + life / 8 + 3 * inner + agility / 2 + aptitude

    def rewards_before(self, stage, row):
        """Items and the skill-9 level won in the cells played before (stage, row)."""
        items, skill9 = [], None
        for s in range(4):
            for r in range(3):
                if (s, r) >= (stage, row):
                    return items, skill9
                kind, index, level = self.gk[3 * s + r][5].split("|")
                if kind == "eq":
                    items.append((int(index), int(level)))
                elif kind == "sk":
                    skill9 = int(level)
        return items, skill9

    def best(self, items, count):
        return sorted(items, key=lambda it: -self.worth(*it))[:count]


def run_sim(sim, args):
    out = subprocess.run([sim] + args, check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines() if line and '"summary"' not in line]


def seed_chunks(first, seeds):
    """(first seed, runs, draw item): the seeds split into eighths."""
    chunks = []
    for k in range(DRAW_ITEMS):
        lo = first + seeds * k // DRAW_ITEMS
        hi = first + seeds * (k + 1) // DRAW_ITEMS
        if hi > lo:
            chunks.append((lo, hi - lo, k))
    return chunks


def cell_jobs(tables, stage, row, first, seeds, common):
    level = tables.level_cap(stage + (1 if row > 0 else 0))
    won, skill9 = tables.rewards_before(stage, row)
    base = common + ["--fight", str(stage), "--stars", str(row), "--level", str(level), "--bot", "kite"]
    if skill9 is not None:
        base += ["--skill9", str(skill9)]
    jobs = []
    for lo, runs, draw in seed_chunks(first, seeds):
        loadout = tables.best(won + [(draw, 1)], SLOTS_OPEN)
        items = ["--loadout", ",".join(f"{i}:{s}" for i, s in loadout)]
        seeds_args = ["--seed", str(lo), "--runs", str(runs)]
        jobs.append(("path", base + items + seeds_args + ["--choice", "greedy"]))
        jobs.append(("bare", base + seeds_args + ["--choice", "greedy"]))
        jobs.append(("random", base + items + seeds_args + ["--choice", "random"]))
    return level, jobs


def endless_jobs(tables, first, seeds, common):
    won, skill9 = tables.rewards_before(4, 0)
    loadout = tables.best(won, SLOTS)
    args = common + ["--fight", "100", "--level", str(len(tables.level)), "--bot", "kite", "--choice", "greedy",
                     "--loadout", ",".join(f"{i}:{s}" for i, s in loadout)]
    if skill9 is not None:
        args += ["--skill9", str(skill9)]
    jobs = []
    for lo, runs, _ in seed_chunks(first, seeds):
        jobs.append(("endless", args + ["--seed", str(lo), "--runs", str(runs)]))
    return loadout, jobs


def median(values):
    return statistics.median(values) if values else float("nan")


def life_left(r):
    return 100.0 * r["hero"]["life"] / r["hero"]["life_max"]


def shares(runs):
    """Mean share of a run's damage by attack skill, over the runs that own it; the invincible share."""
    owned, total_share = {}, {}
    invincible = []
    for r in runs:
        dealt = {k: r["damage"][k] for k in ATTACK_SKILLS}
        total = sum(dealt.values()) + r["damage"]["bomb"]
        learned = {str(s["index"]) for s in r["skills"]}
        if "8" in learned and r["seconds"] > 0:
            invincible.append(r["invincible_seconds"] / r["seconds"])
        for k in ATTACK_SKILLS:
            if k in learned and k != "8" and total > 0:
                owned[k] = owned.get(k, 0) + 1
                total_share[k] = total_share.get(k, 0.0) + dealt[k] / total
    means = {k: total_share[k] / owned[k] for k in owned}
    return means, (statistics.mean(invincible) if invincible else float("nan"))


def lost_per_minute(runs, minutes):
    """Mean life lost in each minute, over the runs still fighting in it."""
    out = []
    for m in range(minutes):
        values = [r["per_minute"][m]["life_lost"] for r in runs if len(r["per_minute"]) > m]
        out.append(statistics.mean(values) if values else 0.0)
    return out


def describe(stage, row, level, cell, minutes):
    path = cell["path"]
    bare, rand = cell.get("bare", path), cell.get("random", path)
    wins = [r for r in path if r["result"] == "win"]
    losses = [r for r in path if r["result"] != "win"]
    deaths = [r["seconds"] / 60 for r in losses]
    early = sum(1 for d in deaths if d < minutes * 2 / 3)
    boss = [r["boss_died_at"] - r["boss_born_at"] for r in path if r["boss_died_at"] is not None]
    means, invincible = shares(rand)
    lost = lost_per_minute(path, minutes)
    return {
        "cell": f"{stage} {STAGES[stage]} {ROWS[row]}",
        "level": level,
        "win": 100.0 * len(wins) / len(path),
        "bare": 100.0 * sum(1 for r in bare if r["result"] == "win") / len(bare),
        "life": median([life_left(r) for r in wins]),
        "death": median(deaths),
        "early": f"{early}/{len(losses)}",
        "lost": lost,
        "boss": median(boss),
        "coins": median([r["coins"] for r in path]),
        "shares": means,
        "invincible": 100.0 * invincible,
    }


def print_table(rows, endless, loadout, seeds, random_runs):
    print(f"Path over {seeds} seeds a cell (kite bot; greedy choices, skill shares from random choices)\n")
    print("| battle | 重 | win % | win % no items | life left | minute of death (losses before the last third) "
          "| life lost per minute | boss lives | coins | skill shares % (0-7, 9) | invincible % |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for d in rows:
        sh = " ".join(f"{k}:{100 * v:.0f}" for k, v in sorted(d["shares"].items(), key=lambda kv: int(kv[0])))
        lost = " ".join(f"{v:.0f}" for v in d["lost"])
        print(f"| {d['cell']} | {d['level']} | {d['win']:.0f} | {d['bare']:.0f} | {d['life']:.0f} % "
              f"| {d['death']:.1f} ({d['early']}) | {lost} | {d['boss']:.0f} s | {d['coins']:.0f} | {sh} "
              f"| {d['invincible']:.0f} |")
    means, invincible = shares(random_runs)
    print(f"\nAll battles, random choices: skill shares % "
          + " ".join(f"{k}:{100 * v:.0f}" for k, v in sorted(means.items(), key=lambda kv: int(kv[0])))
          + f", invincible {100 * invincible:.0f} %")
    seconds = [r["seconds"] for r in endless]
    if len(seconds) < 2:
        return
    print(f"\nEndless (fight 100) at 第9重 with {', '.join(f'{i}:{s}' for i, s in loadout)}: median "
          f"{median(seconds) / 60:.1f} min (quartiles {statistics.quantiles(seconds, n=4)[0] / 60:.1f}-"
          f"{statistics.quantiles(seconds, n=4)[2] / 60:.1f}), coins {median([r['coins'] for r in endless]):.0f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "wuxia-sim"))
    parser.add_argument("--data", default=os.path.join(ROOT, "data"))
    parser.add_argument("--stages", default="0,1,2,3", help="stages to play, e.g. 0,1")
    parser.add_argument("--no-endless", action="store_true")
    parser.add_argument("--raw", help="write every run's JSON line here")
    parser.add_argument("--passes", default="path,bare,random", help="which passes to play, for a trial")
    parser.add_argument("--rows", default="0,1,2", help="rows to play, e.g. 0")
    args = parser.parse_args()

    tables = Tables(args.data)
    common = ["--data", args.data]
    work, levels = [], {}
    for stage in (int(s) for s in args.stages.split(",")):
        for row in (int(r) for r in args.rows.split(",")):
            level, jobs = cell_jobs(tables, stage, row, args.first_seed, args.seeds, common)
            levels[(stage, row)] = level
            work += [((stage, row), kind, job) for kind, job in jobs if kind in args.passes.split(",")]
    loadout = []
    if not args.no_endless:
        loadout, jobs = endless_jobs(tables, args.first_seed, args.seeds, common)
        work += [("endless", kind, job) for kind, job in jobs]

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run_sim, args.sim, job): (key, kind) for key, kind, job in work}
        for future in concurrent.futures.as_completed(futures):
            key, kind = futures[future]
            results.setdefault(key, {}).setdefault(kind, []).extend(future.result())
    if args.raw:
        with open(args.raw, "w") as f:
            for key, kinds in results.items():
                for kind, runs in kinds.items():
                    for r in runs:
                        f.write(json.dumps({"cell": str(key), "kind": kind, "run": r}) + "\n")

    rows = []
    for (stage, row), level in levels.items():
        minutes = int(tables.gk[3 * stage + row][2])
        rows.append(describe(stage, row, level, results[(stage, row)], minutes))
    random_runs = [r for key in levels for r in results[key].get("random", [])]
    print_table(rows, results.get("endless", {}).get("endless", []), loadout, args.seeds, random_runs)


if __name__ == "__main__":
    main()
