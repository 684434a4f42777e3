# common.sh: what CI's steps and checks share, sourced by .ci/run and by
# each script of .ci/provere: the tree's root as the folder, the jobs, the
# architectures, this machine's, the installed files, and the helpers.
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
provere=$PWD/.ci/provere
# As many jobs as the cores this run may use (nproc honours the affinity mask).
export jobs
jobs=$(nproc)
# The Debian architectures of cmake/arhitekture.txt, cross-built and tested
# under qemu-user, each a step of its own, and static_NAME for each that has
# a static build; their CPUs, compilers' triples and qemu's names, by
# architecture.
arches=() statics=()
declare -A cpu triple qemu
while read -r a c t q builds; do
	arches+=("$a")
	cpu[$a]=$c triple[$a]=$t qemu[$a]=$q
	[ "$builds" != static ] || statics+=("static_$a")
done < <(grep -v '^#' cmake/arhitekture.txt | grep .)
# This machine's own: its Debian architecture and its CPU as the kernel names
# it, which the native packages carry in their names.
host_arch=$(dpkg --print-architecture)
host_cpu=$(uname -m)

# Installs those of the Debian packages named that this machine lacks: each
# step asks for what it needs.  A package NAME:ARCH adds ARCH to dpkg first.
need() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
			missing+=("$p")
	done
	((${#missing[@]})) || return 0
	echo "== installing ${missing[*]}"
	for p in "${missing[@]}"; do
		[[ $p != *:* ]] || dpkg --print-foreign-architectures | grep -qx "${p#*:}" ||
			dpkg --add-architecture "${p#*:}"
	done
	apt-get update -qq
	DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# What every build with tests needs: the compiler, CMake, GoogleTest,
# fast_float, groff for the manual's test and valgrind for memcheck; and the
# tools of each kind of package's checks.
base=(cmake g++ libgtest-dev libfast-float-dev groff valgrind)
deb_tools=(dpkg-dev lintian devscripts file)
rpm_tools=(rpm rpmlint cpio file)
windows_tools=(g++-mingw-w64-x86-64-posix wine64 unzip zip)

# Configures, builds and tests the preset $1, with the further arguments
# given to ctest; configuring says nothing unless it fails.
preset() {
	local p=$1 log
	shift
	log=$(cmake --preset "$p" 2>&1) || { echo "$log" && return 1; }
	cmake --build --preset "$p" -j "$jobs"
	ctest --preset "$p" -j "$jobs" "$@"
}

# Whether $1 is one of the cross-built architectures.
is_arch() {
	[[ " ${arches[*]} " == *" $1 "* ]]
}

# The version, as the build in folder $1 has it from the project's CMake file.
version() {
	sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# The files an install lays, under its prefix, and the kind of each:
# packaging/instalirano.txt, the one list that the install, the .deb and the
# .rpm are checked against.
installed=()
declare -A kind
while read -r f _ k; do
	installed+=("$f")
	kind[$f]=$k
done < <(grep -v '^#' packaging/instalirano.txt | grep .)

# What an install of the build in folder $1 lays, a path a line, sorted,
# folders with a slash after them: what its package must hold, as the
# install rules of cmake/pakovanje.cmake say it, and nowhere else.
laid() {
	local d
	d=$(mktemp -d)
	cmake --install "$1" --prefix "$d" >/dev/null
	(cd "$d" && find . -mindepth 1 \( -type d -printf '%P/\n' -o -printf '%P\n' \) | LC_ALL=C sort)
	rm -rf "$d"
}

# Fails when the command given succeeds: a check that something is not so.
# A bare "! command" is none: set -e never stops on it.
not() {
	if "$@"; then return 1; fi
}

# Configures the preset $1 quietly and builds its target $2 alone.
target() {
	cmake --preset "$1" >/dev/null
	cmake --build --preset "$1" -j "$jobs" --target "$2" >/dev/null
}
