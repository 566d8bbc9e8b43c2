#!/usr/bin/env python3
"""Writes assets/Locales/en-US.json: every text the game translates, English value = key.

Two sources, merged:
  * a scan of src/ for literals handed to the translator (T(...), and the texts that translating
    elements get at creation or through their translating setters);
  * the record of a short headless play that also builds every template (KeyRecordTest), which finds
    keys made at run time from tables. Pass the test binary with --tests, or an earlier record with
    --record.

Keys whose first argument is a count ("{0} chips") get the plural forms zero/one/other. Texts that
assets/Locales/not-keys.txt matches (one regular expression a line) pass through the translator
but are no keys (numbers, times, texts put together from translated parts, untranslated labels).

  scripts/locale_keys.py --tests build/debug/tests/quenchola_tests
  scripts/locale_keys.py --check       # exits 1 when en-US.json lacks a key the scan finds
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "assets", "Locales", "en-US.json")
NOT_KEYS = os.path.join(ROOT, "assets", "Locales", "not-keys.txt")
CONTEXT = os.path.join(ROOT, "assets", "Locales", "context.json")

# Calls that translate one of their arguments (the first unless named here).
TRANSLATING_CALLS = {
    "T": 0, "SetSnackbarText": 0, "SetAdditionalText": 0, "SetText": 0, "SetBulletText": 0, "AddText": 1,
    "SetLabel": 0, "SetHeadline": 0, "SetHeaderText": 0, "SetCashText": 0, "SetInfoText": 0,
    "SetIdleTimeText": 0, "SetFillText": 0, "Say": 0, "ShowAndSetSpeechText": 0, "ShowInfoBanner": 0,
    "Banner": 0, "Translate": 0, "show": 1, "Label": 1, "label": 1,
}
# Calls of a common name that translate only in these files.
CALL_FILES = {
    "Label": ["src/services/views/SettingsPresenter.cpp"],
    "label": ["src/chain/views/PrestigeModal.cpp", "src/chain/views/PrestigeModalHandler.cpp"],
}
STRING = r'"(?:[^"\\\n]|\\.)*"'
RUN = r"(?:" + STRING + r"\s*)+"
# Texts given to translating elements in their builders.
FIELD_TEXT = re.compile(r"(?:->|\.)(?:text|additionalText)\s*=\s*([^;]+);")
CALL = re.compile(r"(?<![A-Za-z0-9_])(" + "|".join(TRANSLATING_CALLS) + r")\s*\(")
# Blocks whose every literal is a text the game translates (texts chosen by a switch or a table).
TEXT_BLOCKS = [
    ("src/ui/views/dialogs/ConfirmationDialogueManager.cpp", r"TextsOf\([^)]*\)\s*\{"),
    ("src/chain/BottleneckHandler.cpp", r"EnglishTextOf\([^)]*\)\s*\{"),
    ("src/liveops/offers/IAPManager.cpp", r"VipItemName\([^)]*\)\s*\{"),
    ("src/economy/shop/VipItemControl.cpp", r"features = \{"),
    ("src/world/startup/Loading.cpp", r"LoadingTips\(\)\s*\{"),
    ("src/supervisors/SupervisorModel.cpp", r"(?:boostFunctionName|rankLookup)\(\)\s*\{"),
    ("src/world/worlds/WorldConfigHandler.cpp", r"(?:firstInfoTexts\[[^\]]*\]|entityNames|entityStatisticsNames) = \{"),
    # Parameter names (the units beside them are shown as they are).
    ("src/chain/ParameterLookup.cpp", r"TEXTS\[[^\]]*\] = \{"),
]

def unescape(literal_run):
    out = ""
    for lit in re.findall(STRING, literal_run):
        out += json.loads(lit) if "\\" in lit else lit[1:-1]
    return out


def strip_comments(code):
    # Keeps string literals, drops // and /* */ comments.
    return re.sub(r'//[^\n]*|/\*.*?\*/|("(?:[^"\\\n]|\\.)*")', lambda m: m.group(1) or "", code, flags=re.S)


def skip_string(code, i):
    m = re.compile(STRING).match(code, i)
    return m.end() if m else i + 1


def arguments(code, start):
    """The arguments of the call whose '(' is at start - 1, as texts."""
    depth, i, begin, args = 0, start, start, []
    while i < len(code):
        c = code[i]
        if c == '"':
            i = skip_string(code, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(code[begin:i])
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(code[begin:i])
            begin = i + 1
        i += 1
    return args


def block(code, start):
    """The text from start up to the brace that closes the one just before start."""
    depth, i = 0, start
    while i < len(code):
        c = code[i]
        if c == '"':
            i = skip_string(code, i)
            continue
        if c == "{":
            depth += 1
        elif c == "}":
            if depth == 0:
                return code[start:i]
            depth -= 1
        i += 1
    return code[start:]


def outside_calls(text):
    """text without the argument lists of the calls in it: literals handed to another call are its own."""
    out, i = "", 0
    while i < len(text):
        m = re.compile(r"[A-Za-z0-9_>.]\s*\(").search(text, i)
        if not m:
            return out + text[i:]
        out += text[i:m.start() + 1]
        depth, j = 0, m.end() - 1
        while j < len(text):
            if text[j] == '"':
                j = skip_string(text, j)
                continue
            if text[j] == "(":
                depth += 1
            elif text[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        i = j + 1
    return out


def literals(text):
    return [unescape(run) for run in re.findall(RUN, outside_calls(text))]


def definition(code, name, before):
    """Literals of the definitions of name ("name = ...;", "name[] = {...}", "name{...}") in the
    code before a position (within the function, roughly), each a text, a choice of texts or a list."""
    found = []
    start = max(0, before - 2500)
    for m in re.finditer(r"\b" + re.escape(name) + r"\s*(?:\[\w*\])?\s*(=(?!=)\s*|\{)", code[start:before]):
        rest = code[start + m.end() - (1 if m.group(1) == "{" else 0):]
        end, depth = 0, 0
        while end < len(rest):
            c = rest[end]
            if c == '"':
                end = skip_string(rest, end)
                continue
            if c in "({[":
                depth += 1
            elif c in ")}]":
                depth -= 1
                if depth < 0 or (depth == 0 and c == "}" and m.group(1) == "{"):
                    end += 1
                    break
            elif c in ";," and depth <= 0:
                break
            end += 1
        value = rest[:end]
        bare = re.sub(STRING, "", value)
        if "(" in bare or "+" in bare:
            continue
        found += literals(value)
    return found


def resolve(arg, code, position, constants):
    """The texts an argument can be: its literals (a choice of them too), the constants it names, a
    text put together from literals and constants only; None for a text put together at run time
    (its parts are no keys: the record finds the whole)."""
    bare = re.sub(STRING, "", arg)
    if "+" in bare:
        parts = [p.strip() for p in re.split(r"\+(?=(?:[^\"]*\"[^\"]*\")*[^\"]*$)", arg)]
        whole = ""
        for p in parts:
            p = re.sub(r"^std::string\((.*)\)$", r"\1", p).strip()
            if re.fullmatch(RUN, p + " "):
                whole += unescape(p)
            elif re.fullmatch(r"[A-Z][A-Z0-9_]+", p) and len(constants.get(p, ())) == 1:
                whole += next(iter(constants[p]))
            else:
                return None
        return [whole]
    texts = literals(arg)
    ident = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)(?:\[[^\]]*\])?", arg)
    if not texts and ident:
        name = ident.group(1)
        return sorted(constants.get(name, [])) or definition(code, name, position)
    # A choice between constants: "isOnline() ? NO_ITEMS_TEXT : RESTART_TEXT".
    for name in re.findall(r"\b[A-Z][A-Z0-9_]+\b", re.sub(STRING, "", outside_calls(arg))):
        texts += sorted(constants.get(name, []))
    return texts


# Keys handed to T with arguments (the first may be a count).
COUNTED = set()
# Keys the game shows with something added after them ("Boost for" + " 30 min").
COMPOSED = set()
# What a placeholder or a key stands for, where the code does not tell.
NOTES = {
    "You Successfully Unlocked {0}": "{0} is the offer's name",
    "Upgrade Level {0}x": "{0} is how many levels one tap buys (1, 10, 50)",
    "Boosted {0} forever": "{0} is the boost factor (2)",
    "ordinary manager x ": "a number follows directly",
}


def scan(src):
    files = []
    for base, _, names in os.walk(src):
        for name in names:
            if name.endswith((".cpp", ".h")):
                files.append(os.path.join(base, name))
    codes, constants, found = {}, {}, {}
    counted = COUNTED
    for path in sorted(files):
        with open(path, encoding="utf-8") as f:
            codes[path] = strip_comments(f.read())
        for m in re.finditer(r"\b([A-Z][A-Z0-9_]+)\s*(?:\[\])?\s*=\s*(" + RUN + r");", codes[path]):
            constants.setdefault(m.group(1), set()).add(unescape(m.group(2)))
        for m in re.finditer(r"\b([A-Z][A-Z0-9_]+)\s*\[[^\]]*\]\s*=\s*\{", codes[path]):
            body = block(codes[path], m.end())
            if "(" not in re.sub(STRING, "", body):
                constants.setdefault(m.group(1), set()).update(literals(body))

    def add(text, rel):
        found.setdefault(text, set()).add(rel)

    for path, code in codes.items():
        rel = os.path.relpath(path, ROOT)
        if rel.startswith(os.path.join("src", "app")) or rel.startswith(os.path.join("src", "engine")) \
                or rel.endswith("Translator.cpp"):
            continue
        for m in CALL.finditer(code):
            args = arguments(code, m.end())
            index = TRANSLATING_CALLS[m.group(1)]
            if m.group(1) in CALL_FILES and rel.replace(os.sep, "/") not in CALL_FILES[m.group(1)]:
                continue
            if len(args) <= index:
                continue
            if m.group(1) == "AddText" and len(args) > 3 and args[3].strip() == "true":
                continue
            arg = args[index].strip()
            texts = resolve(arg, code, m.start(), constants)
            if texts is None:
                continue
            end = m.end() + sum(len(a) for a in args) + len(args)
            followed = re.match(r"\s*\+", code[end:end + 20]) is not None
            for t in texts:
                add(t, rel)
                if m.group(1) == "T" and len(args) > 1:
                    counted.add(t)
                if m.group(1) == "T" and followed:
                    COMPOSED.add(t)
        for m in FIELD_TEXT.finditer(code):
            for t in resolve(m.group(1), code, m.start(), constants) or []:
                add(t, rel)
        for block_path, start in TEXT_BLOCKS:
            if rel == block_path.replace("/", os.sep):
                for m in re.finditer(start, code):
                    for t in literals(block(code, m.end())):
                        add(t, rel)
    return found


def scan_data(assets):
    """Keys the game builds from its shipped tables: land, island and building names, offer names."""
    found = {}
    worlds = os.path.join(assets, "worldinputdata", "worlds")
    with open(worlds, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split(";") for line in f if line.strip()]
    head = rows[0]
    for row in rows[1:]:
        r = dict(zip(head, row))
        world, pc = r.get("worldName", ""), r.get("pcName", "")
        for key in (world + " Island", pc + " Land", pc + " Farm", "Water Pump", world + " Factory", pc + " Carrier"):
            found.setdefault(key, set()).add(os.path.relpath(worlds, ROOT))
    config = os.path.join(assets, "remote_config.json")
    with open(config, encoding="utf-8") as f:
        remote = json.load(f)
    for offer in remote.get("IAP_OFFERS", []) + remote.get("IAP_OFFERS_AB_TESTING", []):
        name = offer.get("display", {}).get("offer_name")
        if name:
            found.setdefault(name, set()).add(os.path.relpath(config, ROOT))
    return found


def record_from_tests(binary, play_seconds):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "keys.json")
        env = dict(os.environ, QUENCHOLA_WRITE_KEYS=out, QUENCHOLA_ASSETS=os.path.join(ROOT, "assets"),
                   QUENCHOLA_KEY_PLAY_SECONDS=str(play_seconds))
        subprocess.run([binary, "--gtest_filter=KeyRecordTest.*"], env=env, check=False,
                       stdout=subprocess.DEVNULL)
        with open(out, encoding="utf-8") as f:
            return json.load(f)


def is_key(text):
    return bool(text.strip()) and re.search(r"[A-Za-z]", text) is not None


def singular(text):
    # "{0} chips" -> "{0} chip", "{0} bottle caps" -> "{0} bottle cap": the noun after the count.
    def one(w):
        if w.endswith("ies"):
            return w[:-3] + "y"
        if w.endswith(("ches", "shes", "sses", "xes")):
            return w[:-2]
        return w[:-1]

    m = re.search(r"\{0\} ([A-Za-z]+)(?: ([A-Za-z]+))?", text)
    if not m:
        return text
    for g in (1, 2):
        w = m.group(g)
        if w and w.endswith("s") and not w.endswith("ss"):
            return text[:m.start(g)] + one(w) + text[m.end(g):]
    return text


def is_plural(key, counted):
    return counted and re.search(r"\{0\} (?:[A-Za-z]+ )?[A-Za-z]*[a-z]s\b", key) is not None


def build(found, record, not_keys, old):
    keys = {}
    for k in set(found) | set(record):
        if is_key(k) and not any(p.fullmatch(k) for p in not_keys):
            keys[k] = bool(record.get(k, False)) or k in COUNTED
    table = {}
    for k in sorted(keys):
        if isinstance(old.get(k), dict) or is_plural(k, keys[k]):
            table[k] = {"zero": k, "one": singular(k), "other": k}
            if isinstance(old.get(k), dict):
                table[k] = old[k]
        else:
            table[k] = k
    return table


def place(rel):
    # "src/economy/shop/BuyItemHandler.cpp" -> "BuyItemHandler (economy/shop)"
    if not rel.startswith("src" + os.sep):
        return "the table " + rel
    parts = rel.split(os.sep)[1:]
    return os.path.splitext(parts[-1])[0] + " (" + "/".join(parts[:-1]) + ")"


def context(key, value, files):
    notes = []
    if key in NOTES:
        notes.append(NOTES[key])
    if isinstance(value, dict):
        notes.append("{0} is a count: zero/one/other forms (zero is also shown when the game has no count to give)")
    elif "{0}" in key:
        notes.append("{0}" + (", {1}" if "{1}" in key else "") + " filled in by the game, keep them")
    if len(key) <= 14 and "\n" not in key:
        notes.append("short label or button: keep it about as short")
    if "\n" in key:
        notes.append("keep the line break")
    if key in COMPOSED:
        notes.append('the game adds text after it (a number, time, price or " ;)")')
    where = ", ".join(sorted({place(f) for f in files})) if files else "built at run time from the game's tables"
    return "; ".join(notes + ["shown by " + where])


def dump(table):
    lines = []
    for k, v in table.items():
        value = json.dumps(v, ensure_ascii=False) if isinstance(v, dict) else json.dumps(v, ensure_ascii=False)
        lines.append("  " + json.dumps(k, ensure_ascii=False) + ": " + value)
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tests", help="test binary that holds KeyRecordTest")
    ap.add_argument("--play-seconds", type=float, default=1800, help="game time the recorded play lasts")
    ap.add_argument("--record", help="a record written by KeyRecordTest (QUENCHOLA_WRITE_KEYS)")
    ap.add_argument("--check", action="store_true", help="only tell whether en-US.json holds every key found")
    ap.add_argument("--list", action="store_true", help="print each key with the files it comes from")
    args = ap.parse_args()
    found = scan(os.path.join(ROOT, "src"))
    for key, where in scan_data(os.path.join(ROOT, "assets")).items():
        found.setdefault(key, set()).update(where)
    record = {}
    if args.record:
        with open(args.record, encoding="utf-8") as f:
            record = json.load(f)
    elif args.tests:
        record = record_from_tests(args.tests, args.play_seconds)
    not_keys = []
    if os.path.exists(NOT_KEYS):
        with open(NOT_KEYS, encoding="utf-8") as f:
            not_keys = [re.compile(line.rstrip("\n"), re.S) for line in f if line.strip() and not line.startswith("#")]
    with open(TABLE, encoding="utf-8") as f:
        old = json.load(f)
    table = build(found, record, not_keys, old)
    if args.list:
        for k in table:
            print(json.dumps(k, ensure_ascii=False), "\t", ", ".join(sorted(found.get(k, {"(run time)"}))))
    text = dump(table)
    if args.check:
        # Keys found only at run time are checked by the record's own test.
        missing = [k for k in table if k not in old]
        for k in missing:
            print("en-US.json lacks " + json.dumps(k, ensure_ascii=False), file=sys.stderr)
        if not missing:
            print(f"en-US.json holds all {len(table)} keys found", file=sys.stderr)
        return 1 if missing else 0
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    with open(CONTEXT, "w", encoding="utf-8") as f:
        f.write(dump({k: context(k, table[k], found.get(k)) for k in table}))
    print(f"{len(table)} keys written to {os.path.relpath(TABLE, ROOT)}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
