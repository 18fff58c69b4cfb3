#!/usr/bin/env bash
# Checks an installation of the build the way a user meets it: install_test.sh STEP, where STEP is
# setup (install into a temporary prefix), files, validate, cli, desktop, uninstall, package or
# cleanup.
# The environment (set by tests/install/CMakeLists.txt) names the build, the work folder and
# which parts the build has. Exit status 77 marks a skipped step.
set -euo pipefail

build=${SCORNSMITH_BUILD_DIR:?}
source_dir=${SCORNSMITH_SOURCE_DIR:?}
work=${SCORNSMITH_INSTALL_TEST_DIR:?}
version=${SCORNSMITH_VERSION:?}
have_ui=${SCORNSMITH_HAVE_UI:-0}
have_icons=${SCORNSMITH_HAVE_ICONS:-0}
app_id=org.scornsmith.Scornsmith
prefix=$work/prefix
icon_sizes=(16 32 48 64 128 256)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
skip() {
  echo "SKIP: $*"
  exit 77
}
finish() {
  if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# A fresh directory under the work folder, away from the prefix and its data files.
scratch() {
  mkdir -p "$work/scratch"
  mktemp -d "$work/scratch/$1.XXXXXX"
}

# Installs through the component so that the build's own install_manifest.txt, which a user
# needs for uninstalling, is left alone.
step_setup() {
  rm -rf "$work"
  mkdir -p "$work"
  cmake --install "$build" --prefix "$prefix" --component Unspecified >"$work/install.log"
  # Making the package installs the same component and rewrites these lists in the build.
  cp "$build/install_manifest_Unspecified.txt" "$work/install_manifest.txt"
  cp "$build/install_directories_Unspecified.txt" "$work/install_directories.txt"
  echo "installed into $prefix"
}

# Prints the installed files the build must produce, one relative path per line.
expected_files() {
  echo bin/scornsmith-cli
  echo share/man/man1/scornsmith-cli.1.gz
  echo share/scornsmith/insultdata.dat
  echo share/scornsmith/Scornsmith.html
  echo share/scornsmith/ReadMe.txt
  echo share/doc/scornsmith/copyright
  echo share/doc/scornsmith/changelog.gz
  echo share/doc/scornsmith/README.md
  if ((have_ui)); then
    echo bin/scornsmith
    echo libexec/scornsmith/scornsmith
    echo share/man/man1/scornsmith.1.gz
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
  fi
  if ((have_icons)); then
    for size in "${icon_sizes[@]}"; do
      echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$app_id.svg"
  fi
}

# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group.
desktop_key() {
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n 1
}

# check_copyright FILE: the licence in the machine-readable copyright format, whose text is the
# repository's LICENSE word for word.
check_copyright() {
  local copyright=$1 expected shipped
  [[ -f "$copyright" ]] || return 0
  [[ "$(head -n 1 "$copyright")" == \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "${copyright#"$work"/} does not open with the copyright format's Format: line"
  grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no Files: * paragraph"
  grep -qx 'Copyright: 2026 The Scornsmith developers' "$copyright" ||
    fail "the copyright file does not name the Scornsmith developers for 2026"
  [[ "$(grep -c '^License: Expat$' "$copyright")" == 2 ]] ||
    fail "the copyright file does not give the files and the text of the Expat (MIT) licence"
  grep -qx 'Copyright (c) 2026 The Scornsmith developers' "$source_dir/LICENSE" ||
    fail "LICENSE lacks the copyright line"
  expected=$(sed -n '/^Permission is hereby/,$p' "$source_dir/LICENSE")
  shipped=$(awk '/^License: Expat$/ { n++; next } n == 2 && /^ / { sub(/^ /, ""); print }' \
    "$copyright" | sed 's/^\.$//')
  [[ -n "$expected" && "$shipped" == "$expected" ]] ||
    fail "the copyright file's licence text differs from LICENSE"
}

step_files() {
  local path
  while read -r path; do
    [[ -f "$prefix/$path" && -s "$prefix/$path" ]] || fail "missing or empty: $path"
  done < <(expected_files)
  for path in bin/scornsmith-cli bin/scornsmith libexec/scornsmith/scornsmith; do
    [[ -e "$prefix/$path" && ! -x "$prefix/$path" ]] && fail "not executable: $path"
  done

  check_copyright "$prefix/share/doc/scornsmith/copyright"
  local changelog=$prefix/share/doc/scornsmith/changelog.gz
  if [[ -f "$changelog" ]]; then
    [[ "$(gzip -dc "$changelog" | head -n 1)" == "scornsmith ($version) unstable; urgency=medium" ]] ||
      fail "the changelog does not open with version $version: $(gzip -dc "$changelog" | head -n 1)"
  fi

  # Man pages: valid gzip, rendered without a groff warning, of this version, naming the licence.
  local page text warnings
  for page in "$prefix"/share/man/man1/*.1.gz; do
    [[ -e "$page" ]] || continue
    gzip -t "$page" || fail "broken gzip: $page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    [[ -z "$warnings" ]] || fail "man page warnings in ${page##*/}: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | grep -q 'Released under the MIT License' ||
      fail "${page##*/} does not name the MIT License"
    text=$(gzip -dc "$page" | grep -m 1 '^\.TH') || true
    [[ "$text" == *"Scornsmith $version"* ]] ||
      fail "${page##*/} names another version than $version: $text"
  done

  if ((have_ui)); then
    local entry=$prefix/share/applications/$app_id.desktop
    if [[ -f "$entry" ]]; then
      local exec_path work_dir icon
      exec_path=$(desktop_key "$entry" Exec)
      work_dir=$(desktop_key "$entry" Path)
      icon=$(desktop_key "$entry" Icon)
      [[ "$exec_path" == "$prefix/bin/scornsmith" ]] ||
        fail "Exec= is '$exec_path', not the installed launcher $prefix/bin/scornsmith"
      [[ "$work_dir" == "$prefix/share/scornsmith" && -f "$work_dir/insultdata.dat" ]] ||
        fail "Path= is '$work_dir', not the installed data directory holding insultdata.dat"
      [[ "$icon" == "$app_id" ]] || fail "Icon= is '$icon', not $app_id"
    fi
    local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    if [[ -f "$metainfo" ]]; then
      grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
      grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo has no release $version"
      grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"
      grep -q '<project_license>MIT</project_license>' "$metainfo" ||
        fail "the metainfo does not give MIT as the project's licence"
      grep -q '<metadata_license>MIT</metadata_license>' "$metainfo" ||
        fail "the metainfo does not give MIT as its own licence"
    fi
  fi

  # Each icon holds a picture of the size its folder promises.
  if ((have_icons)); then
    local size png described
    for size in "${icon_sizes[@]}"; do
      png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
      [[ -f "$png" ]] || continue
      described=$(file -b "$png")
      [[ "$described" == "PNG image data, $size x $size,"* ]] ||
        fail "${size}x${size} icon is $described"
    done
  fi
  finish
}

step_validate() {
  ((have_ui)) || skip "the build has no desktop program, so no desktop entry or metainfo"
  local entry=$prefix/share/applications/$app_id.desktop
  local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  local out
  # desktop-file-validate reports hints with status 0: a clean entry gives no output at all.
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed: $out"
  [[ -z "$out" ]] && echo "desktop-file-validate: clean" || fail "desktop-file-validate: $out"
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate failed: $out"
  echo "$out"
  out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree failed: $out"
  finish
}

# Packs a data file whose every list holds one word that the shipped lists do not have.
make_own_data_file() {
  local dir=$1 cli=$2 key
  {
    for key in $(seq 0 11); do
      printf '[%d]\nHomebrewed%d\n' "$key" "$key"
    done
  } >"$dir/own.words"
  "$cli" pack "$dir/own.words" -o "$dir/insultdata.dat" >/dev/null
}

step_cli() {
  local cli=$prefix/bin/scornsmith-cli
  [[ -x "$cli" ]] || { fail "no installed scornsmith-cli"; finish; }
  "$cli" --help 2>&1 | grep -q 'generate' ||
    skip "scornsmith-cli has no generate command yet (none in its --help)"

  # From a directory without a data file, the installed copy is found from the program's place,
  # also when the whole tree has moved elsewhere: the output equals the one with that file named.
  local installed=$prefix/share/scornsmith/insultdata.dat
  local elsewhere moved out expected lines program
  elsewhere=$(scratch cli)
  moved=$(scratch moved)
  cp -a "$prefix/." "$moved/"
  expected=$("$cli" -n 3 --seed 42 -s arabian -d "$installed" 2>&1) ||
    fail "with the installed data file named: $expected"
  for program in "$cli" "$moved/bin/scornsmith-cli"; do
    out=$(cd "$elsewhere" && "$program" -n 3 --seed 42 -s arabian 2>&1) ||
      { fail "$program -n 3 failed: $out"; continue; }
    lines=$(printf '%s\n' "$out" | grep -c '^May [^ ]') || true
    [[ "$lines" == 3 ]] || fail "$program printed no 3 Arabian insults: $out"
    [[ "$out" != *'????'* ]] || fail "$program found no words: $out"
    [[ "$out" == "$expected" ]] || fail "$program did not read the installed data file: $out"
    echo "$program: $(printf '%s\n' "$out" | head -n 1)"
  done
  expected=$("$cli" --combinations -d "$installed" 2>&1) || true
  out=$(cd "$elsewhere" && "$cli" --combinations 2>&1) || fail "--combinations failed: $out"
  [[ "$out" =~ ^[0-9][0-9,]*\ combinations\ available$ && "$out" == "$expected" ]] ||
    fail "--combinations from another directory gives '$out', not '$expected'"

  # A data file in the current directory wins over the installed one.
  local own
  own=$(scratch own)
  make_own_data_file "$own" "$cli"
  out=$(cd "$own" && "$cli" -n 2 --seed 7 2>&1) || fail "with its own data file: $out"
  [[ "$out" == *Homebrewed* ]] || fail "the current directory's insultdata.dat was not used: $out"

  # The man page documents every option that --help names.
  local page=$prefix/share/man/man1/scornsmith-cli.1.gz manual option
  manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null) || true
  for option in $("$cli" --help | grep -oE '(^|[[ ])--?[a-z][a-z-]*' | tr -d '[ ' | sort -u); do
    grep -qF -- "$option" <<<"$manual" || fail "the man page does not mention $option"
  done
  finish
}

# Waits up to $2 seconds for a visible window named exactly $1; prints its id.
wait_for_window() {
  local name=$1 seconds=$2 id i
  for ((i = 0; i < seconds * 10; i++)); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Names of the visible windows, for a failure message.
visible_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# Runs the command $2... in directory $1 to start the installed desktop program and prints the
# text its window shows, taken the way a user takes it: "Copy to clipboard" (Alt+C), then the
# clipboard's content.
shown_text() {
  local dir=$1 config pid id text="" i
  shift
  config=$(scratch config)
  (cd "$dir" && exec env XDG_CONFIG_HOME="$config" "$@") >"$config/program.log" 2>&1 &
  pid=$!
  if ! id=$(wait_for_window Scornsmith 20); then
    echo "no Scornsmith window appeared; visible: $(visible_windows)" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  for ((i = 0; i < 50; i++)); do
    timeout 5 xdotool windowfocus --sync "$id" key --clearmodifiers alt+c 2>/dev/null || true
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || true
    [[ -n "$text" ]] && break
    sleep 0.1
  done
  if [[ -z "$text" ]]; then
    echo "the window put no text on the clipboard; visible: $(visible_windows)" >&2
  fi
  # The menu's way of starting returns at once; the window's own process is ended by its id.
  local program
  program=$(xdotool getwindowpid "$id" 2>/dev/null) || true
  [[ -n "$program" ]] && kill "$program" 2>/dev/null
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  printf '%s\n' "$text"
}

# Fails unless $2 is an insult of the installed word lists; $1 says how the program was started.
check_insult() {
  if [[ -z "$2" ]]; then
    fail "$1, the program showed no text"
    return
  fi
  echo "$1: $(printf '%s\n' "$2" | head -n 1)"
  [[ "$2" != *'????'* ]] || fail "$1, the program found no words: $2"
  [[ "$2" =~ ^(May|Thou|You)\ [^\ ] ]] || fail "$1, the shown text is no insult: $2"
}

step_desktop() {
  ((have_ui)) || skip "the build has no desktop program"
  # An X server of its own: window tests running at the same time must not take the focus or the
  # clipboard from under this one.
  if [[ -z "${SCORNSMITH_INSTALL_TEST_XVFB:-}" ]]; then
    SCORNSMITH_INSTALL_TEST_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" desktop
  fi
  local elsewhere text own
  elsewhere=$(scratch desktop)
  text=$(shown_text "$elsewhere" "$prefix/bin/scornsmith") || true
  check_insult "started from a terminal in another directory" "$text"
  # As the menu starts it: through the desktop entry, by GIO.
  if command -v gio >/dev/null; then
    text=$(shown_text "$elsewhere" gio launch "$prefix/share/applications/$app_id.desktop") || true
    check_insult "started through the desktop entry" "$text"
  fi

  own=$(scratch own-desktop)
  make_own_data_file "$own" "$prefix/bin/scornsmith-cli"
  text=$(shown_text "$own" "$prefix/bin/scornsmith") || true
  [[ "$text" == *Homebrewed* ]] ||
    fail "started beside its own insultdata.dat, the program showed '$text'"
  finish
}

# Builds the Debian package into a scratch folder and checks its fields and contents.
step_package() {
  command -v dpkg-deb >/dev/null || skip "no dpkg-deb on this machine"
  local out=$work-package deb root depends
  rm -rf "$out"
  mkdir -p "$out"
  local manifest=$build/install_manifest.txt before=""
  [[ -f "$manifest" ]] && before=$(cat "$manifest")
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack -G DEB failed"; finish; }
  # A user uninstalls with the manifest of their own install; making the package keeps it.
  if [[ -f "$manifest" || -n "$before" ]]; then
    [[ "$(cat "$manifest" 2>/dev/null)" == "$before" ]] || fail "cpack rewrote $manifest"
  fi
  deb=$(find "$out" -maxdepth 1 -name 'scornsmith_*.deb' | head -n 1)
  [[ -n "$deb" ]] || { fail "cpack made no scornsmith_*.deb"; finish; }
  [[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version is not $version"
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ "$depends" == *libc6* ]] || fail "Depends lacks the C library: $depends"
  if ((have_ui)); then
    [[ "$depends" == *libwxgtk3* ]] || fail "Depends lacks wxWidgets: $depends"
  fi
  root=$out/root
  dpkg-deb -x "$deb" "$root"
  local path
  while read -r path; do
    [[ -f "$root/usr/$path" ]] || fail "the package lacks /usr/$path"
  done < <(expected_files)
  if ((have_ui)); then
    local entry=$root/usr/share/applications/$app_id.desktop
    [[ "$(desktop_key "$entry" Path)" == /usr/share/scornsmith ]] ||
      fail "the packaged desktop entry's Path= is $(desktop_key "$entry" Path)"
    [[ "$(desktop_key "$entry" Exec)" == /usr/bin/scornsmith ]] ||
      fail "the packaged desktop entry's Exec= is $(desktop_key "$entry" Exec)"
  fi
  check_copyright "$root/usr/share/doc/scornsmith/copyright"
  [[ "$(dpkg-deb -f "$deb" Section)" == misc ]] ||
    fail "package section is $(dpkg-deb -f "$deb" Section), not misc for programs in /usr/bin"
  echo "$(basename "$deb"): Depends: $depends"

  # What a packager checks first. This build lacks the package preset's hardening flags, so only
  # errors and warnings count here; the hardening shows at the informational level.
  if command -v lintian >/dev/null; then
    local tags
    tags=$(lintian --pedantic --display-info "$deb" 2>/dev/null) || true
    printf '%s\n' "$tags"
    grep -E '^[EW]: ' <<<"$tags" >/dev/null && fail "lintian reports errors or warnings"
  else
    echo "no lintian on this machine: the package's tags are not checked"
  fi
  ((failures)) || rm -rf "$out"
  finish
}

# Uninstalls as the README says, from the lists the install wrote, and checks that the prefix
# is left empty: every file removed, and every directory the install made.
step_uninstall() {
  [[ -f "$work/install_manifest.txt" ]] || { fail "setup wrote no install manifest"; finish; }
  xargs -d '\n' rm -f <"$work/install_manifest.txt" || fail "removing the installed files failed"
  xargs -d '\n' rmdir --ignore-fail-on-non-empty <"$work/install_directories.txt" ||
    fail "removing the installed directories failed"
  local left
  left=$(find "$prefix" -mindepth 1 2>/dev/null | sed "s|^$prefix/||") || true
  [[ -z "$left" ]] || fail "uninstalling left behind: $(echo $left)"
  [[ ! -e "$prefix" ]] || fail "uninstalling left the prefix, which the install made"
  finish
}

step_cleanup() {
  rm -rf "$work"
}

case ${1:-} in
  setup | files | validate | cli | desktop | uninstall | package | cleanup) "step_$1" ;;
  *)
    echo "usage: $0 setup|files|validate|cli|desktop|uninstall|package|cleanup" >&2
    exit 2
    ;;
esac
