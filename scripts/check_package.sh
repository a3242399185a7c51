#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built with lintian, then
# installs it with apt (which brings its dependencies) and checks that it
# runs: its manual pages, metainfo and completion, the commands on the path,
# the main window on a private X server, and that the installed program keeps
# its settings in the user's folder, not in its own. Then removes it again.
# Needs root; changes the machine's installed packages for its duration.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls -1t ${BUILD_DIR:-build-package}/quillo_*.deb | head -1)
work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  apt-get remove -y -qq quillo >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# lintian's default profile (the distribution's: debian on Debian); any
# error or warning fails, and every tag it reports is shown.
lintian --allow-root --fail-on error,warning "$deb" || fail "lintian reports the tags above"

apt-get install -y -qq "./$deb" >/dev/null
appstreamcli validate --no-net /usr/share/metainfo/com.corvane.quillo.metainfo.xml \
  /usr/share/metainfo/com.corvane.karbin.metainfo.xml || fail "the installed metainfo does not validate"
desktop-file-validate /usr/share/applications/com.corvane.quillo.desktop \
  /usr/share/applications/com.corvane.karbin.desktop || fail "the installed desktop entries do not validate"
for command in quillo quillo-cli karbin; do
  man -w "$command" | grep -qx "/usr/share/man/man1/$command.1.gz" || fail "man finds no page for $command"
done
man -P cat quillo-cli 2>/dev/null | grep -q 'quillo-cli schedule daily|weekly|monthly \[SELECTION\]' ||
  fail "man quillo-cli does not show the installed page"
bash -c 'source /usr/share/bash-completion/completions/quillo-cli && complete -p quillo-cli' >/dev/null ||
  fail "the installed bash completion does not register for quillo-cli"
for command in quillo quillo-cli karbin; do
  dpkg -L quillo | grep -q "^/usr/bin/$command\$" || fail "no /usr/bin/$command"
done
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
quillo-cli categories | grep -q 'Temporary Files' || fail "quillo-cli does not run"

Xvfb :77 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb_pid=$!
export DISPLAY=:77
sleep 1
quillo & quillo_pid=$!
for _ in $(seq 100); do
  xdotool search --pid "$quillo_pid" --onlyvisible --name '^Quillo$' >/dev/null 2>&1 && break
  sleep 0.1
done
window=$(xdotool search --pid "$quillo_pid" --onlyvisible --name '^Quillo$' | head -1)
[ -n "$window" ] || fail "no Quillo window"
# The first show offers the upgrade; No (Escape) leaves it.
for _ in $(seq 100); do
  question=$(xdotool search --onlyvisible --name '^Upgrade$' 2>/dev/null | head -1) && [ -n "$question" ] && break
  sleep 0.1
done
[ -n "${question:-}" ] || fail "no upgrade question"
xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
xdotool key Escape
sleep 0.5
geometry=$(xdotool getwindowgeometry "$window" | grep Geometry)
# Closed by its own close button, so that it saves its settings on the way out.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 760)) $((Y + 17)) click 1
for _ in $(seq 100); do kill -0 "$quillo_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$quillo_pid" 2>/dev/null && fail "Quillo did not close"
[ -f "$XDG_CONFIG_HOME/quillo/Config/Config.ini" ] || fail "settings not in the user's folder"
[ ! -e /usr/lib/quillo/Config ] || fail "the installed program wrote into its own folder"

# The installer starts with its window; nothing is downloaded until Start.
karbin & karbin_pid=$!
for _ in $(seq 100); do
  karbin_window=$(xdotool search --pid "$karbin_pid" --onlyvisible --name . 2>/dev/null | head -1) &&
    [ -n "$karbin_window" ] && break
  sleep 0.1
done
[ -n "${karbin_window:-}" ] || fail "no Karbin window"
karbin_geometry=$(xdotool getwindowgeometry "$karbin_window" | grep Geometry)
kill "$karbin_pid"
wait "$karbin_pid" 2>/dev/null || true
echo "package $(basename "$deb") installs and runs: Quillo window $window, $geometry;" \
  "Karbin window $karbin_window, $karbin_geometry"
