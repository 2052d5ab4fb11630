# Shared by the test scripts (sourced, not a test itself): a test whose tool is missing.
# ueberspringe GRUND: on a machine without the tool (a distribution's build daemon) the test is
# skipped: it names the reason and ends with 77, which CTest counts as skipped (SKIP_RETURN_CODE).
# In CI (CI set and not "false") every tool must be there, so there it is a failure.
# brauche WERKZEUG...: ueberspringe unless every WERKZEUG is on the PATH.

ueberspringe() {
  local test
  test="$(basename "$0" .sh)"
  if [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; then
    echo "FEHLER ($test): $* (CI)"
    exit 1
  fi
  echo "ÜBERSPRUNGEN ($test): $*"
  exit 77
}

brauche() {
  local werkzeug
  for werkzeug; do
    command -v "$werkzeug" >/dev/null || ueberspringe "$werkzeug fehlt (scripts/setup.sh installiert es)"
  done
}
