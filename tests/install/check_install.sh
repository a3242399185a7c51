#!/usr/bin/env bash
# Installs the build into a staging folder (as a package would) and checks the
# installed tree: the program folder with its read-only files, commands on the
# path that reach it, desktop entries that validate, icons, manual pages and
# the package's documents, and an installed program that runs from there.
set -euo pipefail
build_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
root=$stage/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in lib/quillo/quillo-cli lib/quillo/Quillo lib/quillo/Karbin lib/quillo/Langs/1033/Karbin.ini lib/quillo/Langs/1033/QuilloStrs.ini lib/quillo/Langs/2052/help/index.html \
         lib/quillo/art/quillo_main_bg.png share/applications/com.corvane.quillo.desktop share/applications/com.corvane.karbin.desktop \
         share/metainfo/com.corvane.quillo.metainfo.xml share/metainfo/com.corvane.karbin.metainfo.xml \
         share/man/man1/quillo.1.gz share/man/man1/quillo-cli.1.gz share/man/man1/karbin.1.gz \
         share/doc/quillo/copyright share/doc/quillo/changelog.Debian.gz share/bash-completion/completions/quillo-cli \
         share/icons/hicolor/scalable/apps/quillo.svg share/icons/hicolor/48x48/apps/karbin.png; do
  [ -e "$root/$f" ] || fail "missing $f"
done
[ "$(readlink "$root/bin/quillo-cli")" = "../lib/quillo/quillo-cli" ] || fail "bin/quillo-cli is not a link into the program folder"
[ "$(readlink "$root/bin/quillo")" = "../lib/quillo/Quillo" ] || fail "bin/quillo is not a link to the program"
[ "$(readlink "$root/bin/karbin")" = "../lib/quillo/Karbin" ] || fail "bin/karbin is not a link to the program"
desktop-file-validate "$root"/share/applications/*.desktop "$(dirname "$0")"/../../packaging/*.desktop ||
  fail "desktop entries do not validate"
# Compressed as Debian wants them: no name and no time stamp in the header.
for gz in "$root"/share/man/man1/*.gz "$root"/share/doc/quillo/*.gz; do
  gzip -t "$gz" || fail "$gz is not gzip"
  # Header bytes 3 to 7: the flags (a name would set one) and the time.
  [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' ')" = 0000000000 ] || fail "$gz keeps its name or time"
done

# The installed command runs through its link and finds the packs beside the
# program; its settings go to the folder it is told (a private one here).
out=$(HOME="$stage/home" QUILLO_PROGRAM_FOLDER="$stage/settings" "$root/bin/quillo-cli" categories)
grep -q "Temporary Files" <<<"$out" || fail "installed quillo-cli did not list its categories: $out"
echo "installed tree OK"
