# shellcheck shell=bash
# The Windows build's view of Debian's source packages, sourced by scripts/windows.sh.

# The version of source package $1 that this machine's installed packages were built from: what
# names the cached builds, known without asking the network. Empty when nothing installed comes
# from that source.
installed_source_version() {  # source-package
  dpkg-query -W -f='${db:Status-Abbrev} ${source:Package} ${source:Version}\n' |
    awk -v source="$1" '$1 == "ii" && $2 == source { print $3 }' | sort -V | tail -n1
}

# apt-get source needs deb-src entries, one beside each deb entry of the machine's own sources,
# with the same addresses and suites. They go into a source list, package lists and cache of the
# build's own in folder $1, which APT_CONFIG then points apt at: the machine's apt configuration
# and state stay as they were, and no root is needed. The package lists are fetched here, so this
# asks the network: only a build that the cache lacks calls it.
own_sources() {  # folder
  local apt=$1 file
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt/sources.list"
  done
  rm -f "$apt/sources.list.d"/*.sources
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # Each enabled stanza that offers binary packages, again for source packages.
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        binary = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/ && (" " substr($i, 7) " ") ~ /[ \t]deb[ \t]/) binary = 1
          if ($i ~ /^Enabled:[ \t]*no/) next
        }
        if (!binary) next
        for (i = 1; i <= NF; i++) print ($i ~ /^Types:/ ? "Types: deb-src" : $i)
        print ""
      }' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  if [[ ! -s $apt/sources.list ]] && ! grep -qs . "$apt/sources.list.d"/*.sources; then
    echo "$0: no Debian package sources found to derive source entries from" >&2
    return 1
  fi
  printf '%s\n' "Dir::Etc::SourceList \"$apt/sources.list\";" \
    "Dir::Etc::SourceParts \"$apt/sources.list.d\";" "Dir::State::Lists \"$apt/lists\";" \
    "Dir::Cache \"$apt/cache\";" >"$apt/apt.conf"
  export APT_CONFIG=$apt/apt.conf
  # A list that cannot be fetched is an error here, not a warning: without it no source comes.
  if ! apt-get update -q --error-on=any >&2; then
    echo "$0: the package lists of Debian's sources could not be fetched (is the network" \
      "there?); they are needed once, to build what the cache in ${cache:-} lacks" >&2
    return 1
  fi
}

# wxWidgets for Windows (scripts/windows-wx.sh) is named by its recipe, the compiler and the
# versions of the wxWidgets and libpng sources installed here (the Linux build's own), and is built
# from the same versions when the archive still has them.
wx_sources=(wxwidgets3.2 libpng1.6)

wx_stamp() {
  cat "$top/scripts/windows-wx.sh"
  mingw_compiler_version
  local source version
  for source in "${wx_sources[@]}"; do
    version=$(installed_source_version "$source")
    if [[ -z $version ]]; then
      echo "$0: no installed package comes from Debian's $source source, whose version names" \
        "the cached wxWidgets (scripts/windows-packages.txt lists one)" >&2
      return 1
    fi
    echo "$source $version"
  done
}

build_wx() {  # prefix
  local source versions=()
  for source in "${wx_sources[@]}"; do
    versions+=("$source=$(installed_source_version "$source")")
  done
  own_sources "$build/apt"
  "$top/scripts/windows-wx.sh" "$1" "${versions[@]}"
}
