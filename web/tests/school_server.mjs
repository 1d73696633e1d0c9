// A static web server as a school's Apache serves site/: folders mounted at
// paths of one origin, Last-Modified from the files' modification times, no
// Cache-Control (so the browser keeps files for a tenth of their age), 304
// for an unchanged file asked for with If-Modified-Since. On 127.0.0.1 at a
// free port; it keeps the paths asked for, and stop() closes it with its
// connections, as a server taken off the network.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

// The file a path names under one of the mounts ({'/molvana/': folder}), or null.
function fileOf(mounts, pathname) {
  for (const [prefix, folder] of Object.entries(mounts)) {
    if (!pathname.startsWith(prefix)) continue;
    const inside = normalize(`/${pathname.slice(prefix.length)}`);
    try {
      const file = join(folder, inside);
      return statSync(file).isDirectory() ? join(file, 'index.html') : file;
    } catch {
      return null;
    }
  }
  return null;
}

export function serveLikeApache(mounts) {
  const requests = [];
  const server = createServer((request, response) => {
    const { pathname } = new URL(request.url, 'http://x');
    requests.push(pathname);
    const file = fileOf(mounts, decodeURIComponent(pathname));
    let modified;
    try {
      modified = statSync(file ?? '').mtime;
    } catch {
      response.writeHead(404).end();
      return;
    }
    const seconds = Math.floor(modified.getTime() / 1000);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (!Number.isNaN(since) && seconds <= since / 1000) {
      response.writeHead(304).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Last-Modified': new Date(seconds * 1000).toUTCString(),
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      origin: `http://127.0.0.1:${server.address().port}`,
      requests,
      stop: () => new Promise((stopped) => {
        server.close(stopped);
        server.closeAllConnections();
      }),
    }));
  });
}
