#!/usr/bin/env bash
# scripts/run on stand-ins, started in the background as a service manager or
# another script starts it: TERM, INT and HUP sent to the script, or INT to
# its whole group as Ctrl+C sends it, end the script and what it runs, at any
# moment, and no station starts after them.
source "$(dirname "${BASH_SOURCE[0]}")/StandIn.sh"

step_case() {  # signal, whole group (yes/no), the step
  local name="$1 during the $3"
  [ "$2" = no ] || name="$1 to the group during the $3"
  fresh "$3"
  start_script "$name" '[ "$(lines "$work/step")" = 2 ]' || return
  signal_script "$name" "$1" "$2" "$(by "$1")"
  [ ! -e "$work/starts" ] || fail "$name: the station started"
}
step_case TERM no build
step_case INT no build
step_case HUP no build
step_case INT yes build
step_case TERM no install
step_case HUP no configure

station_case "TERM to the script" TERM no 1 "$(by TERM)" wait
station_case "INT to the script" INT no 1 "$(by INT)" wait
station_case "HUP to the script" HUP no 1 "$(by HUP)" wait
station_case "Ctrl+C to the terminal's group" INT yes 1 "$(by INT)" wait
station_case "TERM after a restart" TERM no 2 "$(by TERM)" 75 wait
station_case "a restart as the answer to TERM" TERM no 1 "$(by TERM)" "answer 75"

# Under nohup, a HUP reaches neither the script nor the station.
hup_ignored() { (((0x$(awk '/^SigIgn:/ { print $2 }' "/proc/$1/status") & 1) == 1)); }
fresh "" wait
launch=(nohup)
if start_script "nohup" '[ "$(lines "$work/starts")" = 1 ]'; then
  hup_ignored "$script" || fail "nohup: the script does not ignore HUP"
  hup_ignored "${ended[0]}" || fail "nohup: the station does not ignore HUP"
  signal_script "nohup" TERM no "$(by TERM)"
fi
launch=()

[ "$failures" -eq 0 ] && echo "signals: all cases passed"
exit "$failures"
