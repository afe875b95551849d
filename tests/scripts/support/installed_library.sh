# Sourced by the scripts that build C programs against the library as users do:
# installs the build $bin into a temporary prefix ($work/prefix, removed on
# exit), points pkg-config there, and sets sanitize to the sanitizer flags a
# program needs to link a sanitizer build (empty otherwise).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$bin" --prefix "$work/prefix" >/dev/null
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
sanitize=()
if grep -q '^WEXLO_SANITIZE:BOOL=ON' "$bin/CMakeCache.txt"; then
  sanitize=(-fsanitize=address,undefined)
fi
