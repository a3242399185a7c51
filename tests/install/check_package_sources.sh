#!/usr/bin/env bash
# The package's documents as kept in the repository: the AppStream metainfo
# validates and shows pictures that exist, the manual pages format without a
# warning and the one of quillo-cli names every command and option the
# program's --help names, and the change log, the metainfo and the build
# agree on the version.
set -euo pipefail
cli=$1 version=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
source "$(dirname "$0")/help_words.sh"
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for metainfo in "$root"/packaging/*.metainfo.xml; do
  id=$(basename "$metainfo" .metainfo.xml)
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "$id does not validate: $out"
  grep -qE '^ *[EWIP]: ' <<<"$out" && fail "$id: $out"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" &&
    [ -f "$root/packaging/$id.desktop" ] || fail "$id: no launchable $id.desktop beside it"
  for picture in $(grep -oE '<image[^>]*>[^<]+' "$metainfo" | sed 's/.*>//'); do
    [ -f "$root/docs/screenshots/$(basename "$picture")" ] || fail "$id shows $picture, not in docs/screenshots"
  done
  release=$(grep -oE '<release version="[^"]+"' "$metainfo" | head -1 | cut -d'"' -f2)
  [ "$release" = "$version" ] || fail "$id's newest release is '$release', the build is $version"
done

changelog=$(head -1 "$root/packaging/changelog")
[[ $changelog == "quillo ($version-"* ]] || fail "the change log starts with '$changelog', the build is $version"

# The check lintian makes: groff's warnings while formatting.
for page in "$root"/docs/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

page=$(MANWIDTH=200 man -l -P cat "$root/docs/man/quillo-cli.1" 2>/dev/null)
for word in $(help_words "$cli"); do
  grep -qE -- "(^|[^a-z-])$word([^a-z-]|\$)" <<<"$page" || fail "--help names $word, the manual page does not"
done

[ "$failures" -eq 0 ] || exit 1
echo "package documents OK"
