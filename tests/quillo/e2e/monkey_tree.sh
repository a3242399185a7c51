# The files of a random-input run (sourced; needs WORK, HOME and the XDG
# folders of use_private_user_folders, and PROG). Files inside the scanned
# categories and folders may go; the files of OUTSIDE_ROOTS must stay as they
# are, byte for byte, whatever the program is driven to do. Symbolic links in
# the scanned folders point at some of them.

EXT_DIR=$WORK/extdir
TRASH=$XDG_DATA_HOME/Trash
RECENT=$XDG_DATA_HOME/RecentDocuments
FLASH="$XDG_CONFIG_HOME/Macromedia/Flash Player"
OUTSIDE_ROOTS=("$WORK/outside" "$HOME/Documents" "$XDG_CONFIG_HOME/app" "$XDG_DATA_HOME/app")
# Open in another process for the whole run: in use, so never deleted.
HELD_FILES=("$TMPDIR/held.tmp" "$EXT_DIR/held.log")

# Files of given sizes whose times are three days back; new_file writes one,
# age_files sets the times of those written since the last call.
NEW_FILES=()
MADE_FILES=0
new_file() {  # $1: path, $2: size
  printf '%*s' "$2" '' >"$1"
  NEW_FILES+=("$1")
}
age_files() {
  [ "${#NEW_FILES[@]}" -eq 0 ] || touch -a -m -d '3 days ago' "${NEW_FILES[@]}"
  MADE_FILES=$((MADE_FILES + ${#NEW_FILES[@]}))
  NEW_FILES=()
}
old_file() { new_file "$@" && age_files; }

# The in-scope files, made again where they are gone: temporary files,
# cache files in nested folders, trash items, recent-document links, flash
# cookies and the extension page's .log files.
grow_tree() {
  local i
  mkdir -p "$TMPDIR/deep/er" "$EXT_DIR/sub" "$TRASH/files/folder" "$TRASH/info" "$RECENT" "$FLASH/site"
  for i in $(seq 0 39); do
    [ -e "$TMPDIR/t$i.tmp" ] || new_file "$TMPDIR/t$i.tmp" $((i * 7))
    [ -e "$TMPDIR/deep/er/d$i" ] || new_file "$TMPDIR/deep/er/d$i" $((i + 1))
    [ -e "$EXT_DIR/e$i.log" ] || new_file "$EXT_DIR/e$i.log" $((i + 3))
    [ -e "$EXT_DIR/sub/s$i.log" ] || new_file "$EXT_DIR/sub/s$i.log" $((i + 5))
  done
  for i in $(seq 0 7); do
    mkdir -p "$XDG_CACHE_HOME/app$i/x"
    local j
    for j in $(seq 0 29); do [ -e "$XDG_CACHE_HOME/app$i/x/c$j" ] || new_file "$XDG_CACHE_HOME/app$i/x/c$j" $((j * 11)); done
  done
  for i in 0 1 2; do
    [ -e "$TRASH/files/item$i.txt" ] || new_file "$TRASH/files/item$i.txt" 100
    printf '[Trash Info]\nPath=%s\nDeletionDate=2020-01-0%dT10:00:00\n' "$HOME/item$i.txt" $((i + 1)) \
      >"$TRASH/info/item$i.txt.trashinfo"
    [ -e "$RECENT/doc$i.desktop" ] || new_file "$RECENT/doc$i.desktop" 50
    [ -e "$FLASH/site/c$i.sol" ] || new_file "$FLASH/site/c$i.sol" 30
  done
  [ -e "$TRASH/files/folder/inner" ] || new_file "$TRASH/files/folder/inner" 10
  printf '[Trash Info]\nPath=%s\nDeletionDate=2020-01-05T10:00:00\n' "$HOME/folder" >"$TRASH/info/folder.trashinfo"
  age_files
}

# The files that must survive, and links to them from the scanned folders.
make_outside() {
  mkdir -p "${OUTSIDE_ROOTS[@]}" "$WORK/outside/sub"
  local root
  for root in "${OUTSIDE_ROOTS[@]}"; do
    new_file "$root/keep.tmp" 64
    new_file "$root/keep.log" 32
    new_file "$root/keep.sol" 16
  done
  new_file "$WORK/outside/sub/deep.log" 8
  age_files
  ln -sfn "$WORK/outside/keep.tmp" "$TMPDIR/link.tmp"
  ln -sfn "$WORK/outside/sub" "$TMPDIR/linked-folder"
  ln -sfn "$WORK/outside/keep.log" "$EXT_DIR/link.log"
  ln -sfn "$WORK/outside/sub" "$EXT_DIR/sub/linked-folder"
  ln -sfn "$WORK/outside" "$XDG_CACHE_HOME/app0/outside-link"
}

# Every file and folder of the outside set with its type, size and content.
outside_digest() {
  find "${OUTSIDE_ROOTS[@]}" -printf '%y %s %p\n' | sort
  find "${OUTSIDE_ROOTS[@]}" -type f -exec md5sum {} + | sort
}

# Options that name the extension page's folder (with its sub-folders) and
# .log: without them the page would offer every volume of the machine.
write_options() {
  mkdir -p "$PROG/data"
  printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="1" IgnoreInDays="0" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt><ExtItem><FileTypesExt_Text>.log</FileTypesExt_Text><FileTypesExt_Check>1</FileTypesExt_Check><FileTypesExt_Default>0</FileTypesExt_Default></ExtItem></FileTypesExt><FileTypesDir><DirItem><FileTypesDir_Text>'"$EXT_DIR"'</FileTypesDir_Text><FileTypesDir_Check>1</FileTypesDir_Check><FileTypesDir_IncludeSub>1</FileTypesDir_IncludeSub></DirItem></FileTypesDir></FilesCleaner></Options>' |
    iconv -f UTF-8 -t UTF-16 >"$PROG/data/ZQMOptions.xml"
}
