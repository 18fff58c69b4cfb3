#!/usr/bin/env bash
# The desktop program under wine in its own Xvfb, driven by real X input (wine ignores synthetic
# Windows input): "Again please!" by keyboard and by mouse, the text checked through the
# clipboard (which wine bridges to X), the count changed in the options panel (the profile file
# changes), About opened from the window menu, and "Mail the author" with no mailto: handler
# (wine's browser switched off), so that the mail goes to Simple MAPI, and the copied text still
# on the clipboard once the program has closed: MAPI-DLL, our own recording MAPI32.DLL, stands
# beside a copy of the program, and so do the data file and the manuals of RUN-DIR, as an install
# has them; the program is started from another folder, as a console or another program may
# start it, and so finds no documentation: the documentation message is checked to stand centred
# on the window and on the About box. Screenshots are kept in SHOTS.
#   windows/window_test.sh WINE-RUN PROGRAM RUN-DIR SHOTS MAPI-DLL
# wine draws the title bar and window menu only in its own desktop window, which the test uses.
# The mouse positions belong to that 1000x740 desktop with the window centred in it.
set -euo pipefail
wine_run=$1
program=$2
run_dir=$3
shots=$4
mapi_dll=$5
mkdir -p "$shots"
work=$(mktemp -d)
mkdir "$work/app"
cp "$program" "$mapi_dll" "$run_dir"/insultdata.dat "$run_dir"/*.html "$run_dir"/*.txt "$work/app/"
mkdir "$work/elsewhere"
program=$work/app/$(basename "$program")
export SCORNSMITH_MAPI_LOG=$work/mapi.log
# No .NET or HTML engine offers, no menu entries, no browser (so no mailto: handler), and the
# MAPI32.DLL beside the program rather than wine's own.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winebrowser.exe=;mapi32=n"
export WINEPREFIX=${WINEPREFIX:-$HOME/.cache/scornsmith/wine}
profile=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Scornsmith/Scornsmith.ini
rm -f "$profile"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start"
export DISPLAY=:$number
program_pid=
# Each step may find its process already gone; none of that may stop the others.
cleanup() {
  set +e
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# ctest ends a test that overruns its time with a signal: the display and wine go as well.
trap 'exit 1' INT TERM HUP

windows_program=$("$wine_run" winepath.exe -w "$program" | tr -d '\r')
start_program() {
  (cd "$work/elsewhere" && exec "$wine_run" explorer /desktop=scornsmith-test,1000x740 "$windows_program") &
  program_pid=$!
}
stop_program() {
  kill "$program_pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}
start_program

clipboard() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
shot() { import -window root "$shots/$1.png"; }
# Whether the screenshot $1 shows text, dark pixels, in the region $2 (WxH+X+Y).
inked() {
  [[ $(convert "$shots/$1.png" -crop "$2" -colorspace Gray -format '%[fx:minima<0.4]' info:) == 1 ]]
}
# Copies the shown text with the "Copy to clipboard" button's shortcut and prints it.
copied() {
  xdotool key alt+c
  sleep 0.7
  clipboard
}

# The left, top, width and height of the X window $1 on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# Waits for a message box (described by $2, its screenshot named by $3) to open over the window
# $1, checks that it stands centred on that window, as Windows places a program's message boxes,
# and dismisses it with Enter. wine's own placing centres only the first message box of a
# process; it would leave the later ones at their window's top-left corner, over its title bar.
centred_message() {
  local parent=$1 box=
  for _ in $(seq 20); do
    sleep 0.5
    box=$(xdotool search --onlyvisible --name '^Scornsmith$' 2>/dev/null | grep -vx "$main" || true)
    [[ -n $box ]] && break
  done
  [[ -n $box ]] || fail "no message box for $2"
  sleep 0.5
  shot "message-$3"
  local px py pw ph bx by bw bh
  read -r px py pw ph < <(geometry "$parent")
  read -r bx by bw bh < <(geometry "$box")
  # Twice the distance between the centres, in whole pixels.
  local dx=$((2 * bx + bw - 2 * px - pw)) dy=$((2 * by + bh - 2 * py - ph))
  ((dx * dx <= 36 && dy * dy <= 36)) ||
    fail "$2 stands at $bx,$by (${bw}x$bh), not centred on its window at $px,$py (${pw}x$ph)"
  xdotool key Return
  for _ in $(seq 20); do
    sleep 0.3
    xdotool search --onlyvisible --name '^Scornsmith$' 2>/dev/null | grep -qvx "$main" || return 0
  done
  fail "Enter did not close $2"
}

# Waits until the first text can be copied and prints it; it starts with the lead word $1.
first_text() {
  local text=
  for _ in $(seq 60); do
    sleep 1
    text=$(copied)
    [[ $text == "$1"* ]] && break
  done
  [[ $text == "$1"* ]] || fail "no first insult copied (got '$text')"
  echo "$text"
}

# The default tab is Arabian, whose insults start "May".
first=$(first_text May)
[[ $first != *'????'* ]] || fail "no words: the data file beside the program was not found"
main=$(xdotool search --onlyvisible --name '^Scornsmith$')
shot main-window

xdotool key alt+a
sleep 0.7
second=$(copied)
[[ $second == May* && $second != "$first" ]] || fail "the keyboard press gave '$second'"

xdotool mousemove 549 463 click 1
sleep 0.7
third=$(copied)
[[ $third == May* && $third != "$second" ]] || fail "the mouse press gave '$third'"

# The other tab: its own style, its own picture.
xdotool mousemove 374 291 click 1
sleep 0.7
[[ $(copied) == Thou* ]] || fail "the Shakespearean tab shows no Shakespearean insult"
shot shakespearean-tab
xdotool mousemove 297 291 click 1
sleep 0.7
[[ $(copied) == "$third" ]] || fail "back on the Arabian tab its last text is not shown"

xdotool key alt+e
sleep 1
xdotool mousemove 360 520 click 1
xdotool key End shift+Home
xdotool type 4
xdotool key Tab
sleep 1
shot options-panel
grep -qx 'num=4' <(tr -d '\r' <"$profile") || fail "the profile holds no num=4: $(cat "$profile")"
# The window's shortcuts with the focus in the panel, on the control after the count field.
xdotool key alt+a
sleep 0.7
fourth=$(copied)
[[ $(grep -c '^May ' <<<"$fourth") -eq 4 ]] || fail "Alt+A in the panel made no 4 insults: $fourth"

# F1 looks for the documentation in the current folder, which holds none: a message box over the
# window, which the open panel has made taller than the desktop's middle.
xdotool key F1
centred_message "$main" "the documentation message over the window" window

xdotool key alt+space
sleep 1
shot window-menu
xdotool key Up Return
sleep 1.5
shot about-box
# The About box's own documentation button: the same message, over the About box.
about=$(xdotool search --onlyvisible --name '^About Scornsmith')
xdotool mousemove 581 519 click 1
centred_message "$about" "the documentation message over the About box" about-box
xdotool mousemove 443 519 click 1
for _ in $(seq 20); do
  sleep 0.5
  [[ -s $SCORNSMITH_MAPI_LOG ]] && break
done
[[ -s $SCORNSMITH_MAPI_LOG ]] || fail "the mail did not reach Simple MAPI"
expected="session=0
parent=0
flags=9
reserved=0
subject=Feedback: Scornsmith v3.01
note=(null)
recipients=1
files=0
class=1
name=$FEEDBACK_ADDRESS
address=(null)"
[[ $(tr -d '\r' <"$SCORNSMITH_MAPI_LOG") == "$expected" ]] ||
  fail "MAPISendMail was given: $(cat "$SCORNSMITH_MAPI_LOG")"
shot after-mail
xdotool key Return
sleep 0.7

# What was copied stays on the clipboard when the program ends, as on Windows every program's
# copy does. A program without a window of its own keeps the wine desktop, and with it wine's
# bridge to the X clipboard, after this one has gone.
"$wine_run" explorer /desktop=scornsmith-test,1000x740 cmd.exe /c ping -n 40 127.0.0.1 >/dev/null &
sleep 2
xdotool key Escape
sleep 0.7
last=$(copied)
[[ $last == May* ]] || fail "nothing copied before closing (got '$last')"
xdotool key Escape
for _ in $(seq 20); do
  sleep 0.5
  [[ -z $(xdotool search --name '^Scornsmith$' 2>/dev/null) ]] && break
done
[[ -z $(xdotool search --name '^Scornsmith$' 2>/dev/null) ]] || fail "Escape did not close the program"
sleep 1
[[ $(clipboard) == "$last" ]] || fail "the copied text went with the program (got '$(clipboard)')"

# Started on each other saved tab, the page shows its own text box with the text, its label, "<"
# and ">", and the window's Alt shortcuts work with the focus on each control of the page. A
# history button greyed out under the focus hands it to the other one: "<" at the first text
# leaves the focus on ">", and ">" at the last on "<". A click in the text box copies nothing, so
# the text copied from there differs from what the clipboard held.
stop_program
for start in "1 Thou" "2 You"; do
  read -r tab lead <<<"$start"
  printf '[settings]\r\nlevel=1\r\ntab=%s\r\n' "$tab" >"$profile"
  start_program
  one=$(first_text "$lead")
  shot "start-tab$tab"
  inked "start-tab$tab" 270x17+285+305 || fail "tab $tab: the page's text box shows no text"
  inked "start-tab$tab" 200x12+330+410 || fail "tab $tab: the page shows no combination label"
  xdotool key alt+a
  sleep 0.7
  two=$(copied)
  [[ $two == "$lead"* && $two != "$one" ]] || fail "tab $tab: Again gave '$two'"
  xdotool mousemove 295 416 click 1
  sleep 0.7
  [[ $(copied) == "$one" ]] || fail "tab $tab: \"<\" did not step back, or Alt+C failed on \">\""
  xdotool mousemove 573 416 click 1
  sleep 0.7
  [[ $(copied) == "$two" ]] || fail "tab $tab: \">\" did not step on, or Alt+C failed on \"<\""
  xdotool mousemove 295 416 click 1 sleep 0.7 mousemove 430 360 click 1
  sleep 0.7
  [[ $(copied) == "$one" ]] || fail "tab $tab: Alt+C did nothing in the text box"
  stop_program
done
echo "window test passed; screenshots in $shots"
