#!/usr/bin/env python3
# Simulates CMake's unity batches (16 per batch, in target order, skipped ones left out) and skips the later
# file of any pair sharing a file-local name in the same batch, until no batch has a clash.
import sys, collections
sys.path.insert(0,'/work/ci-tools')
from scan_names import names
root='/work/wt-ci/'
order=collections.defaultdict(list)
for line in open('/work/ci-tools/order.txt'):
    t,f=line.split(); order[t].append(f)
skip=set(l.strip() for l in open(sys.argv[1]) if l.strip())
cache={}
def N(f):
    if f not in cache: cache[f]=names(root+f)
    return cache[f]
changed=True
while changed:
    changed=False
    for t, files in order.items():
        rest=[f for f in files if f not in skip]
        for i in range(0,len(rest),16):
            batch=rest[i:i+16]; seen=set()
            for f in batch:
                n=N(f)
                if n & seen:
                    skip.add(f); changed=True
                else:
                    seen |= n
            if changed: break
        if changed: break
for f in sorted(skip): print(f)
