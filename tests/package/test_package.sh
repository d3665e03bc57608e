#!/usr/bin/env bash
# The Debian package as a user gets it: built, checked by lintian, installed
# into a scratch root with its own dpkg database, used, and removed again.
# Usage: tests/package/test_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

# Quiet when it works; everything it said when it does not.
quietly() {
  local out
  out=$("$@" 2>&1) || { echo "$out" >&2; return 1; }
}

quietly cmake --build "$build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/aircoil_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

fail() { echo "package: $*" >&2; exit 1; }

# cmake --install puts the program and both manual pages under a prefix.
prefix=$(mktemp -d)
cmake --install "$build" --prefix "$prefix" >/dev/null
for path in bin/aircoil share/man/man1/aircoil.1.gz share/man/hu/man1/aircoil.1.gz; do
  [ -f "$prefix/$path" ] || fail "cmake --install does not put $path"
done
rm -rf "$prefix"

# The web page, when the build was given one (AIRCOIL_WEB_PAGE_DIR) or
# builds one with the emscripten it found.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
page_dir=$(cached AIRCOIL_WEB_PAGE_DIR)
emcmake=$(cached AIRCOIL_EMCMAKE)
page_files=()
if [ -n "$page_dir" ] ||
   { [ "$(cached AIRCOIL_PAGE_IN_PACKAGE)" = ON ] && [ -n "$emcmake" ] && [ "${emcmake%-NOTFOUND}" = "$emcmake" ]; }; then
  for file in index.html app.js worker.js aircoil.js aircoil.wasm aircoil-embedded.js; do
    page_files+=("./usr/share/aircoil/web/$file")
  done
fi

info=$(dpkg-deb --info "$deb")
for field in "Package: aircoil" "Version: $version" "Section: electronics" "Depends: libc6" \
             "Maintainer: " "Homepage: " "Description: "; do
  grep -q "^ $field" <<<"$info" || fail "control lacks '$field'"
done
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/aircoil ./usr/share/man/man1/aircoil.1.gz ./usr/share/man/hu/man1/aircoil.1.gz \
            ./usr/share/doc/aircoil/copyright ./usr/share/doc/aircoil/changelog.gz \
            ${page_files[@]+"${page_files[@]}"}; do
  grep -q " $path\$" <<<"$contents" || fail "no $path in the package"
done

# lintian's errors fail the package; its warnings are shown.
report=$(lintian --allow-root "$deb" 2>&1 || true)
[ -z "$report" ] || echo "$report"
! grep -q '^E:' <<<"$report" || fail "lintian reports errors"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Both manual pages render without a warning.
dpkg-deb -x "$deb" "$scratch/x"
for page in usr/share/man/man1/aircoil.1.gz usr/share/man/hu/man1/aircoil.1.gz; do
  warnings=$(zcat "$scratch/x/$page" | groff -man -Tutf8 -K utf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$scratch/x/$page" 2>&1 >/dev/null)
  [ -z "$rendered" ] || fail "$page: $rendered"
done

# Install into a root of its own, with its own dpkg database; the libraries
# the binary needs are the machine's.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
# The machine's entries for the packages the program depends on: with them
# dpkg checks the dependencies rather than being told to ignore them, which
# it would warn about on every run.
# Their file lists are empty here: the files are the machine's, not the
# scratch root's.
for dep in $(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g'); do
  { dpkg-query --status "$dep"; echo; } >>"$root/var/lib/dpkg/status"
  touch "$root/var/lib/dpkg/info/$(dpkg-query --showformat='${binary:Package}' --show "$dep").list"
done
dpkg_root=(dpkg --root="$root" --force-not-root --force-script-chrootless --log=/dev/null)
"${dpkg_root[@]}" -i "$deb" >/dev/null
[ -x "$root/usr/bin/aircoil" ] || fail "aircoil is not installed in bin"
PATH="$root/usr/bin:$PATH" command -v aircoil | grep -q "^$root/usr/bin/aircoil$" || fail "not on PATH"
# man finds the pages from the program's place on the PATH; the Hungarian one
# under a Hungarian locale, made here for the purpose.
localedef -i hu_HU -f UTF-8 "$scratch/hu_HU.UTF-8" 2>/dev/null || true
on_path() { env PATH="$root/usr/bin:$PATH" LOCPATH="$scratch" "$@"; }
on_path LC_ALL=C.UTF-8 man -w aircoil | grep -qx "$root/usr/share/man/man1/aircoil.1.gz" ||
  fail "man aircoil does not find the English page"
on_path LC_ALL=hu_HU.UTF-8 man -w aircoil | grep -qx "$root/usr/share/man/hu/man1/aircoil.1.gz" ||
  fail "man aircoil does not find the Hungarian page"

# The installed program tells its version, the package's.
[ "$(on_path aircoil --version | head -n 1)" = "aircoil $version" ] ||
  fail "aircoil --version does not say $version"

# A session with the installed program.
(cd "$here/../e2e" && AIRCOIL="$root/usr/bin/aircoil" quietly python3 -m unittest -q test_session) ||
  fail "the session tests fail with the installed program"

# The installed page: its module is WebAssembly, and the page loads it.
if [ -n "$page_dir" ]; then
  web="$root/usr/share/aircoil/web"
  [ "$(head -c 4 "$web/aircoil.wasm" | od -An -c | tr -d ' ')" = '\0asm' ] ||
    fail "the installed aircoil.wasm is not WebAssembly"
  grep -q 'aircoil-embedded.js' "$web/app.js" || fail "the installed page does not start its worker"
fi

"${dpkg_root[@]}" -r aircoil >/dev/null
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "package: $(basename "$deb") installs, works and removes cleanly"
