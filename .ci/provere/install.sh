#!/usr/bin/env bash
# .ci/provere/install.sh: install after the README's first command, uninstall, under a DESTDIR only, any umask.
set -euo pipefail
source "$(dirname "$0")/common.sh"

main() {
	local start=$SECONDS live stage f again modes
	need "${base[@]}" file
	live=$(mktemp -d)
	stage=$PWD/build-install/stage
	rm -rf build-install
	cmake -S . -B build-install >/dev/null && cmake --build build-install -j --target procesori >/dev/null
	# A file where the live system would have the program: a DESTDIR install and
	# uninstall must leave it as it is.
	mkdir -p "$live/bin" && echo sentinel >"$live/bin/procesori"
	# Under umask 077 the folders made are 0755 all the same, the files 0644
	# and the program 0755.
	(umask 077 && DESTDIR="$stage" cmake --install build-install --prefix "$live" --strip >/dev/null)
	for f in "${installed[@]}"; do
		test -f "$stage$live/$f"
	done
	modes=$(cd "$stage$live" && find . -mindepth 1 -printf '%m %y %p\n' | sort -k3)
	echo "$modes"
	test "$(grep -v '^755 d ' <<<"$modes")" = "$(for f in "${installed[@]}"; do
		echo "$([ "${kind[$f]}" = program ] && echo 755 || echo 644) f ./$f"
	done | sort -k3)"
	file "$stage$live/bin/procesori" | grep -q ', stripped'
	# An uninstall under another DESTDIR is refused, and changes nothing.
	not env DESTDIR="$PWD/build-install/elsewhere" cmake --build build-install --target uninstall \
		>/dev/null 2>&1
	test -f "$stage$live/bin/procesori"
	# Unset is empty, and empty is none: both refused, changing nothing.
	not env -u DESTDIR cmake --build build-install --target uninstall >/dev/null 2>&1
	not env DESTDIR= cmake --build build-install --target uninstall >/dev/null 2>&1
	test -f "$stage$live/bin/procesori"
	# The same DESTDIR with a slash after it is the same folder.
	DESTDIR="$stage/" cmake --build build-install --target uninstall >/dev/null
	test -z "$(find build-install/stage -mindepth 1)"
	# A second one has nothing to do, and says so without an error.
	again=$(DESTDIR="$stage" cmake --build build-install --target uninstall 2>&1)
	grep -q 'nothing to uninstall' <<<"$again"
	not grep -qi error <<<"$again"
	test "$(cat "$live/bin/procesori")" = sentinel
	# An empty DESTDIR is none: the install lays the files under the prefix
	# itself, and an uninstall with DESTDIR empty or unset removes them.
	(unset DESTDIR && cmake --install build-install --prefix "$live/ziv" >/dev/null)
	test -f "$live/ziv/bin/procesori"
	DESTDIR= cmake --build build-install --target uninstall >/dev/null
	test ! -e "$live/ziv"
	# Two prefixes from one build are both on record: one uninstall removes
	# both, and the folders each made.
	cmake --install build-install --prefix "$live/a" >/dev/null
	cmake --install build-install --prefix "$live/b" >/dev/null
	cmake --build build-install --target uninstall >/dev/null
	test ! -e "$live/a" && test ! -e "$live/b"
	# A user's clone and build that root installed from: the user's
	# uninstall cannot remove root's files, says so with the reason, and
	# fails; the files stay on record, and root's uninstall then removes them.
	local own out user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp)
	own=$(mktemp -d)
	chmod 755 "$own" "$live"
	git clone -q "$PWD" "$own/src"
	cmake -S "$own/src" -B "$own/b" -DPROCESORI_TESTS=OFF >/dev/null
	cmake --build "$own/b" -j "$jobs" --target procesori >/dev/null
	chown -R nobody:nogroup "$own/src" "$own/b"
	mkdir "$own/koren"
	cmake --install "$own/b" --prefix "$own/koren/p" >/dev/null
	chown root:root "$own/b/install-zapis.txt"
	out=$("${user[@]}" cmake --build "$own/b" --target uninstall 2>&1) && return 1
	# CMake folds a long message: one line of it, blanks run together.
	out=$(tr '\n' ' ' <<<"$out" | tr -s ' ')
	grep -q "cannot remove '$own/koren/p/bin/procesori': Permission denied" <<<"$out"
	grep -q 'stays on record' <<<"$out"
	test -f "$own/koren/p/bin/procesori"
	cmake --build "$own/b" --target uninstall >/dev/null
	test ! -e "$own/koren/p"
	rm -rf "$live" "$own"
	echo "install and uninstall: nothing left, nothing outside DESTDIR touched ($((SECONDS - start)) s)"
}

main "$@"
