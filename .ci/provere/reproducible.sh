#!/usr/bin/env bash
# .ci/provere/reproducible.sh: the four packages built three times: other paths, umasks, zones, locales and users, same bytes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Builds the four packages (the .deb, the .rpm, the static tarball and the
# .zip) in the clone at $1 under umask $2, zone $3 and locale $4, and prints
# their sha256 sums.
pack_in() {
	cd "$1" && umask "$2" && export TZ=$3 LC_ALL=$4 && unset SOURCE_DATE_EPOCH || return 1
	local p
	for p in package static windows; do
		target "$p" procesori &&
			cpack --preset "$p" >/dev/null || return 1
	done
	sha256sum build-package/procesori_*.deb build-package/procesori-*.rpm \
		build-static/procesori-*.tar.gz build-windows/procesori-*.zip
}

main() {
	local start=$SECONDS top a b c korisnik=procesori-ci-$$ rc=0
	need "${base[@]}" "${deb_tools[@]}" "${rpm_tools[@]}" musl-dev "${windows_tools[@]}"
	top=$(mktemp -d)
	chmod 755 "$top"
	git clone -q "$PWD" "$top/a/procesori"
	git clone -q "$PWD" "$top/b/drugi/put/procesori"
	git clone -q "$PWD" "$top/$korisnik/treci/procesori"
	a=$( (pack_in "$top/a/procesori" 022 UTC C))
	b=$( (pack_in "$top/b/drugi/put/procesori" 007 Asia/Kolkata C.UTF-8))
	# The third as a user made for it, who owns its clone, and is removed
	# again whatever the build did.
	useradd --no-create-home --home-dir "$top/$korisnik" --shell /bin/bash "$korisnik"
	chown -R "$korisnik:" "$top/$korisnik"
	c=$(setpriv --reuid="$korisnik" --regid="$korisnik" --init-groups env HOME="$top/$korisnik" \
		bash -c "jobs=$jobs; $(declare -f target pack_in); pack_in '$top/$korisnik/treci/procesori' 027 \
		America/New_York C") || rc=$?
	userdel "$korisnik"
	((rc == 0))
	echo "root, umask 022, UTC, C:"
	echo "$a"
	echo "root, umask 007, Asia/Kolkata, C.UTF-8:"
	echo "$b"
	echo "$korisnik, umask 027, America/New_York, C:"
	echo "$c"
	test "$(wc -l <<<"$a")" = 4
	test "$(cut -d' ' -f1 <<<"$a")" = "$(cut -d' ' -f1 <<<"$b")"
	test "$(cut -d' ' -f1 <<<"$a")" = "$(cut -d' ' -f1 <<<"$c")"
	rm -rf "$top"
	echo "the packages are the same bytes ($((SECONDS - start)) s)"
}

main "$@"
