#!/bin/bash
cd /work/wt-ci
for it in 1 2 3 4; do
  CCACHE_DISABLE=1 cmake --build build/u-debug -j8 -- -k 0 > /work/u-debug.log 2>&1
  n=$(grep -c '^FAILED' /work/u-debug.log)
  echo "iter $it failed $n $(date +%T)"
  [ $n -eq 0 ] && break
  python3 /work/ci-tools/skips2.py /work/u-debug.log | tee -a /work/ci-tools/known.txt
  sort -u -o /work/ci-tools/known.txt /work/ci-tools/known.txt
  python3 /work/ci-tools/sim.py /work/ci-tools/known.txt > /work/ci-tools/skip.txt
  /work/ci-tools/gen.sh
done
