# Sourced by the web build's scripts: where the libraries built for the web and the browser
# test tools are cached (outside the tree, kept between runs), and emscripten's Node settings.
web_cache="${ARENA_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/arena-web}"
web_prefix="$web_cache/prefix"
export NODE_PATH=/usr/share/nodejs
