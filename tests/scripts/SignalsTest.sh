#!/usr/bin/env bash
# scripts/run-station started in the background from this script, as a
# service manager or another script starts it, on a stand-in station: TERM,
# INT and HUP sent to the script, or INT to its whole group as Ctrl+C sends
# it, end the station and the script, and the station is not started again.
run_station="$1"

source "$(dirname "${BASH_SOURCE[0]}")/StandIn.sh"

# Notes its process and waits to be ended; its turns' statuses in $work/turns
# (a blank turn waits).
cat >"$work/station" <<'STATION'
#!/usr/bin/env bash
echo "$$" >>"$WORK/starts"
end=$(sed -n "$(wc -l <"$WORK/starts")p" "$WORK/turns")
[ -n "$end" ] && exit "$end"
exec sleep 30
STATION
chmod +x "$work/station"

# Waits up to 10 s for `condition` to hold.
within_10s() {
  for _ in $(seq 100); do
    eval "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

running() { kill -0 "$1" 2>/dev/null && ! grep -q '^Z' <(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null); }

run_case() {  # name, signal, whole group (yes/no), starts before the signal, the turns' statuses...
  local name="$1" signal="$2" group="$3" starts="$4"
  shift 4
  rm -f "$work/starts"
  printf '%s\n' "$@" "" >"$work/turns"
  setsid "$run_station" "$work/station" &
  local loop=$!
  if ! within_10s '[ "$(wc -l <"$work/starts" 2>/dev/null)" = "$starts" ]'; then
    fail "$name: the station did not start"
    kill -KILL -- "-$loop"
    return
  fi
  local station
  station=$(tail -n 1 "$work/starts")
  if [ "$group" = yes ]; then kill -"$signal" -- "-$loop"; else kill -"$signal" "$loop"; fi
  local status=0
  within_10s "! running $loop" || fail "$name: the script still runs"
  within_10s "! running $station" || fail "$name: the station still runs"
  kill -KILL -- "-$loop" 2>/dev/null
  wait "$loop" || status=$?
  local expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || fail "$name: the script ended with $status, expected $expected"
  [ "$(wc -l <"$work/starts")" -eq "$starts" ] || fail "$name: started again after the signal"
}

run_case "TERM to the script" TERM no 1
run_case "INT to the script" INT no 1
run_case "HUP to the script" HUP no 1
run_case "Ctrl+C to the terminal's group" INT yes 1
run_case "TERM after a restart" TERM no 2 75

[ "$failures" -eq 0 ] && echo "signals: all cases passed"
exit "$failures"
