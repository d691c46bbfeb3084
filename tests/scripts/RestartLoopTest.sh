#!/usr/bin/env bash
# scripts/run on stand-ins: restarts start the station again, one copy at a
# time; any other end, Ctrl+C included, ends the script with its status.
source "$(dirname "${BASH_SOURCE[0]}")/StandIn.sh"

run_case() {  # name, expected status, expected starts, the turns' statuses...
  local name="$1" expected="$2" starts="$3"
  shift 3
  rm -f "$work/starts" "$work/errors"
  printf '%s\n' "$@" >"$work/turns"
  "$run" --uno "dos tres" >/dev/null &
  local script=$! status=0
  wait "$script" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: ended with $status, expected $expected"
  [ "$(lines "$work/starts")" -eq "$starts" ] || fail "$name: $(lines "$work/starts") starts, expected $starts"
  cut -d' ' -f2- "$work/starts" | grep -qv "^$script --uno dos tres\$" &&
    fail "$name: not started by the script itself, with its arguments"
  [ -e "$work/errors" ] && fail "$name: a second copy ran"
}

run_case "two restarts, then an end" 3 3 75 75 3
run_case "a plain end" 0 1 0
run_case "a failed start is not retried" 1 1 1
run_case "Ctrl+C after a restart" 130 2 75 INT

[ "$failures" -eq 0 ] && echo "restart loop: all cases passed"
exit "$failures"
