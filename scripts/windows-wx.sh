#!/usr/bin/env bash
# Builds wxWidgets 3.2 for Windows (MSW port, static libraries) with the mingw-w64 cross compiler
# from Debian's source packages: scripts/windows-wx.sh PREFIX wxwidgets3.2=VERSION libpng1.6=VERSION
# scripts/windows.sh keys its cache on this file, so any change here rebuilds wxWidgets. The
# versions asked for are fetched when the archive has them; PREFIX/sources.txt says what was built.
set -euo pipefail
(($# == 3)) || { echo "usage: $0 PREFIX wxwidgets3.2=VERSION libpng1.6=VERSION" >&2; exit 2; }
prefix=$1
declare -A wanted=([${2%%=*}]=${2#*=} [${3%%=*}]=${3#*=})
# shellcheck source=scripts/jobs.sh
. "$(dirname "${BASH_SOURCE[0]}")/jobs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cd "$work"

# Unpacks Debian's source package: the version asked for, else the newest the archive offers,
# else an older one (when the archive has dropped, or not yet published, the newest's files).
fetch_source() {  # package
  local version
  for version in ${wanted[$1]:-} $(apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -rV | uniq); do
    if apt-get source -q --only-source "$1=$version" >"apt-$1.log" 2>&1; then
      echo "$1 $version" >>"$prefix/sources.txt"
      [[ $version == "${wanted[$1]:-}" ]] ||
        echo "$0: $1 $version built: the archive has no $1 ${wanted[$1]:-}" >&2
      return 0
    fi
  done
  cat "apt-$1.log" >&2
  return 1
}

host=x86_64-w64-mingw32
export CC=$host-gcc-posix CXX=$host-g++-posix
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"

# Debian's "+dfsg" source holds no bundled zlib, libpng, libjpeg, libtiff, expat or regex. The
# program decodes PNG (its pictures' renderings) and draws SVG (the bundled nanosvg): libpng is
# built from Debian's source over the cross compiler's zlib (libz-mingw-w64-dev), the rest is off.
fetch_source libpng1.6
png=$(find . -maxdepth 1 -type d -name 'libpng1.6-*' | head -n1)
[[ -n $png ]] || { echo "$0: no libpng1.6 source unpacked" >&2; exit 1; }
mkdir png-build
(cd png-build && "../$png/configure" --host=$host --build="$(gcc -dumpmachine)" \
  --prefix="$prefix" --disable-shared --enable-static >configure.log 2>&1 &&
  make -j"$jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
  { tail -n 40 png-build/*.log >&2; exit 1; }

fetch_source wxwidgets3.2
src=$(find . -maxdepth 1 -type d -name 'wxwidgets3.2-*' | head -n1)
[[ -n $src ]] || { echo "$0: no wxwidgets3.2 source unpacked" >&2; exit 1; }

# Only the core and base libraries with the controls the program shows: everything else off.
unused=(
  html webview richtext stc aui propgrid ribbon xrc mediactrl grid dataviewctrl printarch
  docview postscript help mshtmlhelp htmlhelp sound joystick sockets ipc protocols url fs_inet
  webrequest calendar datepick timepick colourpicker filepicker dirpicker fontpicker
  animatectrl bannerwindow commandlinkbutton hyperlink odcombobox richtooltip
  searchctrl wizarddlg splash tipdlg mdi mdidoc aboutdlg richmsgdlg taskbaricon notifmsg infobar
  addremovectrl rearrangectrl treelist fswatcher zipstream tarstream
  fs_archive fs_zip secretstore sash splitter finddlg fontdlg numberdlg
  textdlg coldlg busyinfo toolbook treebook listbook choicebook
  gif pcx iff pnm bmpcombobox svg
)
flags=()
for feature in "${unused[@]}"; do flags+=("--disable-$feature"); done

mkdir build && cd build
"../$src/configure" --host=$host --build="$(gcc -dumpmachine)" --prefix="$prefix" \
  --with-msw --disable-shared --enable-unicode --disable-debug_info \
  --with-libpng=sys --with-zlib=sys --without-libjpeg --without-libtiff --without-expat \
  --without-regex --with-nanosvg --without-liblzma --without-opengl --disable-tests \
  "${flags[@]}" >configure.log 2>&1 || { tail -n 50 configure.log >&2; exit 1; }
make -j"$jobs" >make.log 2>&1 || { grep -m20 -B5 -A5 'rror' make.log >&2; exit 1; }
make install >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
grep -i 'warning' configure.log | grep -v '^checking' >"$prefix/configure-warnings.txt" || true
