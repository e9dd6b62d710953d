cd /work/src/build/asan/client/game/Lumora/scene/comm/tests
mapfile -t F < /work/src/tt-flags.txt
T="/usr/bin/time -f %U+%S"
for i in 1 2 3; do
echo -n "recache: "; CCACHE_RECACHE=1 $T python3 -S /work/src/cmake/gbk_literals.py /usr/bin/ccache /usr/bin/clang++ "${F[@]}" -MD -MT x -MF /tmp/tt/x.d
echo -n "disabled: "; CCACHE_DISABLE=1 $T python3 -S /work/src/cmake/gbk_literals.py /usr/bin/ccache /usr/bin/clang++ "${F[@]}" -MD -MT x -MF /tmp/tt/x.d
done
ccache -p | grep -i "compress\|direct\|max_size\|cache_dir\|sloppi"
