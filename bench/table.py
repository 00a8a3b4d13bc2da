#!/usr/bin/env python3
"""Turns a zk_bench JSON report and callgrind counts into the Markdown of
README.md's benchmark results: the table, the machine, and the goals.

    table.py --json bench.json [--counts counts.tsv] [--cores N] [--date D]
             [--compiler TEXT] [--readme README.md]

counts.tsv holds lines "SIDE OPERATION N IR". With --readme, the text
between the markers <!-- bench:begin --> and <!-- bench:end --> in that file
is replaced as well. Standard library only.
"""

import argparse
import json
import re
import statistics
import sys

OPS = [
    # name, label, what is timed (a key into NOTES)
    ("map_insert", "map insert", "fill"),
    ("map_find_hit", "map find, hits", "read"),
    ("map_find_miss", "map find, misses", "read"),
    ("map_lower_bound", "map lower_bound", "read"),
    ("map_iterate", "map iteration", "read"),
    ("map_erase", "map erase", "consume"),
    ("map_copy", "map copy", "copy"),
    ("map_clear", "map clear", "consume"),
    ("vec_int_push_back", "`vector<int>` push_back", "fill"),
    ("vec_int_insert_front", "`vector<int>` insert at front", "fill"),
    ("vec_int_copy", "`vector<int>` copy", "copy"),
    ("vec_int_iterate", "`vector<int>` iteration", "read"),
    ("vec_str_push_back", "`vector<string>` push_back", "fill"),
    ("vec_str_insert_front", "`vector<string>` insert at front", "fill"),
    ("vec_str_copy", "`vector<string>` copy", "copy"),
    ("vec_str_iterate", "`vector<string>` iteration", "read"),
]
LABEL = {name: label for name, label, _ in OPS}
TIMED = {name: timed for name, _, timed in OPS}
MARK = {"fill": "ᶠ", "read": "ʳ", "consume": "ᶜ", "copy": "ᵏ"}

GOALS = [
    ("map find, lower_bound and iteration", 1.0,
     ["map_find_hit", "map_find_miss", "map_lower_bound", "map_iterate"]),
    ("map insert and erase", 1.3, ["map_insert", "map_erase"]),
    ("vector operations", 1.1, [name for name, _, _ in OPS if name.startswith("vec_")]),
]

BEGIN = "<!-- bench:begin -->"
END = "<!-- bench:end -->"

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_times(path):
    """Median over the rounds of each (operation, side, n), in ns per element."""
    with open(path) as f:
        report = json.load(f)
    samples = {}
    for b in report["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        op, side, n = b["name"].split("/")[:3]
        n = int(n)
        ns = b["real_time"] * TO_NS[b["time_unit"]] / n
        samples.setdefault((op, side, n), []).append(ns)
    rounds = max((len(v) for v in samples.values()), default=0)
    return {k: statistics.median(v) for k, v in samples.items()}, rounds


def load_counts(path):
    counts = {}
    if not path:
        return counts
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 4:
                side, op, n, ir = parts
                counts[(op, side, int(n))] = int(ir) / int(n)
    return counts


def size_label(n):
    exp = len(str(n)) - 1
    return f"1e{exp}" if n == 10**exp else str(n)


def fmt_ns(v):
    if v is None:
        return "—"
    if v >= 100:
        return f"{v:.0f}"
    if v >= 10:
        return f"{v:.1f}"
    return f"{v:.2f}"


def fmt_ratio(a, b):
    if a is None or b is None or b == 0:
        return "—"
    return f"{a / b:.2f}"


def fmt_ir(v):
    return "—" if v is None else f"{v:.1f}"


def render(times, rounds, counts, cores, date, compiler):
    sizes = {}
    for op, side, n in times:
        sizes.setdefault(op, set()).add(n)
    have_boost = any(side == "boost" for _, side, _ in times)
    out = []
    out.append(
        f"Measured on {cores} cores, {date}, {compiler}, -O2. Times are nanoseconds per element, "
        f"the median of {rounds} rounds; Ir is callgrind's count of instructions per element, "
        "one run."
    )
    out.append("")
    out.append(
        "| operation | n | zk ns | std C++98 ns | zk/std | zk/Boost AVL | std C++17 ns "
        "| zk Ir | std C++98 Ir | Ir zk/std |"
    )
    out.append("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|")
    for op, label, timed in OPS:
        for n in sorted(sizes.get(op, ())):
            zk = times.get((op, "zk", n))
            std = times.get((op, "std98", n))
            boost = times.get((op, "boost", n))
            std17 = times.get((op, "std17", n))
            irz = counts.get((op, "zk", n))
            irs = counts.get((op, "std98", n))
            out.append(
                f"| {label} {MARK[timed]} | {size_label(n)} | {fmt_ns(zk)} | {fmt_ns(std)} "
                f"| {fmt_ratio(zk, std)} | {fmt_ratio(zk, boost) if have_boost else '—'} "
                f"| {fmt_ns(std17)} | {fmt_ir(irz)} | {fmt_ir(irs)} | {fmt_ratio(irz, irs)} |"
            )
    out.append("")
    out.append(
        "ᶠ the whole fill of an empty container (map: `insert(value)`; vector: no `reserve`), "
        "destroyed untimed. "
        "ʳ repeated on a container built once, untimed. "
        "ᶜ every key erased in random order, or `clear()`; the map is refilled untimed before "
        "each run. "
        "ᵏ the copy constructor; the copy is destroyed untimed. "
        "Runs that need an untimed step around them are timed by hand around the operation "
        "alone; the others are timed over a loop of whole runs."
    )
    out.append("")
    out.append("Goals (zk/std C++98 time at every size):")
    out.append("")
    for title, limit, ops in GOALS:
        misses = []
        seen = False
        for op in ops:
            for n in sorted(sizes.get(op, ())):
                zk = times.get((op, "zk", n))
                std = times.get((op, "std98", n))
                if zk is None or std is None:
                    continue
                seen = True
                if zk / std > limit:
                    misses.append(f"{LABEL[op]} {size_label(n)}: {zk / std:.2f}")
        if not seen:
            verdict = "not measured"
        elif misses:
            verdict = "**missed** (" + "; ".join(misses) + ")"
        else:
            verdict = "**met**"
        out.append(f"- {title}, zk/std ≤ {limit:.1f}: {verdict}")
    return "\n".join(out) + "\n"


def update_readme(path, text):
    with open(path) as f:
        readme = f.read()
    pattern = re.compile(re.escape(BEGIN) + r".*?" + re.escape(END), re.S)
    if not pattern.search(readme):
        sys.exit(f"{path}: no {BEGIN} ... {END} block to replace")
    readme = pattern.sub(lambda _: f"{BEGIN}\n{text}{END}", readme, count=1)
    with open(path, "w") as f:
        f.write(readme)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--json", required=True)
    ap.add_argument("--counts")
    ap.add_argument("--cores", default="?")
    ap.add_argument("--date", default="?")
    ap.add_argument("--compiler", default="?")
    ap.add_argument("--readme")
    args = ap.parse_args()
    times, rounds = load_times(args.json)
    text = render(times, rounds, load_counts(args.counts), args.cores, args.date, args.compiler)
    sys.stdout.write(text)
    if args.readme:
        update_readme(args.readme, text)


if __name__ == "__main__":
    main()
