#!/usr/bin/env bash
# scripts/setup against a fake apt-get that answers each call with one of apt's
# own messages: it waits only while another process holds a lock, shows apt's
# lock message once, and ends at once with apt's words and exit code on any
# other failure. No real apt, sudo or sleep is run.
set -uo pipefail

setup=${1:?usage: setup_test.sh PATH/TO/scripts/setup}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fake=$work/bin
mkdir -p "$fake"

# Every package reads as installed unless FAKE_MISSING is set.
cat >"$fake/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
if [ -n "${FAKE_MISSING:-}" ]; then printf 'unknown ok not-installed'; else printf 'install ok installed'; fi
FAKE

# Each call takes the next answer from $FAKE_DIR/answers and logs its arguments.
cat >"$fake/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_DIR/calls"
n=$(grep -c "^apt-get" "$FAKE_DIR/calls")
answer=$(sed -n "${n}p" "$FAKE_DIR/answers")
case "$answer" in
  ok) exit 0 ;;
  held-lists)
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4321 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100 ;;
  held-frontend)
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    exit 100 ;;
  denied-lists)
    echo "E: Could not open lock file /var/lib/apt/lists/lock - open (13: Permission denied)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100 ;;
  denied-frontend)
    echo "E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), are you root?" >&2
    exit 100 ;;
  broken)
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
    exit 42 ;;
  *)
    echo "E: fake apt-get called more often than the case expects" >&2
    exit 99 ;;
esac
FAKE

printf '#!/usr/bin/env bash\necho sleep >>"$FAKE_DIR/calls"\n' >"$fake/sleep"
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$fake/sudo"
chmod +x "$fake"/*

failures=0
fail() {
  echo "FAIL [$name]: $*"
  failures=$((failures + 1))
}
count() { grep -c -F -e "$1" "$2" || true; }

# name | packages missing | apt-get answers in order | exit code | apt-get calls | waits | a line shown once on stderr
cases=(
  "all installed|||0|0|0|"
  "update and install succeed|1|ok ok|0|2|0|"
  "lists lock not permitted|1|denied-lists|100|1|0|Permission denied"
  "frontend lock not permitted|1|ok denied-frontend|100|2|0|are you root?"
  "other failure keeps apt's code|1|ok broken|42|2|0|Sub-process /usr/bin/dpkg"
  "lists lock held, then free|1|held-lists held-lists held-lists ok ok|0|5|3|Could not get lock"
  "frontend lock held, then free|1|ok held-frontend held-frontend ok|0|4|2|is another process using it?"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name missing answers want_rc want_calls want_waits once <<<"$row"
  dir=$work/case
  rm -rf "$dir" && mkdir -p "$dir"
  : >"$dir/calls"
  tr ' ' '\n' <<<"$answers" >"$dir/answers"
  rc=0
  FAKE_DIR=$dir FAKE_MISSING=$missing PATH="$fake:$PATH" bash "$setup" >"$dir/out" 2>"$dir/err" || rc=$?
  calls=$(count "apt-get" "$dir/calls")
  waits=$(count "sleep" "$dir/calls")
  [ "$rc" -eq "$want_rc" ] || fail "exit code $rc, expected $want_rc"
  [ "$calls" -eq "$want_calls" ] || fail "$calls apt-get calls, expected $want_calls"
  [ "$waits" -eq "$want_waits" ] || fail "$waits waits, expected $want_waits"
  if [ -n "$once" ] && [ "$(count "$once" "$dir/err")" -ne 1 ]; then
    fail "\"$once\" shown $(count "$once" "$dir/err") times"
  fi
  if [ "$want_waits" -eq 0 ]; then
    ! grep -q -e "Waiting" -e "Another package installation" "$dir/out" "$dir/err" || fail "told of another installation"
  else
    [ "$(count "Waiting for another package installation" "$dir/out")" -eq 1 ] || fail "the wait not told once"
  fi
  if [ "$want_calls" -eq 0 ] && [ -s "$dir/out" ]; then fail "the fast path printed: $(cat "$dir/out")"; fi
  if [ "$want_calls" -gt 0 ] && ! grep -q "^apt-get .*update" "$dir/calls"; then fail "no apt-get update"; fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all ${#cases[@]} cases pass"
