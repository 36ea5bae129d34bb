#!/usr/bin/env bash
# platform/web/nginx/local.sh PREFIX ROOT PORT: writes PREFIX/nginx.conf for a private nginx
# serving ROOT on 127.0.0.1:PORT (PORT 0: a free one, chosen here), and prints two lines: the
# port, and the nginx program to start. Run it with: NGINX -p PREFIX -c PREFIX/nginx.conf
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
root=$(cd "$2" 2>/dev/null && pwd || echo "$2")
port=$3

# Debian puts nginx in /usr/sbin, which is not on a normal user's PATH.
nginx=$(PATH="$PATH:/usr/sbin:/usr/local/sbin:/sbin" command -v nginx) ||
  { echo "nginx not found (Debian: apt-get install nginx)" >&2; exit 1; }

if [ "$port" = 0 ]; then
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
fi
# Brotli where Debian's module is there (libnginx-mod-http-brotli-static); gzip alone without.
brotli_module="" brotli_conf=""
module=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
if [ -f "$module" ]; then
  brotli_module="load_module $module;"
  brotli_conf="include $here/brotli.conf;"
fi
mkdir -p "$prefix"
# Started by root, the workers that read the site and talk to browsers drop to nobody. A site
# nobody may read (a clone under /root, or any folder of mode 0700 on the way) is served from
# a copy in PREFIX that nobody can read, taken now.
user=""
if [ "$(id -u)" = 0 ]; then
  user="user nobody nogroup;"
  if ! command -v setpriv >/dev/null ||
    ! setpriv --reuid=65534 --regid=65534 --clear-groups test -r "$root/index.html" -a -x "$root"; then
    chmod 711 "$prefix"
    rm -rf "$prefix/site"
    cp -R "$root" "$prefix/site"
    chmod -R a+rX "$prefix/site"
    root=$prefix/site
  fi
fi
sed -e "s|@PREFIX@|$prefix|g" -e "s|@ROOT@|$root|g" -e "s|@PORT@|$port|g" \
  -e "s|@SITE_CONF@|$here/site.conf|g" -e "s|@USER@|$user|" \
  -e "s|@BROTLI_MODULE@|$brotli_module|" -e "s|@BROTLI_CONF@|$brotli_conf|" \
  "$here/local.conf" >"$prefix/nginx.conf"
echo "$port"
echo "$nginx"
