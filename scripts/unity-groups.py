#!/usr/bin/env python3
"""Writes cmake/UnityGroups.cmake: the sources of cmake/UnitySkip.cmake that cannot join a unity batch,
sorted into groups whose file-local names do not meet, each group compiled as one source.

A source joins a group only when none of the names it declares file-locally (in an unnamed namespace, as
static, as a macro) appears anywhere in the group's other sources, and the other way round. The check
reads the text crudely and errs on the side of keeping sources apart; a clash it misses shows as a
compile error. Run it after editing the skip list: scripts/unity-groups.py
"""
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
# Eight sources a group: the groups stay about as long to compile as a unity batch.
N = 8
skip = re.findall(r'^  ([a-z]\S*\.cpp)$', open(os.path.join(root, 'cmake/UnitySkip.cmake')).read(), re.M)
KW = set('''alignas alignof and auto bool break case catch char char8_t char16_t char32_t class const consteval constexpr
constinit const_cast continue co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit
export extern false float for friend goto if inline int long mutable namespace new noexcept not nullptr operator or private
protected public register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile while
override final'''.split())
def strip(src):
    src = re.sub(r'//[^\n]*|/\*.*?\*/', ' ', src, flags=re.S)
    src = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', src, flags=re.S)
    src = re.sub(r'"(\\.|[^"\\\n])*"', '""', src)
    src = re.sub(r"'(\\.|[^'\\\n])*'", "''", src)
    return src
ident = re.compile(r'[A-Za-z_]\w*')
def analyse(path):
    raw = open(os.path.join(root, path)).read()
    s = strip(raw)
    tokens = set(ident.findall(s))
    defined = set()
    # file-local namespaces: names declared directly inside them
    for m in re.finditer(r'namespace\s*\{', s):
        i = m.end(); depth = 0; j = i
        while j < len(s):
            c = s[j]
            if c == '{': depth += 1
            elif c == '}':
                if depth == 0: break
                depth -= 1
            j += 1
        body = s[i:j]
        # keep only depth-0 text
        out = []; d = 0
        for c in body:
            if c == '{': d += 1; out.append(' { '); continue
            if c == '}': d -= 1; out.append(' } '); continue
            out.append(c if d == 0 else ' ')
        top = ''.join(out)
        # blank out parenthesised text (parameters, macro arguments, initialisers)
        out = []; d = 0
        for c in top:
            if c == '(': d += 1; out.append(' ( ' if d == 1 else ' '); continue
            if c == ')': d -= 1; out.append(' ) ' if d == 0 else ' '); continue
            out.append(c if d == 0 else ' ')
        top = ''.join(out)
        top = re.sub(r'\busing\s+namespace\s+[\w:]+\s*;', ' ', top)
        top = re.sub(r'\busing\s+[\w:]*::(\w+)\s*;', r' \1 ; ', top)
        top = re.sub(r'\bnamespace\s+\w+\s*=\s*[\w:]+\s*;', ' ', top)
        top = re.sub(r'(::|\.|->|=|\bpublic|\bprivate|\bprotected)\s*[A-Za-z_]\w*', ' ', top)
        top = re.sub(r'[A-Za-z_]\w*\s*::', ' ', top)
        top = re.sub(r'\b[A-Z][A-Z0-9_]+\s*\(', ' (', top)
        for mm in re.finditer(r'\b(?:struct|class|enum(?:\s+class|\s+struct)?|union|using)\s+([A-Za-z_]\w*)', top):
            defined.add(mm.group(1))
        for mm in re.finditer(r'([A-Za-z_]\w*)\s*(?=[(={;\[])', top):
            defined.add(mm.group(1))
    # static declarations at any namespace level outside classes (crude: every 'static' line's declared names)
    for mm in re.finditer(r'^\s*(?:inline\s+)?static\b[^;{=(]*?([A-Za-z_]\w*)\s*[(={;\[]', s, re.M):
        defined.add(mm.group(1))
    defined -= KW
    # aliases and using-declarations: the same one in two files is harmless
    aliases = {}
    for mm in re.finditer(r'\busing\s+(\w+)\s*=\s*([^;]+);', s):
        aliases.setdefault(mm.group(1), set()).add(re.sub(r'\s+', '', mm.group(2)))
    for mm in re.finditer(r'\busing\s+((?:::)?[\w:]*::(\w+))\s*;', s):
        aliases.setdefault(mm.group(2), set()).add(re.sub(r'\s+', '', mm.group(1)))
    defined = {n: (frozenset(aliases[n]) if n in aliases and len(aliases[n]) == 1 else None) for n in defined}
    leaky = bool(re.search(r'^\s*#\s*(define|undef)\b', raw, re.M))
    return tokens, defined, leaky, aliases
def target(p):
    if p.startswith('bench/'): return 'quenchola_bench'
    if p.startswith('tests/fuzz/'): return None
    if p.startswith('tests/alloc/'): return 'quenchola_alloc_tests'
    if p.startswith('tests/app/desktop/'): return 'quenchola_desktop_tests'
    if p.startswith('tests/'): return 'quenchola_tests'
    if p.startswith('src/engine/'): return 'engine'
    if p.startswith('src/app/'): return None
    if '/views/' in p: return 'game_views'
    return 'game'
info = {p: analyse(p) for p in skip}
def clashes(p, q):
    # names p defines locally that q mentions, unless both declare them the same alias
    out = set()
    for n, decl in info[p][1].items():
        if n in info[q][0]:
            if decl is not None and info[q][3].get(n) == set(decl): continue
            out.add(n)
    return out
def compatible(p, q): return not clashes(p, q)
groups = {}  # target -> list of lists
alone = []
for p in sorted(skip):
    t = target(p)
    tok, dfn, leaky, al = info[p]
    if t is None or leaky or p.endswith('BuildInfo.cpp'):
        alone.append(p); continue
    for g in groups.setdefault(t, []):
        if len(g) >= N: continue
        if all(compatible(p, q) and compatible(q, p) for q in g):
            g.append(p); break
    else:
        groups[t].append([p])
lines = []
for t, gs in sorted(groups.items()):
    for g in gs:
        if len(g) > 1:
            lines.append('  "%s=%s"' % (t, ','.join(g)))
out = os.path.join(root, 'cmake/UnityGroups.cmake')
with open(out, 'w') as f:
    f.write('# Written by scripts/unity-groups.py: <target>=<sources compiled together as one>.\n')
    f.write('set(QUENCHOLA_UNITY_GROUPS\n' + '\n'.join(lines) + '\n)\n')
print('%d sources in %d groups, %d alone' % (sum(len(x) for x in (l.split('=')[1].split(',') for l in lines)), len(lines), len(skip) - sum(len(x) for x in (l.split('=')[1].split(',') for l in lines))))
