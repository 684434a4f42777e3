#!/usr/bin/env bash
# .ci/provere/local.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Installs the static tarball at $1 as its README says, into a home of its
# own with no ~/.local yet, and in that same shell, after the two exports the
# README gives, finds the program and its manual.
check_local() {
	local tgz=$1 home top
	home=$(mktemp -d)
	top=$(tar -tzf "$tgz" | sed -n 1p)
	tar -xzf "$tgz" -C "$home"
	(
		cd "$home/$top" && export HOME=$home PATH=/usr/bin:/bin && unset MANPATH
		eval "$(sed -n 's/^    \(mkdir -p ~\/.local.*\|cp procesori.*\|export .*\)$/\1/p' README)"
		test "$(command -v procesori)" = "$HOME/.local/bin/procesori"
		test "$(man -w procesori)" = "$HOME/.local/share/man/man1/procesori.1"
		grep -q '^NO: 1 | Naziv procesora: A' <<<"$(printf 'a A 1 2\nb\ne\n' | procesori)"
		# A home with no profile: after the lines README adds to
		# ~/.profile, a new login finds both, in bash and in dash.
		eval "$(sed -n 's/^    \(echo .* >> ~\/.profile\)$/\1/p' README)"
		local sh
		for sh in bash dash; do
			test "$(env -i HOME="$HOME" PATH=/usr/bin:/bin "$sh" -l -c 'command -v procesori; man -w procesori')" = \
				"$HOME/.local/bin/procesori
$HOME/.local/share/man/man1/procesori.1"
		done
	)
	rm -rf "$home"
	echo "installed into ~/.local as README says: procesori and its manual found in the same shell, and by a new login"
}

check_local "$@"
