# Sourced by scripts/run: TERM, INT and HUP end the script at any moment and
# end what it runs at that moment, a step with everything below it, or the
# station; no step and no station starts after them.
#   kalvo_catch_signals "$@"   first: sets the traps
#   kalvo_step COMMAND...      runs one step (a command or a function)
#   kalvo_run_station PROGRAM [arguments...]
# After a signal the script ends with 128 plus its number, but while the
# station runs: then it ends with the station's own status (a restart asked
# for as the signal came is not one, and counts as the signal).

kalvo_signal=""   # the last signal received, if any
kalvo_received=0  # how many were received
kalvo_status=0

kalvo_catch_signals() {  # the script's arguments
  # Started in the background by another script, a script begins with INT
  # ignored, and a shell cannot trap a signal ignored when it starts. A HUP
  # ignored at start (nohup) stays ignored.
  local key value ignored=0
  while read -r key value; do
    [ "$key" != SigIgn: ] || ignored=$value
  done </proc/$$/status
  if (((0x$ignored >> 1) & 1)); then
    exec env --default-signal=INT "$BASH" "$0" "$@"
  fi
  local each
  for each in TERM INT HUP; do
    # Only noted: a trap can run inside a timed read, which may cut it short.
    trap "kalvo_signal=$each; kalvo_received=\$((kalvo_received + 1))" "$each"
  done
}

kalvo_stop_if_signalled() {
  [ -z "$kalvo_signal" ] || exit $((128 + $(kill -l "$kalvo_signal")))
}

# The processes below one, as their parents' links stand now.
kalvo_descendants() {  # process
  local -A children=()
  local file stat rest
  for file in /proc/[0-9]*/stat; do
    stat=""
    { read -rd '' stat || :; } 2>/dev/null <"$file"
    [ -n "$stat" ] || continue  # it has ended
    rest=${stat##*) }  # past the name, which may hold anything
    rest=${rest#* }
    children[${rest%% *}]+=" ${file:6:-5}"
  done
  local queue=("$1") pid
  while [ ${#queue[@]} -gt 0 ]; do
    pid=${queue[0]}
    queue=("${queue[@]:1}")
    for pid in ${children[$pid]:-}; do
      echo "$pid"
      queue+=("$pid")
    done
  done
}

# Sends a signal to a process and every process below it. They are stopped
# first, until no new one shows, so that none starts another out of reach;
# then signalled and let go.
kalvo_signal_tree() {  # signal, process
  local -A held=()
  local tree=() fresh pid
  for _ in {1..20}; do
    fresh=()
    for pid in "$2" $(kalvo_descendants "$2"); do
      [ -n "${held[$pid]:-}" ] || fresh+=("$pid")
    done
    [ ${#fresh[@]} -gt 0 ] || break
    kill -STOP "${fresh[@]}" 2>/dev/null || :
    for pid in "${fresh[@]}"; do held[$pid]=1; done
    tree+=("${fresh[@]}")
  done
  kill -"$1" "${tree[@]}" 2>/dev/null || :
  kill -CONT "${tree[@]}" 2>/dev/null || :
}

# Waits for a process to end, passing on each signal received meanwhile
# (also just before it started), and sets kalvo_status to its status. A wait
# that a trapped signal cuts short as the process ends can lose its status,
# so the shell is left to collect it, which it does as the process ends, and
# is asked for it once it is gone.
kalvo_wait() {  # process, reach: "tree" (it and every process below it) or "alone"
  [ -n "${kalvo_pause:-}" ] || exec {kalvo_pause}<> <(:)  # never ready to read
  local passed=0
  while kill -0 "$1" 2>/dev/null; do
    if ((kalvo_received > passed)); then
      passed=$kalvo_received
      if [ "$2" = tree ]; then
        kalvo_signal_tree "$kalvo_signal" "$1"
      else
        kill -"$kalvo_signal" "$1" 2>/dev/null || :
      fi
    fi
    read -rt 0.1 -u "$kalvo_pause" || :
  done
  kalvo_status=0
  wait "$1" || kalvo_status=$?
}

# Runs a step in the background, so that the traps run while it runs, with
# INT as in the foreground and the terminal's input; returns its status.
kalvo_step() {  # command or function, arguments...
  kalvo_stop_if_signalled
  ( trap - INT; "$@" ) <&0 &
  kalvo_wait $! tree
  kalvo_stop_if_signalled
  return "$kalvo_status"
}

# Runs the station and starts it again each time it ends asking for a restart
# (status 75), one copy at a time; then ends the script with its status.
kalvo_run_station() {  # program, arguments...
  kalvo_stop_if_signalled
  while [ -z "$kalvo_signal" ]; do
    ( trap - INT; exec "$@" ) <&0 &
    kalvo_wait $! alone
    [ "$kalvo_status" -eq 75 ] || break
  done
  [ "$kalvo_status" -ne 75 ] || kalvo_stop_if_signalled
  exit "$kalvo_status"
}
