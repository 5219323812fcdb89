# Shared by ./run and ./test: dependencies, the debug build, the Wine prefix and a private X display.
# Source it from bash; it defines functions and sets nothing until they are called.

KSP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KSP_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/korean-shell-programs
KSP_PROGRAMS=(Tolvarin Drevanto Sarvin1 Sarvin2 Quenzalo Obrina)
# Bump when the prefix settings below change: an older prefix is then made anew.
KSP_PREFIX_VERSION=2

ksp_say() { echo "[$(basename "$0")] $*" >&2; }

ksp_ensure_deps() {
  "$KSP_ROOT/tools/ensure-deps"
}

ksp_configure() {
  [ -f "$KSP_ROOT/build/CMakeCache.txt" ] && return 0
  (cd "$KSP_ROOT" && cmake --preset debug >/dev/null) || { ksp_say "cmake configuration failed"; return 1; }
}

ksp_has_target() {
  (cd "$KSP_ROOT" && cmake --build --preset debug --target help 2>/dev/null) | grep -qx "\.\.\. $1"
}

# ksp_build [TARGET]: configures once, then builds the debug preset (incrementally), everything or
# one target. It goes on past errors (make -k), so that what does build can still run; the log is
# build/build.log and its errors are shown.
ksp_build() {
  local jobs; jobs=$(nproc 2>/dev/null || echo 4)
  local target=()
  [ $# -gt 0 ] && target=(--target "$1")
  ksp_configure || return 1
  if ! (cd "$KSP_ROOT" && cmake --build --preset debug "${target[@]}" -j "$jobs" -- -k --no-print-directory) \
      >"$KSP_ROOT/build/build.log" 2>&1; then
    grep -E 'error|Error|undefined reference' "$KSP_ROOT/build/build.log" | head -40 >&2
    ksp_say "build failed (full log: build/build.log)"
    return 1
  fi
}

# The environment every Wine process of ours runs in.
ksp_wine_env() {
  export WINEPREFIX=$1
  export WINEARCH=win32
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG=-all
  export LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8
}

# Writes the registry settings the programs need into the current prefix.
ksp_prefix_settings() {
  local reg; reg=$(mktemp --suffix=.reg)
  # regedit reads UTF-16 (with BOM) .reg files; Korean value names need it.
  {
    printf '\xef\xbb\xbf'
    cat <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"굴림"="NanumGothic"
"돋움"="NanumGothic"
"굴림체"="NanumGothicCoding"
"돋움체"="NanumGothicCoding"
"바탕"="NanumMyeongjo"
"Gulim"="NanumGothic"
"Dotum"="NanumGothic"
"GulimChe"="NanumGothicCoding"
"DotumChe"="NanumGothicCoding"
"Batang"="NanumMyeongjo"
REG
  } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE >"$reg"
  wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" || { rm -f "$reg"; return 1; }
  wineserver -w
  rm -f "$reg"
}

# ksp_prefix NAME: makes (or reuses) the prefix $KSP_CACHE/NAME and exports its environment.
ksp_prefix() {
  local prefix=$KSP_CACHE/$1
  mkdir -p "$KSP_CACHE"
  ksp_wine_env "$prefix"
  # Two runs starting at once must not build the same prefix together.
  exec 8>"$KSP_CACHE/$1.lock"
  flock 8
  if [ "$(cat "$prefix/.ksp-prefix-version" 2>/dev/null)" != "$KSP_PREFIX_VERSION" ]; then
    ksp_say "preparing the Wine prefix in $prefix (once)"
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    mkdir -p "$prefix"
    # wineboot needs no display; without DISPLAY it only skips the desktop.
    if ! (DISPLAY= wineboot -i >/dev/null 2>&1 && wineserver -w); then
      flock -u 8; ksp_say "wineboot failed"; return 1
    fi
    # Debian's Wine does not look for its own fonts in the Windows font folder by itself.
    cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    if ! ksp_prefix_settings; then flock -u 8; ksp_say "registry settings failed"; return 1; fi
    echo "$KSP_PREFIX_VERSION" >"$prefix/.ksp-prefix-version"
  fi
  flock -u 8
  exec 8>&-
}

# Starts an Xvfb on a display number the server picks itself (-displayfd), exports DISPLAY.
# -noreset: otherwise the server resets whenever its last client leaves and the pointer jumps.
KSP_XVFB_PID=
ksp_xvfb_start() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 9 -screen 0 1024x768x24 -noreset -nolisten tcp 9>"$fifo" >/dev/null 2>&1 &
  KSP_XVFB_PID=$!
  local n=
  if ! read -r -t 15 n <"$fifo" || [ -z "$n" ]; then
    rm -f "$fifo"; kill "$KSP_XVFB_PID" 2>/dev/null; KSP_XVFB_PID=; ksp_say "Xvfb did not start"; return 1
  fi
  rm -f "$fifo"
  export DISPLAY=:$n
  unset XAUTHORITY
}

ksp_xvfb_stop() {
  if [ -n "$KSP_XVFB_PID" ]; then
    kill "$KSP_XVFB_PID" 2>/dev/null || true
    wait "$KSP_XVFB_PID" 2>/dev/null || true
    KSP_XVFB_PID=
  fi
}
