#!/usr/bin/env bash
# platform/web/nginx/local.sh PREFIX ROOT PORT: writes PREFIX/nginx.conf for a private nginx
# serving ROOT on 127.0.0.1:PORT (PORT 0: a free one, chosen here), and prints the port.
# Run it with: nginx -p PREFIX -c PREFIX/nginx.conf
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
root=$(cd "$2" 2>/dev/null && pwd || echo "$2")
port=$3
if [ "$port" = 0 ]; then
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
fi
brotli=""
module=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
[ -f "$module" ] && brotli="load_module $module;"
# Started by root, the workers that read the site and talk to browsers drop to nobody.
user=""
[ "$(id -u)" = 0 ] && user="user nobody nogroup;"
mkdir -p "$prefix"
sed -e "s|@PREFIX@|$prefix|g" -e "s|@ROOT@|$root|g" -e "s|@PORT@|$port|g" \
  -e "s|@SITE_CONF@|$here/site.conf|g" -e "s|@BROTLI@|$brotli|" -e "s|@USER@|$user|" "$here/local.conf" >"$prefix/nginx.conf"
echo "$port"
