#!/usr/bin/env bash
# Checks that no compile command carries the source or the build tree's root
# in a macro's value.
#
# Usage: check_compile_definitions.sh <compile_commands.json> <source root> <build root>
#
# Two clones of one commit share the compiler cache, which rewrites the
# paths under the source root on the command line to relative ones: the
# include folders, the source (-c), the object (-o), -include and the
# dependency file options (-MF, -MT, -MD). A path inside a -D value it
# cannot rewrite, and the value also ends up in the object, so a unit
# compiled with one differs from clone to clone and always misses the
# cache. The tests and benchmarks find their folders at run time instead
# (tests/support/BuildTree.h).
#
# It reads every "command" of the compile database (as CMake writes it: one
# field a line), splits it as the shell does, and reports, as the unit and
# the option, each -D<name>=<value> or "-D <name>=<value>" whose value holds
# either root (the root itself or a path under it). Exits 1 when it reports
# anything, 2 when the database cannot be read or holds no command.

set -u

if [[ $# -ne 3 ]]; then
    echo "usage: check_compile_definitions.sh <compile_commands.json> <source root> <build root>" >&2
    exit 2
fi
database="$1"
if [[ ! -r "$database" ]]; then
    echo "check_compile_definitions: cannot read $database" >&2
    exit 2
fi
# A root is compared without its trailing slashes.
source_root="${2%%/}"
build_root="${3%%/}"

awk -v source_root="$source_root" -v build_root="$build_root" '
# The text of a JSON string field: what lies between the quotes after the
# colon, with \" and \\ undone.
function json_text(line,    start, text, out, i, c) {
    start = index(line, ":")
    text = substr(line, start + 1)
    sub(/^[ \t]*"/, "", text)
    sub(/",?[ \t\r]*$/, "", text)
    out = ""
    for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        if (c == "\\" && i < length(text)) {
            i++
            c = substr(text, i, 1)
            if (c == "n") c = "\n"
            else if (c == "t") c = "\t"
        }
        out = out c
    }
    return out
}

# Splits a command line into words[1..n] as a POSIX shell does: blanks
# separate, quotes group, a backslash takes the next character literally
# (inside double quotes only before " \ $ and `). Returns n.
function shell_words(command, words,    n, i, c, word, inword, quote) {
    n = 0; word = ""; inword = 0; quote = ""
    for (i = 1; i <= length(command); i++) {
        c = substr(command, i, 1)
        if (quote == "\047") {
            if (c == "\047") quote = ""; else word = word c
        } else if (quote == "\"") {
            if (c == "\"") quote = ""
            else if (c == "\\" && index("\"\\$`", substr(command, i + 1, 1)) > 0) { i++; word = word substr(command, i, 1) }
            else word = word c
        } else if (c == " " || c == "\t" || c == "\n") {
            if (inword) { words[++n] = word; word = ""; inword = 0 }
        } else {
            inword = 1
            if (c == "\047" || c == "\"") quote = c
            else if (c == "\\") { i++; word = word substr(command, i, 1) }
            else word = word c
        }
    }
    if (inword) words[++n] = word
    return n
}

# Whether text names the root or a path under it: the root, followed by
# the end, a slash or a character no folder name goes on with.
function holds_root(text, root,    rest, at, next_char) {
    if (root == "") return 0
    rest = text
    while ((at = index(rest, root)) > 0) {
        next_char = substr(rest, at + length(root), 1)
        if (next_char == "" || next_char == "/" || index("\"\047:; ,)", next_char) > 0) return 1
        rest = substr(rest, at + 1)
    }
    return 0
}

function check_entry(    n, i, definition, value, unit, root, carried) {
    if (command == "") return
    commands++
    unit = file
    if (index(unit, source_root "/") == 1) unit = substr(unit, length(source_root) + 2)
    if (unit == "") unit = "(a command without a file)"
    n = shell_words(command, words)
    # One source may compile into several programs: the object tells them apart.
    for (i = 1; i < n; i++)
        if (words[i] == "-o") unit = unit " (" words[i + 1] ")"
    for (i = 1; i <= n; i++) {
        if (substr(words[i], 1, 2) != "-D") continue
        definition = substr(words[i], 3)
        if (definition == "" && i < n) definition = words[++i]
        if (index(definition, "=") == 0) continue
        value = substr(definition, index(definition, "=") + 1)
        # The build tree may lie inside the source tree: the nearer root names it.
        if (holds_root(value, build_root)) root = "the build root " build_root
        else if (holds_root(value, source_root)) root = "the source root " source_root
        else continue
        printf "%s: -D%s holds %s\n", unit, definition, root
        faults++
        carried = 1
    }
    if (carried) carriers++
}

/^[ \t]*\{/ { command = ""; file = "" }
/^[ \t]*"command"[ \t]*:/ { command = json_text($0) }
/^[ \t]*"file"[ \t]*:/ { file = json_text($0) }
/^[ \t]*\}/ { check_entry(); command = ""; file = "" }

END {
    if (commands == 0) {
        printf "check_compile_definitions: no compile command in %s\n", FILENAME > "/dev/stderr"
        exit 2
    }
    if (faults > 0) {
        printf "check_compile_definitions: %d of %d compile commands carry a tree root in a -D value (%d options)\n", carriers, commands, faults
        exit 1
    }
    printf "check_compile_definitions: none of %d compile commands carries a tree root in a -D value\n", commands
}
' "$database"
