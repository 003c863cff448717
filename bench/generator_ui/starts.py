"""Times whole program runs, the baseline first, interleaved in random order round after round so
that a change of load on the machine weighs on every program alike. Prints the median of each and
its ratio to the baseline's median.
Usage: starts.py ROUNDS BASELINE_COMMAND COMMAND..."""
import random
import statistics
import subprocess
import sys
import time

rounds = int(sys.argv[1])
commands = sys.argv[2:]
times = {command: [] for command in commands}


def run(command):
    start = time.perf_counter()
    done = subprocess.run(command.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{command} failed with status {done.returncode}")
    return elapsed


for command in commands:  # warm the file cache
    for _ in range(3):
        run(command)
for _ in range(rounds):
    order = commands[:]
    random.shuffle(order)
    for command in order:
        times[command].append(run(command))

base = statistics.median(times[commands[0]])
print(f"{'program':12} {'median ms':>10} {'ratio':>7}")
for command in commands:
    median = statistics.median(times[command])
    name = "bare window" if command == commands[0] else command.split()[-1]
    print(f"{name:12} {median * 1000:10.1f} {median / base:7.2f}")
print("goal: within 1.2")
