# Sourced by what runs a Windows program: a Wine that leaves the user's own alone.

# start_wine FOLDER: keeps its files there, and shows its windows on the present DISPLAY, if any.
start_wine() {
    export WINEPREFIX=$1 TMPDIR=$1 WINEDEBUG=-all LC_ALL=C.UTF-8
    # It would otherwise offer downloads, and add to the desktop's menu.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    mkdir -p "$WINEPREFIX"
    # Started apart from the tests, since its services would keep their output open.
    { wineserver --persistent && wine wineboot --init; } >"$WINEPREFIX/start.log" 2>&1 ||
        { cat "$WINEPREFIX/start.log" >&2 && return 1; }
}

stop_wine() {
    wineserver --kill || true
    wineserver --wait
}
