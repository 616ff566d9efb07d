# Shared by ./run and ./test: installs the Debian packages that are missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")"

# breeze-icon-theme: the button pictures (SVG, drawn through libqt6svg6's icon engine);
# qt6-translations-l10n: Qt's own dialogs in Finnish.
PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-webengine-dev qt6-image-formats-plugins
          libgl-dev libgtest-dev libbenchmark-dev breeze-icon-theme libqt6svg6 qt6-translations-l10n
          pkg-config libxcb1-dev xvfb openbox icewm x11-utils xdotool)
# CI adds packages of its own (EXTRA_PACKAGES).
read -r -a extra <<<"${EXTRA_PACKAGES:-}"
PACKAGES+=("${extra[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q </dev/null
  $SUDO apt-get install -y -q "${missing[@]}" </dev/null
fi

# CI builds a second tree (BUILD_DIR) with options of its own (CMAKE_OPTIONS), and every tree
# with warnings as errors (TUVARO_WERROR=ON); given each time, so that it never sticks to a tree.
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVARO_WERROR="${TUVARO_WERROR:-OFF}" \
      ${CMAKE_OPTIONS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
