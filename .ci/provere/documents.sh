#!/usr/bin/env bash
# .ci/provere/documents.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The documents say what the program does where a user would trip: that the
# one line on stderr is English, that an e after a price's digits begins its
# exponent (99.5eur, which a row of the tests checks on the program), and
# the quick start fills the package lists, then installs, with sudo.
check_documents() {
	local f
	for f in README.md man/procesori.1 packaging/README.txt packaging/README.linux; do
		grep -q -E 'standard error[^.]*is in English' <<<"$(tr '\n' ' ' <"$f")" ||
			{ echo "$f does not say that the line on standard error is English" && return 1; }
	done
	# The packaged READMEs carry the rules of packaging/pravila.txt.
	for f in README.md man/procesori.1 packaging/pravila.txt; do
		grep -q '99\.5eur' "$f" || { echo "$f does not tell of 99.5eur" && return 1; }
	done
	for f in packaging/README.txt packaging/README.linux; do
		grep -qx '@PRAVILA@' "$f" || { echo "$f does not carry the rules" && return 1; }
	done
	grep -A1 '^    sudo apt-get update$' README.md | grep -q '^    sudo apt-get install ' ||
		{ echo "the README's quick start does not update, then install, with sudo" && return 1; }
	echo "the documents: standard error's language, 99.5eur, apt-get update and install with sudo"
}

check_documents "$@"
