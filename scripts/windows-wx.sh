#!/usr/bin/env bash
# Builds wxWidgets 3.2 for Windows (MSW port, static libraries) with the mingw-w64 cross compiler
# from Debian's source package: scripts/windows-wx.sh PREFIX
# scripts/windows.sh keys its cache on this file, so any change here rebuilds wxWidgets.
set -euo pipefail
prefix=$1
jobs=$(nproc 2>/dev/null || echo 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Debian's "+dfsg" source holds no bundled zlib, libpng, libjpeg, libtiff, expat or regex; the
# program needs none of them (its pictures are SVG, drawn by the bundled nanosvg).
apt-get source -q --only-source wxwidgets3.2 >apt.log 2>&1 || { cat apt.log >&2; exit 1; }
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
"../$src/configure" --host=x86_64-w64-mingw32 \
  CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix --build="$(gcc -dumpmachine)" --prefix="$prefix" \
  --with-msw --disable-shared --enable-unicode --disable-debug_info \
  --without-libpng --without-libjpeg --without-libtiff --without-expat --without-regex \
  --with-nanosvg --without-zlib --without-liblzma --without-opengl --disable-tests \
  "${flags[@]}" >configure.log 2>&1 || { tail -n 50 configure.log >&2; exit 1; }
make -j"$jobs" >make.log 2>&1 || { grep -m20 -B5 -A5 'rror' make.log >&2; exit 1; }
make install >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
grep -i 'warning' configure.log | grep -v '^checking' >"$prefix/configure-warnings.txt" || true
