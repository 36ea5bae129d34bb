#!/usr/bin/env bash
# tests/newcomers.sh: the README's two commands work for the two commonest newcomers, on this
# machine; CI runs it after ./test (.ci/run). Needs root (it makes a user); skipped otherwise.
#  1. a normal user, with a normal user's PATH (/usr/local/bin:/usr/bin:/bin, so no
#     /usr/sbin where Debian puts nginx), from a clone in a home of mode 0700;
#  2. root, from a clone in a folder of mode 0700 (as /root is), which nginx's workers and
#     the other user of the process test may not enter;
#  3. installing a package that ships a service neither starts nor leaves enabled a system
#     service (tools/apt-install.sh), and no system nginx runs.
# Each clone runs what broke there, not the whole ./test: the build with the unit tests and
# scenarios and the process stage (./test 22-processes), the web build and the tests of the
# site as nginx serves it in Chromium (served.test.js), and `./run --web` answering the page.
# The two run side by side; the Debian packages are installed first, as root.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ "$(id -u)" -ne 0 ]; then
  echo "newcomers: SKIPPED: it needs root, to make a user and to install a package"
  exit 0
fi
for tool in useradd userdel runuser setpriv dpkg-deb git; do
  command -v "$tool" >/dev/null || { echo "newcomers: SKIPPED: no $tool"; exit 0; }
done

started=$(date +%s)
user=orvanelle-newcomer
work=$(mktemp -d)  # mode 0700: the root clone inside it is out of nobody's reach
made_user=0
cleanup() {
  local pid
  for pid in $(jobs -p); do kill -- "-$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$made_user" = 1 ]; then userdel -r "$user" >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "newcomers: $*"
  exit 1
}

# --- 3. An install starts and enables no service -------------------------------------------
# A package of its own whose installing enables its service and asks to start it, as
# Debian's nginx does; starting it leaves a mark.
probe=orvanelle-service-probe
mark=/run/$probe.started
rm -f "$mark"
pkg=$work/probe
mkdir -p "$pkg/DEBIAN" "$pkg/etc/init.d" "$pkg/lib/systemd/system"
cat >"$pkg/DEBIAN/control" <<EOF
Package: $probe
Version: 1.0
Architecture: all
Maintainer: Orvanelle tests <tests@orvanelle.invalid>
Description: a service for tests/newcomers.sh to install
 Its service leaves $mark when it starts.
EOF
cat >"$pkg/etc/init.d/$probe" <<EOF
#!/bin/sh
### BEGIN INIT INFO
# Provides:          $probe
# Required-Start:
# Required-Stop:
# Default-Start:     2 3 4 5
# Default-Stop:      0 1 6
# Short-Description: tests/newcomers.sh's service
### END INIT INFO
case "\$1" in
  start) touch $mark ;;
esac
exit 0
EOF
cat >"$pkg/lib/systemd/system/$probe.service" <<EOF
[Unit]
Description=tests/newcomers.sh's service
[Service]
Type=oneshot
ExecStart=/bin/touch $mark
[Install]
WantedBy=multi-user.target
EOF
cat >"$pkg/DEBIAN/postinst" <<EOF
#!/bin/sh
set -e
if [ "\$1" = configure ]; then
  update-rc.d $probe defaults >/dev/null
  if [ -d /run/systemd/system ]; then
    deb-systemd-helper enable $probe.service >/dev/null
    systemctl daemon-reload || true
  fi
  invoke-rc.d $probe start || true
fi
EOF
cat >"$pkg/DEBIAN/postrm" <<EOF
#!/bin/sh
set -e
if [ "\$1" = purge ]; then
  update-rc.d $probe remove >/dev/null || true
  if [ -d /run/systemd/system ]; then deb-systemd-helper purge $probe.service >/dev/null || true; fi
fi
EOF
chmod 755 "$pkg/DEBIAN/postinst" "$pkg/DEBIAN/postrm" "$pkg/etc/init.d/$probe"
dpkg-deb --build --root-owner-group "$pkg" "$work/$probe.deb" >/dev/null

policy_before=$(cat /usr/sbin/policy-rc.d 2>/dev/null || echo none)
tools/apt-install.sh "$work/$probe.deb" >"$work/probe.log" 2>&1 ||
  { cat "$work/probe.log"; fail "installing the probe package failed"; }
enabled=no
if [ -d /run/systemd/system ]; then
  systemctl is-enabled --quiet "$probe.service" 2>/dev/null && enabled=yes
fi
ls /etc/rc[2345].d/S??"$probe" >/dev/null 2>&1 && enabled=yes
started_service=no
[ -e "$mark" ] && started_service=yes
policy_after=$(cat /usr/sbin/policy-rc.d 2>/dev/null || echo none)
apt-get purge -y -qq "$probe" >/dev/null 2>&1 || dpkg --purge "$probe" >/dev/null 2>&1 || true
rm -f "$mark"
[ "$started_service" = no ] || fail "installing a package started its service"
[ "$enabled" = no ] || fail "installing a package left its service enabled: $(cat "$work/probe.log")"
[ "$policy_after" = "$policy_before" ] || fail "the install left /usr/sbin/policy-rc.d changed"
if [ "$policy_before" = none ]; then
  policy="no policy-rc.d of the machine's: one was put in place for the install and taken away"
else
  policy="the machine's own policy-rc.d left as it was"
fi
echo "newcomers: a package's service was neither started nor left enabled by the install ($policy)"

# No system nginx runs: every nginx here is a private one, started with its own prefix.
if pgrep -a -x nginx | grep 'master process' | grep -v -- ' -p ' | grep -q .; then
  fail "a system nginx is running: $(pgrep -a -x nginx | head -3)"
fi
if [ -s /run/nginx.pid ] && kill -0 "$(cat /run/nginx.pid)" 2>/dev/null; then
  fail "a system nginx is running (/run/nginx.pid)"
fi

# --- The two clones -------------------------------------------------------------------------
tools/deps.sh test  # as root: the user's run may not install anything

# The sources as they stand (tracked and new files), without builds or caches.
copy_sources() {
  mkdir -p "$1"
  git -C "$repo" ls-files -z --cached --others --exclude-standard |
    (cd "$repo" && tar --null -T - -cf - 2>/dev/null) | tar -xf - -C "$1"
}

# What each clone runs; its output goes to its log.
newcomer_checks='
set -euo pipefail
./test 22-processes
tools/web.sh build >/dev/null
(cd tests/e2e/web && npm ci --no-audit --no-fund --loglevel=error && node --test served.test.js)
./run --web 0 >web.out 2>web.err &
server=$!
url=
for _ in $(seq 1200); do
  url=$(sed -n "s/^Orvanelle: \(http[^ ]*\) .*/\1/p" web.out)
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || { cat web.out web.err; echo "./run --web stopped"; exit 1; }
  sleep 0.5
done
[ -n "$url" ] || { cat web.err; echo "./run --web gave no address"; exit 1; }
page=$(python3 -c "import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).read().decode())" "$url")
kill -TERM "$server"
wait "$server" || true
grep -q "<canvas id=\"play\"" <<<"$page" || { echo "./run --web answered no game page"; exit 1; }
echo "./run --web answered the page at $url"
'

# 1. A normal user, in a home of mode 0700.
if ! id "$user" >/dev/null 2>&1; then
  useradd -m -s /bin/bash "$user"
  made_user=1
fi
home=$(getent passwd "$user" | cut -d: -f6)
chmod 700 "$home"
copy_sources "$home/orvanelle"
chown -R "$user:" "$home/orvanelle"
# Each run is a session of its own, so that all it started can be stopped at once.
(
  cd "$home/orvanelle"
  exec setsid runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 ${CI:+CI=$CI} bash -c "$newcomer_checks"
) >"$work/user.log" 2>&1 &
user_run=$!

# 2. Root, in a folder of mode 0700.
copy_sources "$work/root/orvanelle"
chmod 700 "$work/root"
(
  cd "$work/root/orvanelle"
  exec setsid bash -c "$newcomer_checks"
) >"$work/root.log" 2>&1 &
root_run=$!

code=0
wait "$user_run" || code=$?
[ "$code" -eq 0 ] || { tail -n 60 "$work/user.log"; fail "the normal user's run failed ($code)"; }
said() { grep -E '^(# pass|# fail|== all tests passed|\./run --web answered)' "$1" | sed "s/^/newcomers: $2: /" || true; }
said "$work/user.log" user
code=0
wait "$root_run" || code=$?
[ "$code" -eq 0 ] || { tail -n 60 "$work/root.log"; fail "root's run from a 0700 folder failed ($code)"; }
grep -q "a save another user owns" "$work/root.log" ||
  fail "root's run did not run the other-user case: $(grep 'permission case' "$work/root.log")"
said "$work/root.log" root

# The runs installed nothing that started nginx either.
if pgrep -a -x nginx | grep 'master process' | grep -v -- ' -p ' | grep -q .; then
  fail "a system nginx is running after the runs"
fi
echo "newcomers: both clones green in $(( $(date +%s) - started )) s: a normal user with PATH" \
  "/usr/local/bin:/usr/bin:/bin from a 0700 home, and root from a 0700 folder"
