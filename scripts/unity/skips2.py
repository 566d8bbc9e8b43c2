#!/usr/bin/env python3
import re, sys
log = open(sys.argv[1], errors='replace').read().splitlines()
out = set()
last_unity = None
for line in log:
    mm = re.search(r'(/\S+/Unity/unity_\d+_cxx\.cxx):(\d+)', line)
    if mm and 'In file included from' in line:
        last_unity = (mm.group(1), int(mm.group(2)))
    if ' error: ' in line:
        m = re.match(r'(/work/wt-ci/(?:src|tests|bench)/\S+\.cpp):\d+:\d+: error', line)
        if m:
            out.add(m.group(1))
        elif last_unity:
            l = open(last_unity[0]).read().splitlines()[last_unity[1]-1]
            mi = re.search(r'#include "(.*)"', l)
            if mi: out.add(mi.group(1))
    if line.startswith('FAILED:'):
        last_unity = None
for f in sorted(out): print(f.replace('/work/wt-ci/', ''))
