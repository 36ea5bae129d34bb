#!/usr/bin/env bash
# tools/apt-install.sh PACKAGE...: installs Debian packages (names, or paths of .deb files) for
# the project's own use: the programs only, with no system service started or left enabled.
# Debian starts and enables a package's service as it installs it (nginx: a web server on
# port 80 for good); the project only runs its programs itself. So, for the install:
#  - a policy-rc.d that forbids starting services is put in place, unless the machine has a
#    policy of its own (left as it is), and taken away again after;
#  - a service that the install enabled and that was not enabled before is disabled again.
# Services that were already enabled or running before are not touched.
# Goes through sudo when not root.
set -euo pipefail
[ $# -gt 0 ] || exit 0
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

policy=/usr/sbin/policy-rc.d
marker="# tools/apt-install.sh $$: no service starts while the project installs packages"
if [ -e "$policy" ] || [ -L "$policy" ]; then
  placed=0
else
  printf '#!/bin/sh\n%s\nexit 101\n' "$marker" | "${as_root[@]}" tee "$policy" >/dev/null
  "${as_root[@]}" chmod 755 "$policy"
  placed=1
fi
remove_policy() {
  # Only the one put here: another may have taken its place meanwhile.
  if [ "$placed" = 1 ] && grep -qxF "$marker" "$policy" 2>/dev/null; then
    "${as_root[@]}" rm -f "$policy"
  fi
}
trap remove_policy EXIT

# What is enabled now: systemd's unit files where systemd runs the machine, else the SysV
# start links of the multi-user run levels.
systemd() { [ -d /run/systemd/system ] && command -v systemctl >/dev/null; }
enabled_services() {
  if systemd; then
    systemctl list-unit-files --state=enabled --no-legend --no-pager 2>/dev/null |
      awk '{print $1}' | grep -E '\.(service|socket|timer|path)$' | sort -u
  else
    find /etc/rc2.d /etc/rc3.d /etc/rc4.d /etc/rc5.d -name 'S[0-9][0-9]*' 2>/dev/null |
      sed 's|.*/S[0-9][0-9]||' | sort -u
  fi
}
active_services() {
  if systemd; then systemctl list-units --state=active --no-legend --no-pager --plain 2>/dev/null | awk '{print $1}'; fi
}
before=$(enabled_services)
active_before=$(active_services)

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
"${as_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "$@"

added=$(comm -13 <(echo "$before") <(enabled_services))
for service in $added; do
  if grep -qxF "$service" <<<"$active_before"; then continue; fi  # the user's own, running
  echo "apt-install: $service was enabled by the install; disabling it (the project needs only the program)"
  if systemd; then
    "${as_root[@]}" systemctl disable --now "$service" >/dev/null 2>&1 ||
      echo "apt-install: could not disable $service" >&2
  else
    "${as_root[@]}" update-rc.d "$service" disable >/dev/null 2>&1 ||
      echo "apt-install: could not disable $service" >&2
  fi
done
