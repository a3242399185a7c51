# Sourced first by the installer's whole-program tests with their two
# arguments (the program folder and the test helpers' folder): sets BIN_DIR,
# HELPERS, a fresh WORK folder and HERE, and loads both drivers.
BIN_DIR=$(readlink -f "$1")
HELPERS=$(readlink -f "$2")
WORK=$(mktemp -d)
HERE=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
. "$HERE/../../quillo/e2e/quillo_driver.sh"
. "$HERE/karbin_driver.sh"
