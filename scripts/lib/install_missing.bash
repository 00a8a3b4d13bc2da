# Sourced by the scripts. Each names what it needs, then install_missing
# installs what this machine lacks through apt-get when run as root, or
# else names it and exits 1:
#
#   need_command clang++ clang           # a command, and the Debian package that has it
#   need_file /usr/include/gtest/gtest.h libgtest-dev
#   need_package libc++-14-dev           # a Debian package, asked of dpkg where there is one
#   install_missing
zk_missing=()

need_command() { # command, package
	command -v "$1" >/dev/null 2>&1 || zk_missing+=("$2")
}

need_file() { # path, package
	[ -e "$1" ] || zk_missing+=("$2")
}

need_package() { # package
	if command -v dpkg >/dev/null 2>&1 && ! dpkg -s "$1" >/dev/null 2>&1; then
		zk_missing+=("$1")
	fi
}

install_missing() {
	[ "${#zk_missing[@]}" -gt 0 ] || return 0
	if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
		echo "installing: ${zk_missing[*]}" >&2
		local log
		log="$(mktemp)"
		if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${zk_missing[@]}"; } >"$log" 2>&1; then
			cat "$log" >&2
			rm -f "$log"
			echo "installing ${zk_missing[*]} failed" >&2
			exit 1
		fi
		rm -f "$log"
	else
		echo "missing: ${zk_missing[*]} (install them, or run as root to install with apt-get)" >&2
		exit 1
	fi
}
