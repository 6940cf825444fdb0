// SPDX-License-Identifier: GPL-3.0-or-later
// A static server on the loopback address for the web build: the page's folder at /, and any
// further folders under their own prefix (the browser tests serve tests/e2e at /e2e/). Answers
// are gzip-compressed when the browser accepts it, as a real host would send them, and carry
// validators so that a second visit is answered from the browser's cache.
//
// A caller may answer some requests itself (the browser tests serve faulty bundles so): `hook`
// is given the request, the response, the file asked for and its size, and returns true when it
// has answered.
//
//   node serve.mjs ROOT [--port N] [--mount /prefix=DIR]...
//
// Prints "http://127.0.0.1:PORT/" once listening.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.ttf': 'font/ttf', '.qscript': 'text/plain; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
};

export function startServer(root, { port = 0, mounts = {}, hook = null } = {}) {
  const roots = Object.entries(mounts).sort((a, b) => b[0].length - a[0].length);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let base = root;
    let rel = decodeURIComponent(url.pathname);
    for (const [prefix, dir] of roots) {
      if (rel.startsWith(prefix + '/')) {
        base = dir;
        rel = rel.slice(prefix.length);
        break;
      }
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(base, '.' + path.posix.normalize('/' + rel));
    if (!file.startsWith(path.resolve(base) + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      if (hook && hook(req, res, file, st.size)) return;
      const etag = '"' + st.size.toString(16) + '-' + Math.floor(st.mtimeMs).toString(16) + '"';
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'ETag': etag, 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
      };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
      }
      const body = fs.createReadStream(file);
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && !file.endsWith('.png')) {
        headers['Content-Encoding'] = 'gzip';
        res.writeHead(200, headers);
        body.pipe(zlib.createGzip({ level: 9 })).pipe(res);
      } else {
        headers['Content-Length'] = st.size;
        res.writeHead(200, headers);
        body.pipe(res);
      }
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const root = args.shift();
  let port = 8080;
  const mounts = {};
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') port = Number(args[++i]);
    else if (args[i] === '--mount') {
      const [prefix, dir] = args[++i].split('=');
      mounts[prefix] = dir;
    }
  }
  const server = await startServer(root, { port, mounts });
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
