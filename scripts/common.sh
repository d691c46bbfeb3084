# Shared by scripts/run and scripts/test: installs what is missing, then configures a build folder.
set -euo pipefail

KALVO_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

KALVO_PACKAGES=(
  cmake ninja-build g++ ccache
  qt6-base-dev libsqlite3-dev unixodbc unixodbc-dev libsqliteodbc tdsodbc
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
)

kalvo_install_packages() {
  local installed missing=() package
  installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${KALVO_PACKAGES[@]}" 2>/dev/null || :)$'\n'
  for package in "${KALVO_PACKAGES[@]}"; do
    [[ $installed == *$'\n'"$package install ok installed"$'\n'* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# kalvo_configure FOLDER [cmake options...]
kalvo_configure() {
  local folder="$1"
  shift
  cmake -S "$KALVO_SOURCE" -B "$folder" -G Ninja "$@" >/dev/null
}
