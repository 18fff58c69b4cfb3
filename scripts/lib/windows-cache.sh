# shellcheck shell=bash
# Builds made once into the cache folder $cache and shared by every checkout on the machine,
# sourced by scripts/windows.sh.

# Prints the folder $cache/NAME-STAMP, built first by COMMAND FOLDER unless it is already
# complete. STAMP is a digest of STAMP-TEXT, which names everything that goes into the build.
# Checkouts take turns under a lock on the folder's name, and one that waited finds the folder
# complete. A prefix is written into what is built, so while the build runs the folder's name is a
# link to a temporary folder, renamed into place with its completion mark once the build is whole.
# A build that fails or is interrupted takes its temporary folder and the link with it; what a
# killed one leaves, the next run clears. The body is a subshell, so that its traps end with it.
cached_build() (  # name stamp-text command...
  local name=$1 stamp lock work dir
  stamp=$(printf '%s' "$2" | sha256sum | cut -c1-16)
  shift 2
  dir=$cache/$name-$stamp
  mkdir -p "$cache"
  exec {lock}>"$cache/.$name-$stamp.lock"
  flock "$lock"
  if [[ ! -f $dir/.complete ]]; then
    echo "== building $name into $dir" >&2
    rm -rf "$dir" "$cache/.$name-$stamp".build.*
    work=$(mktemp -d "$cache/.$name-$stamp.build.XXXXXX")
    trap 'rm -rf "$work"; [[ -L $dir ]] && rm -f "$dir"' EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    ln -s "$work" "$dir"
    local start=$SECONDS
    # Not left to errexit, which a caller's condition would switch off.
    "$@" "$dir" >&2 || exit
    touch "$work/.complete" && rm "$dir" && mv -T "$work" "$dir" || exit
    echo "== $name built in $((SECONDS - start)) s" >&2
  fi
  echo "$dir"
)
