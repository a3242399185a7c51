#!/usr/bin/env bash
# The bash completion of quillo-cli, sourced into bash and asked as the shell
# would ask it: a table of typed words and the replies expected, then the
# words it offers against what the program itself accepts (its --help and
# its category ids), so that a new option or category is not forgotten.
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
completion=$here/../../packaging/bash-completion/quillo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$0")/help_words.sh"
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# complete WORD... : the replies for the last word, sorted, one line.
complete_words() {
  bash -c 'source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quillo_cli
    if ((${#COMPREPLY[@]})); then printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "; fi' _ "$completion" quillo-cli "$@"
}

mkdir -p "$work/tree/sub" "$work/tree/file-not-folder"
rmdir "$work/tree/file-not-folder" && touch "$work/tree/file-not-folder"
# words typed after "quillo-cli" | the replies expected
while IFS='|' read -r typed expected; do
  read -ra words <<<"$typed"
  [[ $typed == *' ' ]] && words+=("")
  got=$(complete_words "${words[@]}")
  [ "$got" = "$expected" ] || fail "quillo-cli $typed -> '$got', expected '$expected'"
done <<TABLE
sc|scan schedule 
 |--help -h categories clean help scan schedule 
categories -|--help --json 
scan --i|--ignore-days 
scan -|--all --attr --categories --dir --ext --ext-entry --help --ignore-days --json --list --recommended 
clean --y|--yes 
scan --y|
clean --categories 1|1 10 
clean --categories 0,1|0,1 0,10 
scan --categories = 9|9 
scan --attr HIDDEN,S|HIDDEN,SYSTEM 
scan --attr e|
scan --ext --dir $work/tree/|$work/tree/sub 
scan --ext-entry |
schedule |daily monthly off weekly 
schedule w|weekly 
schedule weekly --r|--recommended 
schedule daily --h|--help 
schedule monthly --l|
schedule off |
help |
TABLE

# What the program accepts: every command and option its --help names.
offered=$(for command in '' categories scan clean 'schedule daily'; do
  read -ra words <<<"$command"
  complete_words "${words[@]}" ""
done | tr ' ' '\n' | sort -u)
for word in $(help_words "$cli"); do
  grep -qxF -- "$word" <<<"$offered" || fail "--help names $word, the completion does not offer it"
done

# The category ids the program lists are the ones --categories completes.
listed=$(QUILLO_PROGRAM_FOLDER=$work/settings "$cli" categories | awk '$1 ~ /^[0-9]+$/ {print $1}' | sort -n | tr '\n' ' ')
ids=$(complete_words scan --categories "" | tr ' ' '\n' | sort -n | tr '\n' ' ')
[ -n "$listed" ] && [ "$listed" = "$ids" ] || fail "categories lists '$listed', the completion offers '$ids'"

[ "$failures" -eq 0 ] || exit 1
echo "bash completion OK"
