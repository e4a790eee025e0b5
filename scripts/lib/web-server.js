// Serves build/web/ on 127.0.0.1 only: GET and HEAD of its files and nothing outside it, the
// headers the page needs (cross-origin isolation, for the game's shared memory between threads),
// and the gzip copy of a file to a browser that takes it.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const root = path.resolve(process.argv[2]);
const port = Number(process.argv[3]);
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

function send(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

const server = http.createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') return send(response, 405, 'only GET and HEAD');
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  } catch (error) {
    return send(response, 400, 'a malformed address');
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize('/' + name));
  const type = TYPES[path.extname(file)];
  if ((file !== root && !file.startsWith(root + path.sep)) || !type || file.endsWith('.gz')) {
    return send(response, 404, 'not found');
  }
  const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz');
  const served = gzip ? file + '.gz' : file;
  fs.stat(served, (error, stat) => {
    if (error || !stat.isFile()) return send(response, 404, 'not found');
    const headers = {
      'Content-Type': type,
      'Content-Length': stat.size,
      // Always asked again: the service worker keeps the offline copy, not the HTTP cache.
      'Cache-Control': 'no-cache',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cross-Origin-Resource-Policy': 'same-origin',
      'X-Content-Type-Options': 'nosniff',
      'Vary': 'Accept-Encoding',
    };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    if (request.method === 'HEAD') return response.end();
    // A browser that goes away mid-file (a closed tab) ends only that answer.
    const stream = fs.createReadStream(served);
    stream.on('error', () => response.destroy());
    response.on('close', () => stream.destroy());
    stream.pipe(response);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
