# Shared by scripts/run and scripts/test: install what is missing, then
# configure and build in build/. Sourced, not run.
set -euo pipefail

TK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TK_BUILD="${TK_BUILD_DIR:-$TK_ROOT/build}"

tk_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev
             libgl-dev libgtest-dev libgmock-dev poppler-utils tidy
             qt6-translations-l10n)

tk_install_missing() {
    local missing=()
    for p in "${tk_packages[@]}" "$@"; do # "$@": packages of one task only
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

tk_build() {
    local werror=OFF
    [ "${TK_WERROR:-0}" = "1" ] && werror=ON
    if [ ! -f "$TK_BUILD/build.ninja" ]; then
        cmake -S "$TK_ROOT" -B "$TK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DTUNTIKAARI_WERROR=$werror >/dev/null
    fi
    cmake --build "$TK_BUILD" "$@"
}
