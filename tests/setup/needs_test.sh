#!/usr/bin/env bash
# tools/needs against a faked system: dpkg-query answers from a list of installed packages,
# apt-get and sudo write down how they were called (and apt-get "installs" into that list),
# id says the user. The PATH holds these fakes and nothing else, so nothing real is queried
# or installed. Usage: needs_test.sh SOURCE_DIR
set -uo pipefail
needs="$1/tools/needs"
list="$1/tools/packages"
bash_path=$BASH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Every package the game and its tests need, as the list has it.
needed=()
while read -r package builds _; do
    case "$package" in '' | '#'*) continue ;; esac
    if [ "$builds" = play ] || [ "$builds" = test ]; then needed+=("$package"); fi
done <"$list"

fake() { # name body
    printf '#!%s\n%s\n' "$bash_path" "$2" >"$bin/$1"
    chmod +x "$bin/$1"
}

# One case: its name, the user id, the packages not installed, with or without sudo, whether
# apt is declined, whether Debian's tools are there at all, and what is expected: the status,
# the calls made (one a line), a piece of the standard error; then the commands on the PATH
# that always succeed (tmux unless told).
check() {
    local name=$1 uid=$2 absent=$3 sudo=$4 declined=$5 debian=$6 status=$7 calls=$8 says=$9
    local commands=${10:-tmux}
    local case_dir="$work/$name"
    bin="$case_dir/bin"
    mkdir -p "$bin"
    : >"$case_dir/calls"
    : >"$case_dir/installed"
    for package in "${needed[@]}"; do
        case " $absent " in *" $package "*) ;; *) echo "$package" >>"$case_dir/installed" ;; esac
    done
    fake id "echo $uid"
    if [ "$debian" = yes ]; then
        fake dpkg-query "while read -r p; do [ \"\$p\" = \"\${!#}\" ] && { printf 'ii '; exit 0; }; done <'$case_dir/installed'; exit 1"
        fake apt-get "echo \"apt-get \$*\" >>'$case_dir/calls'
[ \"\$1\" = install ] || exit 0
[ -e '$case_dir/declined' ] && exit 1
for p in \"\$@\"; do [ \"\${p#-}\" = \"\$p\" ] && [ \"\$p\" != install ] && echo \"\$p\" >>'$case_dir/installed'; done
exit 0"
    fi
    [ "$sudo" = yes ] && fake sudo "printf 'sudo ' >>'$case_dir/calls'; exec \"\$@\""
    [ "$declined" = yes ] && : >"$case_dir/declined"
    for command in $commands; do fake "$command" "exit 0"; done

    local builds="play test"
    PATH="$bin" "$bash_path" "$needs" $builds </dev/null >"$case_dir/out" 2>"$case_dir/err"
    local got=$?
    local made
    made=$(<"$case_dir/calls")
    if [ "$got" != "$status" ] || [ "$made" != "$(printf '%b' "$calls")" ] ||
        ! [[ "$(<"$case_dir/err")" == *"$says"* ]] || [ -s "$case_dir/out" ]; then
        printf 'FAILED %s: status %s (expected %s)\ncalls:\n%s\nexpected calls:\n%b\nstderr:\n%s\n' \
            "$name" "$got" "$status" "$made" "$calls" "$(<"$case_dir/err")" >&2
        failures=$((failures + 1))
    fi
}

#     name                 uid   absent  sudo decline debian status calls  stderr
check nothing_missing      1000  ""      no   no      yes    0      ""     ""
check missing_as_root      0     tmux    no   no      yes    0 \
    "apt-get update -qq\napt-get install -y -qq tmux" "Installing what the build needs: tmux"
check missing_no_sudo      1000  tmux    no   no      yes    2      "" \
    "The build needs tmux: install them (sudo apt-get install tmux), then try again."
check missing_with_sudo    1000  tmux    yes  no      yes    0 \
    "sudo apt-get update -qq\nsudo apt-get install tmux" "Installing what the build needs: tmux"
check declined             1000  "tmux libgtest-dev" yes yes yes 2 \
    "sudo apt-get update -qq\nsudo apt-get install libgtest-dev tmux" \
    "The build needs libgtest-dev tmux: install them"
# Without Debian's tools each thing is looked for itself: tmux is on the PATH, and with no
# compiler no header is found.
check elsewhere            1000  ""      no   no      no     2      "" \
    "The build needs a C++20 compiler (g++ 12 or later), CMake 3.25 or later, the development files of ncursesw, GoogleTest: install them with this system's packages, then try again."
# With a compiler that finds every header, and the commands there, nothing is missing.
check elsewhere_all_found  1000  ""      no   no      no     0      ""     "" "tmux g++ cmake c++"

# A build the list does not know is refused.
bin="$work/unknown"
mkdir -p "$bin"
if PATH="$bin" "$bash_path" "$needs" plya </dev/null 2>/dev/null; then
    echo "FAILED unknown_build: accepted" >&2
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] || exit 1
echo "every case as expected"
