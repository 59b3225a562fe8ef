// Updates: a returning user moves from release 1 to release 2 of the site
// whole, never onto a mix of the two, whatever the server says about caching;
// and a server caught between the two leaves release 1 working. Both
// releases are copies of the built site with every file marked, so no file
// is the same in the two, and their workers stamped as scripts/web does.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { launchBrowser, repository, site, types } from './harness.mjs';

const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
const cacheHeaders = {
  'no cache header': {},
  'Last-Modified 30 days old': { 'Last-Modified': monthAgo },
  'Cache-Control: no-cache': { 'Cache-Control': 'no-cache' },
};

function marked(name, bytes, number) {
  const after = (text) => Buffer.concat([bytes, Buffer.from(text)]);
  switch (extname(name)) {
    case '.html':
    case '.svg':
      return after(`<!--release ${number}-->\n`);
    case '.js':
    case '.css':
      return after(`/* release ${number} */\n`);
    case '.webmanifest':
      return Buffer.from(JSON.stringify({ ...JSON.parse(bytes), description: `release ${number}` }));
    case '.wasm': // a custom section, "release", which the engine ignores
      return Buffer.concat([bytes, Buffer.from([0, 9, 7]), Buffer.from('release'), Buffer.from([number])]);
    default: // a PNG: a byte after its end, which decoders ignore
      return Buffer.concat([bytes, Buffer.from([number])]);
  }
}

const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');

async function makeRelease(number, folder) {
  await cp(site, folder, { recursive: true });
  const names = (await readdir(folder)).filter((name) => name !== 'sw.js');
  const digests = {};
  for (const name of names) {
    const bytes = marked(name, await readFile(join(folder, name)), number);
    await writeFile(join(folder, name), bytes);
    digests[name] = digest(bytes);
  }
  execFileSync(join(repository, 'scripts/stamp-worker'), [folder]);
  const version = (await readFile(join(folder, 'sw.js'), 'utf8')).match(/const VERSION = '(\w+)'/)[1];
  return { number, folder, names, digests, cache: `quorlin-${version}` };
}

// What the page shows and what its origin keeps, as digests: the marks in
// the document itself, every file as the page gets it, and every file of
// every cache (the folder, "./", under its first page's name).
function inspect(page, names) {
  return page.evaluate(async (names) => {
    const hex = async (response) => Array.from(
      new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer())),
      (byte) => byte.toString(16).padStart(2, '0'),
    ).join('');
    const marks = [...document.childNodes].filter((node) => node.nodeType === Node.COMMENT_NODE)
      .map((node) => node.data);
    const fetched = {};
    for (const name of names) {
      fetched[name] = await hex(await fetch(name));
    }
    const kept = {};
    for (const cacheName of await caches.keys()) {
      const cache = await caches.open(cacheName);
      kept[cacheName] = [];
      for (const request of await cache.keys()) {
        const name = new URL(request.url).pathname.split('/').pop() || 'index.html';
        kept[cacheName].push([name, await hex(await cache.match(request))]);
      }
    }
    return { marks, fetched, kept };
  }, names);
}

// The release the page shows and the releases its origin keeps; fails on any
// mix: a page with files of both, or a cache that is not one release whole.
async function releases(page, all) {
  const { marks, fetched, kept } = await inspect(page, all[0].names);
  const whole = (files, release) => release.names.every((name) => files[name] === release.digests[name]);
  const shown = all.find((release) => whole(fetched, release));
  assert.ok(shown, `the page gets files of two releases: ${JSON.stringify(fetched)}`);
  assert.deepEqual(marks, [`release ${shown.number}`]);
  const keptNumbers = Object.entries(kept).map(([cacheName, files]) => {
    const release = all.find((candidate) => candidate.cache === cacheName);
    assert.ok(release, `an unknown cache ${cacheName}`);
    assert.ok(files.every(([name, hash]) => release.digests[name] === hash), `${cacheName} mixes releases`);
    assert.deepEqual([...new Set(files.map(([name]) => name))].sort(), [...release.names].sort());
    return release.number;
  });
  return { shown: shown.number, kept: keptNumbers.sort() };
}

describe('updates', () => {
  const state = { browser: null, server: null, origin: '', folder: '', releases: [], serving: () => '', headers: {} };

  before(async () => {
    state.folder = await mkdtemp(join(tmpdir(), 'quorlin-releases-'));
    state.releases = [await makeRelease(1, join(state.folder, '1')), await makeRelease(2, join(state.folder, '2'))];
    state.server = createServer(async (request, response) => {
      const name = new URL(request.url, 'http://x').pathname.split('/').pop() || 'index.html';
      try {
        const body = await readFile(join(state.serving(name), name));
        response.writeHead(200, { 'Content-Type': types[extname(name)], ...state.headers });
        response.end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => state.server.listen(0, '127.0.0.1', resolve));
    state.origin = `http://127.0.0.1:${state.server.address().port}`;
    state.browser = await launchBrowser();
  });

  after(async () => {
    await state.browser?.close();
    state.server?.closeAllConnections();
    await new Promise((resolve) => state.server?.close(resolve) ?? resolve());
    await rm(state.folder, { recursive: true, force: true });
  });

  const serve = (release) => {
    state.serving = () => release.folder;
  };

  // A first visit, in a browser profile of its own, which keeps release 1.
  async function visitRelease1(headers) {
    state.headers = headers;
    serve(state.releases[0]);
    const context = await state.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${state.origin}/index.html`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.deepEqual(await releases(page, state.releases), { shown: 1, kept: [1] });
    return { context, page };
  }

  // The next open: release 2 at once, or release 1 with the offer of 2,
  // taken with one click.
  async function takeRelease2(page) {
    await page.goto(`${state.origin}/index.html`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForFunction(() => document.getElementById('new-release') !== null
      || [...document.childNodes].some((node) => node.data === 'release 2'), { timeout: 15000 });
    if ((await releases(page, state.releases)).shown === 1) {
      assert.deepEqual(await releases(page, state.releases), { shown: 1, kept: [1, 2] });
      assert.match(await page.$eval('#new-release', (notice) => notice.textContent), /^新しい版があります/);
      await Promise.all([page.waitForNavigation(), page.click('#new-release button')]);
      await page.waitForSelector('body[data-ready="true"]');
    }
    assert.deepEqual(await releases(page, state.releases), { shown: 2, kept: [2] });
  }

  for (const [name, headers] of Object.entries(cacheHeaders)) {
    it(`moves to release 2 whole, served with ${name}`, async () => {
      const { context, page } = await visitRelease1(headers);
      serve(state.releases[1]);
      await takeRelease2(page);
      await context.close();
    });
  }

  const between = {
    'release 2 with the engine of release 1': (name) =>
      state.releases[name === 'quorlin-engine.wasm' ? 0 : 1].folder,
    'release 2 without its engine': (name) => (name === 'quorlin-engine.wasm' ? '/nowhere' : state.releases[1].folder),
  };
  for (const [name, serving] of Object.entries(between)) {
    it(`keeps release 1 while the server has ${name}`, async () => {
      const { context, page } = await visitRelease1(cacheHeaders['Cache-Control: no-cache']);
      state.serving = serving;
      const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const found = new Promise((resolve) => {
          registration.addEventListener('updatefound', () => resolve(registration.installing), { once: true });
        });
        await registration.update();
        const worker = await found;
        while (worker.state === 'installing') {
          await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
        }
        return worker.state;
      });
      assert.equal(outcome, 'redundant');
      assert.deepEqual(await releases(page, state.releases), { shown: 1, kept: [1] });
      assert.equal(await page.$('#new-release'), null);
      serve(state.releases[1]);
      await takeRelease2(page);
      await context.close();
    });
  }
});
