#!/bin/sh
# fresh_pch.sh <compile command...>
# Runs the compile command; when it writes a precompiled header
# (-o <file>.gch), the older image of that header is removed first. The
# header's compile includes the header itself, so GCC would find the old
# image beside it and read it in, and the compiler cache would key the new
# image on the old one: a clean clone, which has no old image, would then
# never find it in the cache, nor any unit that uses it.
prev=
for arg in "$@"; do
    if [ "$prev" = "-o" ]; then
        case "$arg" in
            *.gch) rm -f -- "$arg" ;;
        esac
    fi
    prev=$arg
done
exec "$@"
