# shellcheck shell=bash
# Installing and building. Sourced from the root of the checkout.

export LC_ALL=C.UTF-8

install_packages() {
    local wanted installed missing sudo=()
    wanted=$(grep -vE '^(#|$)' scripts/lib/packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=600 update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qy -o DPkg::Lock::Timeout=600 install --no-install-recommends "${missing[@]}"
}

# How many compilers or tests run at once.
jobs() {
    echo "${KORVEL_JOBS:-$(nproc)}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" -j "$(jobs)" ${1:+--target "$@"}
}
