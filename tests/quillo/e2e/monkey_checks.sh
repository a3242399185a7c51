# The checks of a random-input run (sourced after monkey_tree.sh). Each
# returns 0 when all is well and otherwise prints what broke.

# Sanitizer reports in any log of the program's runs.
sanitizer_reports() {  # $@: log files
  grep -h -m 20 -E -A 12 'ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$@" 2>/dev/null || true
}

# The outside set against its digest from before the run.
outside_changes() {  # $1: the digest file from before
  diff "$1" <(outside_digest) | head -20 || true
}

# Held files that are gone.
missing_held_files() {
  local f
  for f in "${HELD_FILES[@]}"; do [ -e "$f" ] || echo "$f"; done
  return 0
}

# The program's two files must load: the options file is well-formed XML
# that the command-line program reads without complaint, and Config.ini
# keeps one of the shipped languages.
settings_problems() {  # $@: the command-line program
  local options=$PROG/data/ZQMOptions.xml config=$PROG/Config/Config.ini
  if [ -e "$options" ]; then
    xmllint --noout "$options" 2>&1 | head -5 || true
  fi
  QUILLO_PROGRAM_FOLDER=$PROG "$@" categories 2>&1 >/dev/null | head -5 || true
  [ -e "$config" ] || { echo "Config.ini is gone"; return; }
  local language
  language=$(tr -d '\r' <"$config" | sed -n 's/^LanguageID=//p' | head -1)
  case "$language" in
    1031 | 1033 | 2052) ;;
    *) echo "Config.ini names no shipped language: '$language'" ;;
  esac
  tr -d '\r' <"$config" | grep -v -E '^(\[[^]]+\]|[^=[;]+=.*|;.*|)$' | sed 's/^/Config.ini line not understood: /' | head -3 || true
}

# Whether the event loop of the process that owns a window still runs: the
# window manager's ping, answered within the time. Prints the exit status of
# window_ping (0 answered, 1 no answer, 2 window gone, 3 no ping protocol).
ping_status() {  # $1: window, $2: time in ms
  local status=0
  "$WINDOW_PING" "$1" "$2" || status=$?
  echo "$status"
}

# The threads of a process and where each waits, for a hang's report.
thread_states() {  # $1: pid
  local task
  for task in /proc/"$1"/task/*; do
    echo "thread $(basename "$task") $(cat "$task/comm" 2>/dev/null): state $(sed 's/.*) //' "$task/stat" 2>/dev/null | cut -d' ' -f1)," \
      "waits in $(cat "$task/wchan" 2>/dev/null)"
  done
}
