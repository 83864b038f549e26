# Shared by scripts/run and scripts/test: the Debian packages Tarnex needs, and the build.
# Sourced, not run.

TARNEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TARNEX_BUILD=${TARNEX_BUILD:-$TARNEX_ROOT/build}

# Compiler and build tools, Qt 6 Widgets, xcb for the X11 requests that Qt does not make, the
# window font (Liberation Sans Narrow, which only fonts-liberation has), and Xvfb for the
# real-window test.
TARNEX_PACKAGES=(g++ make cmake qt6-base-dev libxcb1-dev fonts-liberation xvfb xauth)
# Only CI's sanitizer build and fuzz runs need these (clang with libFuzzer, ASan and UBSan):
# pass them to tarnex_install_packages.
TARNEX_SANITIZER_PACKAGES=(clang-14 libclang-rt-14-dev)

tarnex_install_packages() {
    local missing=() pkg
    for pkg in "${TARNEX_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Tarnex needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The tests run as on a Polish desktop, in pl_PL.UTF-8: Debian's locales package, the locale
# enabled in /etc/locale.gen, and locale-gen.
tarnex_polish_locale() {
    locale -a 2>/dev/null | grep -qix 'pl_PL.utf-\?8' && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The tests run in the pl_PL.UTF-8 locale, which this system lacks. Make it with:" >&2
        echo "  sudo apt-get install -y locales" >&2
        echo "  sudo sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen && sudo locale-gen" >&2
        exit 1
    fi
    tarnex_install_packages locales
    sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen
    locale -a | grep -qix 'pl_PL.utf-\?8' || { echo "locale-gen made no pl_PL.UTF-8" >&2; exit 1; }
}

tarnex_build() {
    cmake -S "$TARNEX_ROOT" -B "$TARNEX_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$TARNEX_BUILD" -j "$(nproc)"
}
