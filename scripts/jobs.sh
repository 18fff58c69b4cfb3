# shellcheck shell=bash
# The number of jobs the scripts build, test and lint with: $SCORNSMITH_JOBS when it is set,
# otherwise one per core. Sourced by the scripts, which then use $jobs.
jobs=${SCORNSMITH_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "SCORNSMITH_JOBS must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
