#!/usr/bin/env bash
# A researcher's work with the real program in a real window. Usage: workflow.sh PROGRAM
# A PROGRAM.exe is run under Wine.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/../../scripts/wine.sh"

command=("$(realpath "$1")")
folder=$(mktemp -d)
clean_up() {
    [[ ! -d $folder/.wine ]] || stop_wine
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$folder"
}
trap clean_up EXIT
cd "$folder"

black='#000000' curve='#830000' axes='#00C3C3' fullest='#BF00BF' chosen='#1A5FB4'
# Parts of the picture: left, top, width and height, in per cent.
map=(1 1 48 53) eaten=(51 51 48 48) upper_right=(51 0 49 49) whole=(0 0 100 100)
volume=(5 0 42 70) track=(52 0 42 70) legend=(30 70 10 25)
# And of the dialog "Signal Properties".
list=(65 10 30 20) switches=(0 50 100 38)

check() { "$@" || fail "line ${BASH_LINENO[0]}: $*"; }

# histogram IMAGE LEFT TOP WIDTH HEIGHT: a line for each colour in that part, with its count.
histogram() {
    local width height
    read -r width height < <(identify -format '%w %h\n' "$1")
    convert "$1" -depth 8 -format %c \
        -crop "$((width * $4 / 100))x$((height * $5 / 100))+$((width * $2 / 100))+$((height * $3 / 100))" \
        histogram:info:
}
has_colour() { [[ $(histogram "${@:2}") == *"$1"* ]]; }
is_colourful() { (($(histogram "$@" | grep -c '#') > 40)); }
is_blank() { (($(histogram "$@" | grep -c '#') == 1)) && has_colour '#FFFFFF' "$@"; }
differs_from() { [[ $(histogram "$1" "${@:3}") != "$2" ]]; }
on_screen() { import -silent -window "$main_window" screen.ppm && "$1" screen.ppm "${@:2}"; }
dialog_shows() {
    import -silent -window "$(xdotool getwindowfocus)" screen.ppm && has_colour "$1" screen.ppm "${@:2}"
}
has_lines() { (($(grep -c -- "$2" "$1") == $3)); }

save_image() {
    menu "Save as Bitmap"
    choose_file "Bitmap File" "$1"
    await convert -regard-warnings "$1" null:
}

single_run() {
    menu "Single Run"
    answer "Starting Position" Return
    answer "Start Location" Return
}

start_desktop 1280x720
if [[ $1 == *.exe ]]; then
    start_wine "$folder/.wine"
    cp "${command[@]}" . # It must need no other file.
    command=(wine "$(basename "$1")")
fi
start_program "${command[@]}"

echo "A results file, a saved map and its import"
menu "Results File"
answer "Output file" Return
menu "Save Map File"
choose_file "Output map file" mistyped/clumps.txt
answer "Quellborian" Return
choose_file "Output map file" clumps.txt
menu "Random Clumps"
answer "Random Map Properties" =40 Tab =60 Return
answer "Cutoff" =0.5 Return
await has_lines clumps.txt '' 2402
check has_lines clumps.txt $'^ 60 40\r$' 1
menu "Import"
choose_file "Input Map file" clumps.txt
await has_lines output.txt "^ Input map = \(Z:\)\?${folder//\//[/\\]}[/\\]clumps.txt" 1

echo "A resize draws the map"
await on_screen is_blank 1 10 98 80
xdotool windowsize "$main_window" 1001 601
await on_screen is_colourful 1 10 45 40

echo "Signal properties"
menu "Signal Properties"
answer "Signal Properties"
await dialog_shows "$chosen" "${list[@]}"
answer "Signal Properties" =2 Tab Down Return
await has_lines output.txt '^ numcells =  13' 1
check has_lines output.txt '^ Decay Type = Uniform' 1
save_image graph.png
check has_colour "$curve" graph.png "${whole[@]}"

echo "A single run, saved in all three formats; minimising at its dialog does not erase it"
menu "Single Run"
answer "Starting Position"
xdotool windowminimize --sync "$main_window" windowactivate "$main_window"
answer "Starting Position" Return
answer "Start Location" Return
await has_lines output.txt '^ Total Steps = ' 1
check test "$(grep -A 1 Beginning output.txt | grep -c ' 31 21 ')" = 1
for format in bmp png pcx; do save_image "run.$format"; done
for format in png pcx; do check compare -metric AE run.bmp "run.$format" null: 2>/dev/null; done
check has_colour "$black" run.png "${map[@]}"
check is_colourful run.png "${eaten[@]}"
check has_colour "$fullest" run.png "${legend[@]}"
check is_blank run.png "${upper_right[@]}"

echo "A batch"
menu "Multiple Runs"
answer "Multiple Runs Setup" =25 Return
await has_lines output.txt '^ Total Steps = ' 26
check has_lines output.txt '^ Input map = ' 26

echo "A fractal map"
menu "Fractal 2-D"
answer "Fractal Map Properties" Tab =64 Return
single_run
await has_lines output.txt '^ Total Steps = ' 27
save_image fractal.png
check is_colourful fractal.png "${map[@]}"

echo "A volume and its run"
menu "3-D Random"
answer "Volume Fills" Tab Tab Tab =30 Tab =20 Tab =40 Return
single_run
await has_lines output.txt $'^ 1 15 20 10\r$' 1
save_image volume.png
check is_colourful volume.png "${volume[@]}"
check has_colour "$axes" volume.png "${track[@]}"
check has_colour "$black" volume.png "${track[@]}"

echo "A second program is refused the results file of the first"
first=$program first_window=$main_window results=$(cksum <output.txt)
start_program "${command[@]}"
menu "Results File"
overwrite_file "Output file" output.txt
answer "Quellborian" Return
menu "Exit"
check wait "$program"
check test "$(cksum <output.txt)" = "$results"
program=$first main_window=$first_window

menu "Exit"
check wait "$program"
check test "$(tail -n 1 output.txt | grep -cE '^ [0-9]+ ((1|30) [0-9]+|[0-9]+ (1|40)) [0-9]+')" = 1

echo "Another process makes another map; a long batch shows its runs, and a kill loses none"
start_program "${command[@]}"
menu "Save Map File"
choose_file "Output map file" again.txt
menu "Random Clumps"
answer "Random Map Properties" =40 Tab =60 Return
answer "Cutoff" =0.5 Return
menu "Import"
choose_file "Input Map file" again.txt
menu "Signal Properties"
answer "Signal Properties" shift+Tab shift+Tab space Return
menu "Multiple Runs"
answer "Multiple Runs Setup" =2000000000 Return
await on_screen is_colourful 55 55 40 35
await on_screen differs_from "$(histogram screen.ppm 55 55 40 35)" 55 55 40 35
kill -STOP "$program" # First, since a kill alone could land in the middle of a write.
await grep -q '^State:.*stopped' "/proc/$program/status"
kill -KILL "$program"
wait "$program" 2>/dev/null || true
check test "$(cksum <clumps.txt)" != "$(cksum <again.txt)"
check grep -q '^ Total Steps = ' <(tail -n 1 quellborian-results.txt)

echo "A damaged map file ends the program with a message and a failure"
head -c 1000 clumps.txt >cut.txt
start_program "${command[@]}"
menu "Import"
choose_file "Input Map file" cut.txt
answer "Quellborian" Return
status=0
wait "$program" || status=$?
check test "$status" = 1
check has_lines quellborian-results-2.txt '^ Input map = ' 1

echo "Enter on a switch is OK, even where the desktop has it press buttons"
QT_QPA_PLATFORMTHEME=gnome start_program "${command[@]}"
menu "Signal Properties"
answer "Signal Properties" shift+Tab Return
await has_lines quellborian-results-3.txt '^ No' 5

echo "Space presses a switch, which is then plain to see"
menu "Signal Properties"
answer "Signal Properties" shift+Tab space Tab
await dialog_shows "$chosen" "${switches[@]}"
answer "Signal Properties" Escape

echo "The results file of the killed program is free again"
menu "Results File"
overwrite_file "Output file" quellborian-results.txt
await test ! -s quellborian-results.txt

echo "The close box ends it well"
xdotool windowactivate "$main_window" # Wine drops the focus when two dialogs close at once.
await main_has_focus
xdotool key alt+F4
check wait "$program"
