# Sourced by the scripts that drive the desktop window: a virtual X display of their own.
#   start_xvfb WIDTHxHEIGHTxDEPTH   starts Xvfb on the first free display number, exports
#                                   DISPLAY and SDL_AUDIODRIVER=dummy (no sound device here)
#   stop_xvfb                       stops it; call it from the script's EXIT trap
start_xvfb() {
  _xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$_xvfb_dir/display" 2>"$_xvfb_dir/log" &
  _xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$_xvfb_dir/display" ] && break; sleep 0.05; done
  if [ ! -s "$_xvfb_dir/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$_xvfb_dir/log" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$_xvfb_dir/display")"
  export SDL_AUDIODRIVER=dummy
}

stop_xvfb() {
  if [ -n "${_xvfb_pid:-}" ]; then kill "$_xvfb_pid" 2>/dev/null || true; fi
  if [ -n "${_xvfb_dir:-}" ]; then rm -rf "$_xvfb_dir"; fi
  _xvfb_pid=
}
