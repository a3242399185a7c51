# Sourced: help_words CLI prints every option and command that CLI's --help
# names, one a line (commands are the first word of the lines indented by two
# spaces under "Commands:").
help_words() {
  local help
  help=$("$1" --help)
  grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u
  sed -n '/^Commands:/,/^$/p' <<<"$help" | awk '/^  [a-z]/ {print $1}' | sort -u
}
