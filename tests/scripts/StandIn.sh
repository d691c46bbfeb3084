# Shared by the tests of scripts/run (its path is the first argument): a work
# folder, removed at the end, found as $WORK, with stand-ins for all the
# script runs (the package query, cmake, kalvo-db and the station) and its
# own settings and data; and the failures counted.
run="$1"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export WORK="$work"
export PATH="$work/bin:$PATH" KALVO_BUILD_RUN="$work/build"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$work/bin" "$work/build/app"
: >"$work/waits"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The steps: each waits when $WORK/waits names it, noting its process and
# then its child's in $WORK/step while the child waits.
cat >"$work/waits_as.sh" <<'STEP'
waits_as() {
  read -r waits <"$WORK/waits" 2>/dev/null
  [ "$waits" = "$1" ] || return 0
  echo $$ >>"$WORK/step"
  sh -c 'echo $$ >>"$WORK/step"; exec sleep 30'
}
STEP
cat >"$work/bin/dpkg-query" <<'STEP'
#!/bin/sh
. "$WORK/waits_as.sh"
waits_as install
for package; do
  case "$package" in -*) ;; *) echo "$package install ok installed" ;; esac
done
STEP
cat >"$work/bin/cmake" <<'STEP'
#!/bin/sh
. "$WORK/waits_as.sh"
if [ "$1" = --build ]; then waits_as build; else waits_as configure; fi
STEP
# No database file: the settings name none.
printf '#!/bin/sh\nexit 0\n' >"$work/build/app/kalvo-db"

# The station notes its process, its parent and arguments, fails loudly when
# another copy runs, then does what its turn in $WORK/turns says (one per
# line): a status ends it with that status, "INT" ends it by that signal,
# "wait" waits to be ended and "answer N" waits and answers TERM, INT or HUP
# with status N.
cat >"$work/build/app/kalvo" <<'STATION'
#!/bin/sh
[ -e "$WORK/running" ] && echo "second copy" >>"$WORK/errors"
: >"$WORK/running"
: >>"$WORK/starts"
turn=0
while read -r line; do turn=$((turn + 1)); done <"$WORK/starts"
while read -r end answer && [ $turn -gt 0 ]; do turn=$((turn - 1)); done <"$WORK/turns"
case "$end" in
  answer)
    trap 'exit $answer' TERM INT HUP
    sleep 30 &
    echo "$$ $PPID $*" >>"$WORK/starts"
    wait
    ;;
  wait)
    echo "$$ $PPID $*" >>"$WORK/starts"
    exec sleep 30
    ;;
esac
echo "$$ $PPID $*" >>"$WORK/starts"
rm "$WORK/running"
[ "$end" = INT ] && kill -INT $$
exit "${end:-0}"
STATION
chmod +x "$work/bin/dpkg-query" "$work/bin/cmake" "$work/build/app/kalvo-db" "$work/build/app/kalvo"

# Waits up to 10 s for `condition` to hold.
within_10s() {
  for _ in $(seq 100); do
    eval "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# A process that has not ended (nor only waits to be collected).
running() {
  local stat=""
  read -r stat 2>/dev/null <"/proc/$1/stat"
  stat=${stat##*) }
  [ -n "$stat" ] && [ "${stat:0:1}" != Z ]
}

lines() {
  local all=()
  [ ! -e "$1" ] || mapfile -t all <"$1"
  echo ${#all[@]}
}

fresh() {  # the step that waits (or none), the station's turns...
  rm -f "$work/starts" "$work/step" "$work/errors" "$work/running"
  echo "$1" >"$work/waits"
  shift
  printf '%s\n' "$@" >"$work/turns"
}

# Starts the script in a group of its own, under `launch`, and waits until
# `ready` holds; sets `script`, and `ended`: the processes that a signal
# then must end (the step's, or the last station started).
start_script() {  # name, ready
  setsid "${launch[@]}" "$run" >/dev/null 2>&1 &
  script=$!
  if ! within_10s "$2"; then
    fail "$1: never got ready"
    kill -KILL -- "-$script"
    return 1
  fi
  ended=($(cat "$work/step" 2>/dev/null) $(tail -n 1 "$work/starts" 2>/dev/null | cut -d' ' -f1))
}
launch=()

# Sends the signal to the script, or to its whole group, and checks that the
# script and `ended` end, the script with the expected status.
signal_script() {  # name, signal, whole group (yes/no), expected status
  if [ "$3" = yes ]; then kill -"$2" -- "-$script"; else kill -"$2" "$script"; fi
  within_10s "! running $script" || fail "$1: the script still runs"
  local pid status=0
  for pid in "${ended[@]}"; do
    within_10s "! running $pid" || fail "$1: process $pid still runs"
  done
  kill -KILL -- "-$script" 2>/dev/null
  wait "$script" || status=$?
  [ "$status" -eq "$4" ] || fail "$1: the script ended with $status, expected $4"
}

by() { echo $((128 + $(kill -l "$1"))); }

station_case() {  # name, signal, whole group, starts before the signal, expected status, the turns...
  local name="$1" signal="$2" group="$3" starts="$4" expected="$5"
  shift 5
  fresh "" "$@"
  start_script "$name" "[ \"\$(lines \"\$work/starts\")\" = $starts ]" || return
  signal_script "$name" "$signal" "$group" "$expected"
  [ "$(lines "$work/starts")" -eq "$starts" ] || fail "$name: started again after the signal"
}
