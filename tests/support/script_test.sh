# Sourced by the test scripts: a scratch folder in $work that goes when the
# script ends, and fail, which stops the script with its message.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
