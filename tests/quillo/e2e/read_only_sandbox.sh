#!/usr/bin/env bash
# Runs a program in a mount namespace of its own where every file system is
# read-only except one folder: whatever the program is driven to delete, it
# can change nothing of this machine outside that folder. Refuses to run the
# program when a mount could not be made read-only.
# Usage: read_only_sandbox.sh WRITABLE_FOLDER PROGRAM [ARGS...]
set -euo pipefail

if [ -z "${ZUN_SANDBOXED:-}" ]; then
  exec env ZUN_SANDBOXED=1 unshare --mount --propagation private "$0" "$@"
fi
unset ZUN_SANDBOXED

WRITABLE=$(readlink -f "$1")
shift

# Mount points as the kernel lists them (octal escapes decoded), except the
# writable folder and what lies below it.
other_mounts() {
  local field
  while read -r _ _ _ _ field _; do
    field=$(printf '%b' "$field")
    case "$field/" in "$WRITABLE"/*) continue ;; esac
    printf '%s\n' "$field"
  done </proc/self/mountinfo
}

mount --bind "$WRITABLE" "$WRITABLE"
while read -r point; do
  mount -o remount,bind,ro "$point" 2>/dev/null || true
done < <(other_mounts)

# Every other mount must now be read-only; a writable one ends the run. A
# mount hidden under a later one at the same point cannot be reached, so the
# last entry of a point is the one that counts.
declare -A state=()
while read -r _ _ _ _ point options _; do
  state[$(printf '%b' "$point")]=$options
done </proc/self/mountinfo
for point in "${!state[@]}"; do
  case "$point/" in "$WRITABLE"/*) continue ;; esac
  case ",${state[$point]}," in *,ro,*) ;; *) echo "sandbox: $point stays writable" >&2; exit 97 ;; esac
done

exec "$@"
