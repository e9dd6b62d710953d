set -e
mkdir -p /tmp/tt; cd /work/src/build/asan/client/game/Lumora/scene/comm/tests
mapfile -t F < /work/src/tt-flags.txt
T="/usr/bin/time -f %U+%S"
echo "launcher+ccache recache:"; CCACHE_RECACHE=1 $T python3 -S /work/src/cmake/gbk_literals.py /usr/bin/ccache /usr/bin/clang++ "${F[@]}" -MD -MT x -MF /tmp/tt/x.d
echo "launcher no ccache:"; CCACHE_DISABLE=1 $T python3 -S /work/src/cmake/gbk_literals.py /usr/bin/ccache /usr/bin/clang++ "${F[@]}" -MD -MT x -MF /tmp/tt/x.d
echo "plain clang:"; $T /usr/bin/clang++ "${F[@]}"
# pch of system headers
printf '#include <gtest/gtest.h>\n#include <functional>\n#include <string>\n#include <vector>\n#include <map>\n#include <unordered_map>\n#include <memory>\n#include <set>\n#include <sstream>\n#include <algorithm>\n' > /tmp/tt/p.h
P=(); skip=0; for x in "${F[@]}"; do if [ $skip = 1 ]; then skip=0; continue; fi; case "$x" in -o) skip=1;; -c) skip=1;; *) P+=("$x");; esac; done
echo "pch build:"; $T /usr/bin/clang++ "${P[@]}" -x c++-header /tmp/tt/p.h -o /tmp/tt/p.pch
echo "plain + pch:"; $T /usr/bin/clang++ "${F[@]}" -include-pch /tmp/tt/p.pch
echo "launcher + pch (no ccache):"; CCACHE_DISABLE=1 $T python3 -S /work/src/cmake/gbk_literals.py /usr/bin/ccache /usr/bin/clang++ "${F[@]}" -include-pch /tmp/tt/p.pch -MD -MT x -MF /tmp/tt/x.d
ls -la /tmp/tt
