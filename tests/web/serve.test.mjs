// scripts/serve-site.py, which scripts/serve-web runs: each file of the
// built site gzipped only to a client that accepts gzip, unchanged once
// unzipped, with its type, and always revalidated (no-cache, ETag, 304).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { request } from 'node:http';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { repository, site } from './harness.mjs';

function get(origin, path, headers = {}) {
  return new Promise((resolve, reject) => {
    request(`${origin}/${path}`, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const files = [
  { path: '', file: 'index.html', type: 'text/html; charset=utf-8', zips: true },
  { path: 'sw.js', file: 'sw.js', type: 'text/javascript; charset=utf-8', zips: true },
  { path: 'quorlin-engine.wasm', file: 'quorlin-engine.wasm', type: 'application/wasm', zips: true },
  { path: 'manifest.webmanifest', file: 'manifest.webmanifest', type: 'application/manifest+json', zips: true },
  { path: 'icon-maskable-512.png', file: 'icon-maskable-512.png', type: 'image/png', zips: false },
];

const acceptances = [
  { accept: 'gzip, deflate, br', gzip: true },
  { accept: 'br;q=1.0, gzip;q=0', gzip: false },
  { accept: undefined, gzip: false },
];

describe('serve-site.py', () => {
  const serving = { origin: '', server: null };

  before(async () => {
    serving.server = spawn('python3', [join(repository, 'scripts/serve-site.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const [line] = await once(serving.server.stdout, 'data');
    serving.origin = String(line).match(/http:\/\/[\d.:]+/)[0];
  });

  after(() => {
    serving.server?.kill();
  });

  it('sends each file whole, gzipped only where accepted, with its type, no-cache and the pages\' policy', async () => {
    for (const { path, file, type, zips } of files) {
      const expected = await readFile(join(site, file));
      for (const { accept, gzip } of acceptances) {
        const { status, headers, body } = await get(serving.origin, path, accept ? { 'Accept-Encoding': accept } : {});
        const label = `${file} for ${accept}`;
        assert.equal(status, 200, label);
        assert.equal(headers['content-type'], type, label);
        assert.equal(headers['cache-control'], 'no-cache', label);
        assert.equal(headers['content-security-policy'], "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'", label);
        const zipped = gzip && zips;
        assert.equal(headers['content-encoding'], zipped ? 'gzip' : undefined, label);
        assert.deepEqual(zipped ? gunzipSync(body) : body, expected, label);
        if (zipped) {
          assert.ok(body.length < expected.length, label);
        }
      }
    }
  });

  it('answers 304 to the ETag it sent, which differs between gzip and plain', async () => {
    for (const accept of ['gzip', 'identity']) {
      const first = await get(serving.origin, 'index.html', { 'Accept-Encoding': accept });
      const again = await get(serving.origin, 'index.html', { 'Accept-Encoding': accept, 'If-None-Match': first.headers.etag });
      assert.equal(again.status, 304);
      assert.equal(again.body.length, 0);
    }
    const zippedTag = (await get(serving.origin, 'index.html', { 'Accept-Encoding': 'gzip' })).headers.etag;
    const plain = await get(serving.origin, 'index.html', { 'If-None-Match': zippedTag });
    assert.equal(plain.status, 200);
  });

  it('refuses what the site does not hold', async () => {
    for (const path of ['nothing.html', '%2e%2e/README.md', 'index.htm']) {
      assert.equal((await get(serving.origin, path)).status, 404, path);
    }
  });
});
