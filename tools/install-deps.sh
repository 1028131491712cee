#!/usr/bin/env bash
# Installs what the build and the tests need when it is missing: Debian packages through
# apt-get when run as root, else prints the exact command and stops. `--fuzz` adds clang and
# its libFuzzer runtime; `--windows` the MinGW-w64 cross compiler and Wine (for `make windows`
# and its tests). Used by `make`, `make test`, `make windows` and .ci/run. rsvg-convert
# (librsvg2-bin) and a monospaced font, with which a test renders the README's picture, are
# installed along when run as root; that test is skipped without them, so they alone never
# stop the build.
set -euo pipefail
need=()
lean=()  # installed without their recommended packages (Wine's are a desktop's worth)
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v tmux >/dev/null || need+=(tmux)
[ -d /usr/include/gtest ] || need+=(libgtest-dev libgmock-dev)
[ -f /usr/include/editline/readline.h ] || need+=(libedit-dev)
[ -f /usr/include/pcre2.h ] || need+=(libpcre2-dev)
for option in "$@"; do
  case "$option" in
    --fuzz)
      command -v clang++ >/dev/null || need+=(clang)
      if ! command -v clang++ >/dev/null || [ ! -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ]; then
        need+=(libclang-rt-dev)
      fi
      ;;
    --windows)
      command -v x86_64-w64-mingw32-g++-posix >/dev/null || lean+=(g++-mingw-w64-x86-64-posix)
      command -v wine >/dev/null || lean+=(wine wine64)
      ;;
  esac
done
root=no
[ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null && root=yes
if ! command -v rsvg-convert >/dev/null && { [ ${#need[@]} -gt 0 ] || [ $root = yes ]; }; then
  need+=(librsvg2-bin fonts-dejavu-core)
fi
[ ${#need[@]} -eq 0 ] && [ ${#lean[@]} -eq 0 ] && exit 0
if [ $root = no ]; then
  echo "The build needs: ${need[*]} ${lean[*]}" >&2
  echo "Install them with:" >&2
  [ ${#need[@]} -eq 0 ] || echo "  sudo apt-get install -y ${need[*]}" >&2
  [ ${#lean[@]} -eq 0 ] || echo "  sudo apt-get install -y --no-install-recommends ${lean[*]}" >&2
  exit 1
fi
echo "Installing ${need[*]} ${lean[*]}" >&2
apt-get update -qq
[ ${#need[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
[ ${#lean[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${lean[@]}"
