"""Reads Google Benchmark JSON with Code/X and Baseline/X pairs; prints each time and its ratio."""
import json
import sys

runs = {b["name"]: b for b in json.load(sys.stdin)["benchmarks"]}
worst = 0.0
print(f"{'kind':40} {'code us':>9} {'copy us':>9} {'ratio':>7}")
for name, run in runs.items():
    if not name.startswith("Code/"):
        continue
    base = runs["Baseline/" + name[5:]]
    code_us = run["cpu_time"] / 1000.0
    base_us = base["cpu_time"] / 1000.0
    worst = max(worst, code_us)
    print(f"{name[5:]:40} {code_us:9.2f} {base_us:9.3f} {code_us / base_us:7.1f}")
print(f"slowest full-grid code: {worst:.2f} us (goal: under 20 us)")
