// Writes a brotli (FILE.br) and a gzip (FILE.gz) copy beside each compressible file of the site
// folder, at the strongest settings, for web/serve.js to send by the browser's Accept-Encoding.
// A copy that would not be smaller is not written. Prints the sizes.
//   node web/precompress.js SITE_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const folder = process.argv[2];
if (!folder) {
  console.error("usage: node web/precompress.js SITE_FOLDER");
  process.exit(2);
}
const compressible = new Set([".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".svg", ".txt"]);
let raw = 0, br = 0;
for (const name of fs.readdirSync(folder).sort()) {
  const file = path.join(folder, name);
  if (!compressible.has(path.extname(name)) || !fs.statSync(file).isFile()) continue;
  const body = fs.readFileSync(file);
  const copies = {
    ".br": zlib.brotliCompressSync(body, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length } }),
    ".gz": zlib.gzipSync(body, { level: 9 }),
  };
  for (const [ext, copy] of Object.entries(copies)) {
    fs.rmSync(file + ext, { force: true });
    if (copy.length < body.length) fs.writeFileSync(file + ext, copy);
  }
  raw += body.length;
  br += Math.min(body.length, copies[".br"].length);
  console.log(`precompress: ${name} ${body.length} bytes, ${copies[".br"].length} brotli, ${copies[".gz"].length} gzip`);
}
console.log(`precompress: ${raw} bytes in all, ${br} as sent with brotli`);
