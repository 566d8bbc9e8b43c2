#!/usr/bin/env bash
# Checks the include rules of the layers and prints how many includes break each one:
#   engine -> game     src/engine includes nothing of the game (only the standard library,
#                      nlohmann-json and libcurl).
#   logic -> views     a file outside every views/ folder includes no file inside one: the logic
#                      publishes what changed and the views subscribe.
#   logic -> app       the game libraries include nothing of the executables in src/app.
#   core -> other      src/core includes only core and the engine.
#   header cycles      no two headers reach each other through includes.
#   bottom includes    a header includes nothing below its first declaration.
# Includes are read as the compiler finds them: from src/, or next to the including file.
# Exits with 1 when any count is above 0.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os, re, sys

SRC = "src"
SUBSYSTEMS = {"core", "ui", "world", "chain", "entities", "supervisors", "economy", "liveops",
              "ads", "services", "onboarding", "startup"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
DECLARATION = re.compile(r'^(namespace|class|struct|enum|template|using|inline|constexpr|extern)\b')

files = {}
for folder, _, names in os.walk(SRC):
    for name in names:
        if name.endswith((".h", ".cpp")):
            path = os.path.join(folder, name)
            files[os.path.relpath(path, SRC)] = path

def includes(rel):
    """(line number, included file, below a declaration) for every project include."""
    found, seen_declaration = [], False
    with open(files[rel], encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if DECLARATION.match(line):
                seen_declaration = True
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(rel), target))
            if beside in files:
                found.append((number, beside, seen_declaration))
            elif target in files:
                found.append((number, target, seen_declaration))
    return found

def top(rel):
    return rel.split("/")[0]

def is_view(rel):
    return "views" in rel.split("/")[:-1]

broken = {"engine -> game": [], "logic -> views": [], "logic -> app": [], "core -> other": [],
          "bottom includes": []}
graph = {}
for rel in sorted(files):
    edges = includes(rel)
    if rel.endswith(".h"):
        graph[rel] = [target for _, target, _ in edges if target.endswith(".h")]
    for number, target, below in edges:
        where = f"{SRC}/{rel}:{number}: {target}"
        if top(rel) == "engine" and top(target) != "engine":
            broken["engine -> game"].append(where)
        if top(rel) in SUBSYSTEMS and not is_view(rel) and is_view(target):
            broken["logic -> views"].append(where)
        if top(rel) in SUBSYSTEMS and top(target) == "app":
            broken["logic -> app"].append(where)
        if top(rel) == "core" and top(target) not in ("core", "engine"):
            broken["core -> other"].append(where)
        if rel.endswith(".h") and below:
            broken["bottom includes"].append(where)

# Header cycles: the strongly connected components of more than one header (Tarjan, iterative).
index, low, on_stack, stack, cycles, counter = {}, {}, set(), [], [], [0]
for root in graph:
    if root in index:
        continue
    work = [(root, 0)]
    while work:
        node, child = work.pop()
        if child == 0:
            index[node] = low[node] = counter[0]
            counter[0] += 1
            stack.append(node)
            on_stack.add(node)
        targets = graph.get(node, [])
        if child < len(targets):
            work.append((node, child + 1))
            target = targets[child]
            if target not in index:
                work.append((target, 0))
            elif target in on_stack:
                low[node] = min(low[node], index[target])
            continue
        for target in targets:
            if target in on_stack:
                low[node] = min(low[node], low[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1 or node in graph.get(node, []):
                cycles.append(sorted(component))

failed = False
for rule, places in broken.items():
    print(f"{rule}: {len(places)}")
    for place in places:
        print(f"  {place}")
    failed |= bool(places)
print(f"header cycles: {len(cycles)}")
for cycle in cycles:
    print("  " + " -> ".join(cycle))
failed |= bool(cycles)
sys.exit(1 if failed else 0)
PY
