#!/usr/bin/env bash
# The long soak run, not part of the quick tests: random key play on every shipped level,
# headless, for 10 hours of game time in all (or SEKUNDEN), with the state checked after every
# tick. Its last line says how much game time ran and whether anything broke.
# Usage: dauerlauf.sh PLIMMJAGD [SEKUNDEN] [SAAT]
set -u
exe="${1:?Aufruf: dauerlauf.sh PLIMMJAGD [SEKUNDEN] [SAAT]}"
sekunden="${2:-36000}"
saat="${3:-1}"
beginn=$(date +%s)
"$exe" --soak "$sekunden" --seed "$saat"
status=$?
echo "(Wanduhr: $(( $(date +%s) - beginn )) s)" >&2
exit "$status"
