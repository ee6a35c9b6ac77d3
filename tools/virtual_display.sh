# Sourced by the scripts that check the game in a real window: starts a virtual X server with a
# window manager (so windows get real title bars) and points DISPLAY at it. Both end with the
# script that sourced this, together with whatever it adds to `stop_pids`.
displayfile="$(mktemp)"
stop_pids=""
Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$displayfile" &
stop_pids="$!"
trap 'kill $stop_pids 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"
openbox &
stop_pids="$! $stop_pids"
sleep 1
