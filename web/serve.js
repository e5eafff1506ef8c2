// A small static file server for the web build's site folder.
//   node web/serve.js SITE_FOLDER [PORT] [HOST] [--https PORT --tls FOLDER]
// Serves only files inside SITE_FOLDER and prints the addresses it listens on. A file with a
// precompressed copy beside it (FILE.br, FILE.gz, written by web/precompress.js) is sent in the
// best encoding the browser accepts. Every response carries an ETag and a Last-Modified date, so
// a revalidation that finds the file unchanged costs a 304; files whose name carries their
// content's hash (arena.0123456789ab.wasm) are kept by the browser for good, everything else is
// revalidated at each use. With --https it also serves over TLS with the certificate in FOLDER
// (server.crt, server.key, made by scripts/web-cert.sh), whose authority certificate (ca.crt) a
// phone can fetch at /arena-local-ca.crt to trust it. ARENA_SERVE_LOG=1 prints a line a request:
// "request METHOD PATH STATUS ENCODING BYTES".
"use strict";
const http = require("http");
const https = require("https");
const fs = require("fs");
const os = require("os");
const path = require("path");

const positional = [];
const flags = {};
for (let i = 2; i < process.argv.length; i++) {
  const a = process.argv[i];
  if (a.startsWith("--")) flags[a.slice(2)] = process.argv[++i];
  else positional.push(a);
}
const root = path.resolve(positional[0] || "build-web/site");
const port = Number(positional[1] || 8080);
const host = positional[2] || "127.0.0.1";
const log = process.env.ARENA_SERVE_LOG === "1";
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};
const hashed = /\.[0-9a-f]{12,}\.[a-z]+$/;
const caFile = flags.tls ? path.join(flags.tls, "ca.crt") : null;

// The encodings the request accepts, by its Accept-Encoding header ("br;q=0" refuses br).
function accepted(header) {
  const ok = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) ok.add(name);
  }
  return ok;
}

function statFile(file) {
  try {
    const st = fs.statSync(file);
    return st.isFile() ? st : null;
  } catch (e) {
    return null;
  }
}

function finish(req, res, status, encoding, bytes) {
  if (log) console.log(`request ${req.method} ${req.url} ${status} ${encoding || "identity"} ${bytes}`);
}

function handle(req, res) {
  let rel;
  try {
    rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
  } catch (e) {
    res.writeHead(400).end("bad request");
    return;
  }
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.writeHead(405, { Allow: "GET, HEAD" }).end("method not allowed");
    return;
  }
  if (rel === "/arena-local-ca.crt" && caFile && statFile(caFile)) {
    const body = fs.readFileSync(caFile);
    res.writeHead(200, { "Content-Type": "application/x-x509-ca-cert", "Content-Length": body.length,
      "Content-Disposition": 'attachment; filename="arena-local-ca.crt"', "Cache-Control": "no-cache" });
    res.end(req.method === "HEAD" ? undefined : body);
    finish(req, res, 200, null, body.length);
    return;
  }
  if (rel.endsWith("/")) rel += "index.html";
  const file = path.resolve(root, "." + rel);
  if (file !== root && !file.startsWith(root + path.sep)) {
    res.writeHead(403).end("forbidden");
    return;
  }
  const st = statFile(file);
  if (!st || file.endsWith(".br") || file.endsWith(".gz")) {
    res.writeHead(404).end("not found");
    finish(req, res, 404, null, 0);
    return;
  }
  // The smallest copy the browser takes.
  const ok = accepted(req.headers["accept-encoding"]);
  let send = file, encoding = null, size = st.size, mtime = st.mtime;
  for (const [enc, ext] of [["br", ".br"], ["gzip", ".gz"]]) {
    const cst = ok.has(enc) && statFile(file + ext);
    if (cst && cst.size < size) {
      send = file + ext; encoding = enc; size = cst.size; mtime = cst.mtime;
      break;
    }
  }
  const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;
  const headers = {
    "Content-Type": types[path.extname(file)] || "application/octet-stream",
    "Cache-Control": hashed.test(path.basename(file)) ? "public, max-age=31536000, immutable" : "no-cache",
    "ETag": etag,
    "Last-Modified": mtime.toUTCString(),
    "Vary": "Accept-Encoding",
    "X-Content-Type-Options": "nosniff",
  };
  const match = req.headers["if-none-match"];
  const since = req.headers["if-modified-since"];
  const fresh = match ? match.split(",").map((t) => t.trim().replace(/^W\//, "")).includes(etag)
    : since ? Math.floor(mtime.getTime() / 1000) <= Math.floor(Date.parse(since) / 1000) : false;
  if (fresh) {
    res.writeHead(304, headers).end();
    finish(req, res, 304, encoding, 0);
    return;
  }
  if (encoding) headers["Content-Encoding"] = encoding;
  headers["Content-Length"] = size;
  res.writeHead(200, headers);
  if (req.method === "HEAD") {
    res.end();
    finish(req, res, 200, encoding, 0);
    return;
  }
  fs.createReadStream(send).on("end", () => finish(req, res, 200, encoding, size)).pipe(res);
}

// The addresses a browser on this machine or on the network reaches a server bound to `bound` at.
function addresses(bound) {
  if (bound !== "0.0.0.0" && bound !== "::") return [bound];
  const list = ["localhost"];
  for (const nets of Object.values(os.networkInterfaces()))
    for (const n of nets || []) if (n.family === "IPv4" && !n.internal) list.push(n.address);
  return list;
}

const plain = http.createServer(handle);
plain.listen(port, host, () => {
  const a = plain.address();
  const at = addresses(a.address).map((h) => `http://${h}:${a.port}/`);
  console.log(`serving ${root} at ${at.join(" ")}`);
  if (flags.https === undefined) return;
  const secure = https.createServer({
    key: fs.readFileSync(path.join(flags.tls, "server.key")),
    cert: fs.readFileSync(path.join(flags.tls, "server.crt")),
  }, handle);
  secure.listen(Number(flags.https), host, () => {
    const s = secure.address();
    console.log(`serving ${root} over https at ${addresses(s.address).map((h) => `https://${h}:${s.port}/`).join(" ")}`);
    if (caFile) console.log(`a phone trusts it once it installs http://${at[at.length - 1].split("//")[1]}arena-local-ca.crt`);
  });
});
