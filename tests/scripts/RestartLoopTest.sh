#!/usr/bin/env bash
# scripts/run-station, driven with a stand-in station: restarts start it
# again, one copy at a time; any other end, Ctrl+C included, ends the loop
# with its status.
run_station="$1"

source "$(dirname "${BASH_SOURCE[0]}")/StandIn.sh"

# Notes its parent and arguments, fails loudly when another copy runs, and
# ends with the status of its turn in $work/turns (one per line).
cat >"$work/station" <<'STATION'
#!/usr/bin/env bash
[ -e "$WORK/running" ] && echo "second copy" >>"$WORK/errors"
touch "$WORK/running"
echo "$PPID $*" >>"$WORK/starts"
turn=$(wc -l <"$WORK/starts")
end=$(sed -n "${turn}p" "$WORK/turns")
rm "$WORK/running"
[ "$end" = "INT" ] && kill -INT $$
exit "${end:-0}"
STATION
chmod +x "$work/station"

run_case() {  # name, expected status, expected starts, the turns' statuses...
  local name="$1" expected="$2" starts="$3"
  shift 3
  rm -f "$work/starts" "$work/errors"
  printf '%s\n' "$@" >"$work/turns"
  "$run_station" "$work/station" --uno "dos tres" &
  local loop=$! status=0
  wait "$loop" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: ended with $status, expected $expected"
  [ "$(wc -l <"$work/starts")" -eq "$starts" ] || fail "$name: $(wc -l <"$work/starts") starts, expected $starts"
  grep -qv "^$loop --uno dos tres\$" "$work/starts" && fail "$name: not started by the loop itself, with its arguments"
  [ -e "$work/errors" ] && fail "$name: a second copy ran"
}

run_case "two restarts, then an end" 3 3 75 75 3
run_case "a plain end" 0 1 0
run_case "a failed start is not retried" 1 1 1
run_case "Ctrl+C after a restart" 130 2 75 INT

[ "$failures" -eq 0 ] && echo "restart loop: all cases passed"
exit "$failures"
