# Sourced by a test: works the program through an X server, with the keys that a user would press.
# Nothing here waits for a fixed time; every wait is for a condition.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $* (in front: $(front_title))"
        sleep 0.02
    done
}

# start_desktop WIDTHxHEIGHT: a screen with a window manager. Leaves its files in the current folder.
start_desktop() {
    export HOME=$PWD XDG_CONFIG_HOME=$PWD/.config XDG_RUNTIME_DIR=$PWD QT_QPA_PLATFORM=xcb
    # Nothing of the developer's own desktop may reach the program.
    export DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>.display 2>.xvfb.log &
    await grep -q '^[0-9]' .display
    DISPLAY=:$(<.display)
    export DISPLAY
    openbox --startup "touch '$PWD/.managed'" >.openbox.log 2>&1 &
    await test -e .managed
}

front_title() { xdotool getactivewindow getwindowname 2>/dev/null; }

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
has_lost_focus() { ! has_focus "$1"; }
program_has_focus() { [[ $(xdotool getwindowfocus getwindowpid) == "$program" ]]; }

# The message boxes have the main window's title, so the main window is known by its number.
main_has_focus() { has_focus "$main_window"; }
dialog_has_focus() {
    local window
    window=$(xdotool getwindowfocus) # Asked once, since it may move on between two questions.
    [[ $window != "$main_window" && $(xdotool getwindowname "$window") == "$1" &&
        $(xdotool getwindowpid "$window") == "$program" ]]
}

# start_program COMMAND...
start_program() {
    "$@" &
    program=$!
    await program_has_focus
    main_window=$(xdotool getwindowfocus)
}

# menu TEXT: chooses the command, by Alt and the arrow keys.
menu() {
    local entry item keys=(alt)
    case $1 in
        "Results File") entry=0 item=1 ;;
        "Save Map File") entry=0 item=2 ;;
        "Import") entry=1 item=1 ;;
        "Even") entry=1 item=2 ;;
        "Random 2-D") entry=1 item=3 ;;
        "Random Clumps") entry=1 item=4 ;;
        "Fractal 2-D") entry=1 item=5 ;;
        "Fractal 2-D Clumped") entry=1 item=6 ;;
        "3-D Random") entry=1 item=7 ;;
        "Signal Properties") entry=2 item=0 ;;
        "Single Run") entry=3 item=1 ;;
        "Multiple Runs") entry=3 item=2 ;;
        "Save as Bitmap") entry=4 item=0 ;;
        "Exit") entry=5 item=0 ;;
    esac
    while ((entry-- > 0)); do keys+=(Right); done
    while ((item-- > 0)); do keys+=(Down); done
    await main_has_focus
    xdotool key "${keys[@]}" Return
}

# answer TITLE [KEY | =TEXT]...: waits for the dialog, and then presses keys and types texts.
answer() {
    await dialog_has_focus "$1"
    shift
    local input
    for input in "$@"; do
        if [[ $input == =* ]]; then xdotool type -- "${input#=}"; else xdotool key "$input"; fi
    done
}

# choose_file TITLE NAME
choose_file() { answer "$1" ctrl+a "=$2" Return; }

# overwrite_file TITLE NAME: also consents, in a box that has the same title.
overwrite_file() {
    local chooser
    answer "$1"
    chooser=$(xdotool getwindowfocus)
    choose_file "$@"
    await has_lost_focus "$chooser"
    answer "$1" alt+y
}
