#!/usr/bin/env python3
"""Turns a zk_bench JSON report and callgrind counts into the Markdown of
README.md's benchmark results: the table, the machine, and the instruction
budget of bench/budget.txt.

    table.py --json bench.json [--counts counts.tsv] [--cores N] [--date D]
             [--compiler TEXT] [--readme README.md]

counts.tsv holds lines "SIDE OPERATION N IR [CHECKSUM]". With --readme, the text
between the markers <!-- bench:begin --> and <!-- bench:end --> in that file
is replaced as well. Standard library only.
"""

import argparse
import json
import os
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
    ("vec_int_insert_middle", "`vector<int>` `insert(pos, x)` in the middle", "middle"),
    ("vec_int_insert_n_middle", "`vector<int>` `insert(pos, n, x)` in the middle", "middle"),
    ("vec_int_insert_range_middle", "`vector<int>` `insert(pos, first, last)` in the middle", "middle"),
    ("vec_int_insert_range_grow", "`vector<int>` range insert that grows", "grow"),
    ("vec_int_copy", "`vector<int>` copy", "copy"),
    ("vec_int_iterate", "`vector<int>` iteration", "read"),
    ("vec_str_push_back", "`vector<string>` push_back", "fill"),
    ("vec_str_insert_front", "`vector<string>` insert at front", "fill"),
    ("vec_str_copy", "`vector<string>` copy", "copy"),
    ("vec_str_iterate", "`vector<string>` iteration", "read"),
]
LABEL = {name: label for name, label, _ in OPS}
TIMED = {name: timed for name, _, timed in OPS}
MARK = {"fill": "ᶠ", "read": "ʳ", "consume": "ᶜ", "copy": "ᵏ", "middle": "ᵐ", "grow": "ᵍ"}

BUDGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "budget.txt")


def load_budget(path=BUDGET):
    """(operation, budget, what it means) for each line of bench/budget.txt."""
    budget = []
    with open(path) as f:
        for line in f:
            entry, _, note = line.partition("#")
            if entry.split():
                op, limit = entry.split()
                budget.append((op, limit, note.strip()))
    return budget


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
            if len(parts) >= 4:
                side, op, n, ir = parts[:4]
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
        "ᵐ n elements inserted at the middle of a vector that holds n and has room reserved for 2n, "
        "one at a time with `insert(pos, x)`, or 8 at a time with `insert(pos, n, x)` or "
        "`insert(pos, first, last)`; the vector is filled untimed before each run. "
        "ᵍ one `insert(pos, first, last)` of n elements at the middle of a vector that holds n, "
        "with a capacity of n. "
        "Runs that need an untimed step around them are timed by hand around the operation "
        "alone; the others are timed over a loop of whole runs."
    )
    out.append("")
    out.append(render_budget())
    return "\n".join(out) + "\n"


def render_budget():
    """The budget as a table, and what checks it."""
    out = [
        "Instruction budget (bench/budget.txt): the highest zk/std C++98 ratio of callgrind's "
        "instruction counts that each operation may reach at n = 1000. \u201cNo worse than today\u201d "
        "is the ratio counted when the budget was set, plus 3%, rounded up.",
        "",
        "| operation | budget | what it means |",
        "|---|--:|---|",
    ]
    for op, limit, note in load_budget():
        out.append(f"| {LABEL.get(op, op)} | {limit} | {note} |")
    out.append("")
    out.append("`scripts/test` enforces it through `scripts/budget`, which counts every operation "
               "on both sides at n = 1000 and fails on any ratio above its budget.")
    return "\n".join(out)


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
