#!/usr/bin/env bash
# Makes the certificates scripts/web.sh --serve uses for HTTPS, with openssl, into a folder kept
# between runs (default ~/.cache/arena-web/tls):
#   ca.crt, ca.key          a certificate authority made on this machine, once; a phone that
#                           installs ca.crt trusts the server (see the README)
#   server.crt, server.key  the server's certificate, signed by it, for this machine's names and
#                           addresses; made again when they change (the phone's trust stays)
#   scripts/web-cert.sh [FOLDER] [ADDRESS...]   (addresses default to this machine's own)
set -euo pipefail
. "$(dirname "$0")/web-env.sh"
dir="${1:-$web_cache/tls}"
shift || true
mkdir -p "$dir"
chmod 700 "$dir"
host="$(hostname)"
if [ $# -gt 0 ]; then
  addrs=("$@")
else
  read -r -a addrs <<<"127.0.0.1 ::1 $(hostname -I 2>/dev/null || true)"
fi
san="DNS:localhost,DNS:$host"
for a in "${addrs[@]}"; do san+=",IP:$a"; done

if [ ! -s "$dir/ca.crt" ] || [ ! -s "$dir/ca.key" ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -keyout "$dir/ca.key" -out "$dir/ca.crt" \
    -subj "/O=Arena local server/CN=Arena local server authority on $host" \
    -addext "basicConstraints=critical,CA:TRUE,pathlen:0" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  rm -f "$dir/server.crt"
  echo "web-cert: made a certificate authority for this machine in $dir/ca.crt"
fi
if [ ! -s "$dir/server.crt" ] || [ "$(cat "$dir/server.names" 2>/dev/null)" != "$san" ]; then
  openssl req -newkey rsa:2048 -nodes -sha256 -keyout "$dir/server.key" -out "$dir/server.csr" \
    -subj "/O=Arena local server/CN=$host" 2>/dev/null
  # 825 days: the longest a phone accepts for a server certificate.
  openssl x509 -req -sha256 -days 825 -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" \
    -CAcreateserial -out "$dir/server.crt" -extfile <(printf '%s\n' "subjectAltName=$san" \
      "basicConstraints=critical,CA:FALSE" "keyUsage=critical,digitalSignature,keyEncipherment" \
      "extendedKeyUsage=serverAuth") 2>/dev/null
  rm -f "$dir/server.csr"
  printf '%s' "$san" >"$dir/server.names"
  echo "web-cert: made the server certificate for $san"
fi
chmod 600 "$dir"/*.key
