# Sourced by scripts/test.sh and scripts/stress-test.sh: the servers the
# window and sound tests need, private to one run.
#   start_test_servers <work folder>  an X server (Xvfb) and a sound server
#                                     (PulseAudio with a null sink "nul");
#                                     exports DISPLAY and XDG_RUNTIME_DIR
#   stop_test_servers                 stops what start_test_servers started
#   sanitizer_test_env <source root>  the options the sanitizer build runs with

test_server_pids=()

# Polls a command until it succeeds; fails naming what it waited for.
wait_for_command() {
  local what="$1"; shift
  for _ in $(seq 1 300); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "gave up waiting for $what" >&2
  return 1
}

start_test_servers() {
  local work="$1"
  # -displayfd: the server takes a free display number itself and writes it
  # once it listens, so runs side by side never race for a number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  test_server_pids+=($!)
  wait_for_command "Xvfb to give its display number" grep -q '[0-9]' "$work/display"
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  wait_for_command "the X server $DISPLAY to answer" xdpyinfo

  # A sound server with a null sink whose monitor the sound tests record.
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
       --load="module-null-sink sink_name=nul" --load=module-native-protocol-unix \
       >"$work/pulse.log" 2>&1; then
    PULSE_STARTED=1
    wait_for_command "the sound server to answer" pactl info
    pactl set-default-sink nul >/dev/null 2>&1 || true
  fi
}

stop_test_servers() {
  for p in "${test_server_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${PULSE_STARTED:-}" ]; then pulseaudio --kill 2>/dev/null || true; fi
}

sanitizer_test_env() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$1/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
