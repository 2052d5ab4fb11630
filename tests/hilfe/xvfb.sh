# Shared set-up of the window tests, sourced by tests/*_xvfb.sh (not a test itself).
# pruefe_werkzeuge: Xvfb, xdotool and xwd are there.
# starte_xvfb [Xvfb screen options...]: an X server on a display it picks itself (so parallel
# tests and other programs never meet), ready to take clients; sets DISPLAY and $xvfb (its pid).
# Needs $tmp.

pruefe_werkzeuge() {
  for prog in Xvfb xdotool xwd; do
    command -v "$prog" >/dev/null || { echo "FEHLER: $prog fehlt (scripts/setup.sh installiert es)"; exit 1; }
  done
}

starte_xvfb() {
  local datei="$tmp/anzeige"
  Xvfb -displayfd 3 "$@" -nolisten tcp 3>"$datei" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$datei" ] && break; sleep 0.1; done
  [ -s "$datei" ] || { echo "FEHLER: Xvfb startet nicht"; exit 1; }
  export DISPLAY=":$(head -1 "$datei")"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}
