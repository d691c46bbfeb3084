#!/usr/bin/env bash
# scripts/run on stand-ins: a station that answers a signal sent to the script
# with a status of its own gives the script that status every time; run many
# times, with the script and the station on one processor, where the script
# would most often lose the race to the station's end.
source "$(dirname "${BASH_SOURCE[0]}")/StandIn.sh"

cpus=$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)
launch=(taskset -c "${cpus%%[-,]*}")
for round in $(seq 40); do
  station_case "round $round" TERM no 1 3 "answer 3"
done

[ "$failures" -eq 0 ] && echo "the station's own status: all rounds passed"
exit "$failures"
