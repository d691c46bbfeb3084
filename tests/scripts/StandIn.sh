# Shared by the tests of scripts/run-station: a work folder, removed at the
# end, that the stand-in station finds as $WORK, and the failures counted.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export WORK="$work"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
