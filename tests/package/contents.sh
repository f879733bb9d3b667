#!/usr/bin/env bash
# What the Debian package holds, from an install of this build into a folder, as the package is made: both programs
# side by side and the commands that start them, every database file with a tool that deploys them, the desktop entry
# and its icon, and the packages that it names for run time.
#
#   tests/package/contents.sh BUILD_FOLDER
#
# The .deb itself is built and tried in a clean Debian by scripts/package try, which is too slow for every run.
set -euo pipefail
build=$(realpath "$1")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=()
fail() {
    failures+=("$*")
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

# Korvel starts the map viewer from its own folder.
for program in Korvel Lumaris; do
    [[ -x $usr/lib/korvel/$program ]] || fail "usr/lib/korvel/$program is missing"
done
[[ $(readlink -f "$usr/bin/korvel") == "$usr/lib/korvel/Korvel" ]] || fail "the korvel command starts no Korvel"
[[ $(readlink -f "$usr/bin/korvel-db") == "$usr/share/korvel/scripts/db" ]] || fail "korvel-db is not the tool"
diff -r db "$usr/share/korvel/db" >&2 || fail "the database files differ from db/"

entry=$usr/share/applications/korvel.desktop
desktop-file-validate "$entry" >&2 || fail "the desktop entry is not valid"
command=$(sed -n 's/^Exec=//p' "$entry")
[[ -e $usr/bin/$command ]] || fail "the desktop entry starts $command, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the desktop entry's icon $icon is not installed"

# Every library the programs load must come from a Debian package, or the package cannot name it.
mkdir "$stage/debian" && touch "$stage/debian/control"
(cd "$stage" && dpkg-shlibdeps -O usr/lib/korvel/Korvel usr/lib/korvel/Lumaris 2>&1) | grep -q '^shlibs:Depends=libc6' ||
    fail "dpkg-shlibdeps cannot name the programs' libraries"

# What the scripts install for running Korvel, the package names too; the server only as a suggestion.
named() {
    sed -n "s/^set($1 \"\\(.*\\)\")$/\\1/p" "$build/CPackConfig.cmake" | tr ',' '\n' | sed 's/^ *//; s/ .*//'
}
depends=$(named CPACK_DEBIAN_PACKAGE_DEPENDS)
suggests=$(named CPACK_DEBIAN_PACKAGE_SUGGESTS)
while read -r package; do
    if [[ $package == postgresql-15 ]]; then
        grep -qx "$package" <<<"$suggests" || fail "the package does not suggest $package"
    else
        grep -qx "$package" <<<"$depends" || fail "the package does not depend on $package"
    fi
done < <(sed -n '/^# Running/,/^$/{/^[a-z]/p}' scripts/lib/packages.txt)

# The installed tool deploys an office from the installed files, and its psql reads files where it is called.
export PGDATABASE=package_contents_$$
# The superuser's step of docs/office.md, from the installed file, between the deploy and its audit.
if "$usr/bin/korvel-db" init >/dev/null && "$usr/bin/korvel-db" migrate >/dev/null &&
    /usr/lib/postgresql/15/bin/psql -h "$KORVEL_TEST_SERVER" -U korvel_admin -Xq -v ON_ERROR_STOP=1 \
        -f "$usr/share/korvel/db/superuser.sql" >/dev/null; then
    echo 'SELECT UserID FROM tbUser' >"$stage/query.sql"
    [[ $(cd "$stage" && "$usr/bin/korvel-db" psql -XAtqf query.sql) == admin ]] ||
        fail "korvel-db psql does not read a file of the folder it is called from"
    "$usr/bin/korvel-db" audit >/dev/null || fail "the new office fails the audit"
else
    fail "the installed korvel-db cannot deploy an office"
fi
"$usr/bin/korvel-db" psql -Xq -d postgres -c "DROP DATABASE IF EXISTS $PGDATABASE" || true

((${#failures[@]} == 0)) || { printf '%s\n' "${failures[@]}" >&2 && exit 1; }
echo "The package holds what an office needs."
