// What every browser test needs: the built site served on 127.0.0.1 at a
// free port by a server the test can stop, and a browser driven headless by
// puppeteer-core: Debian's Chromium, or its Firefox ESR with
// QUORLIN_BROWSER=firefox.
import { after, before } from 'node:test';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repository = fileURLToPath(new URL('../..', import.meta.url));
export const site = process.env.QUORLIN_WEB_SITE ?? join(repository, 'build/web/site');

// Each file's type by its extension, as a web server sends it.
export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};

// Serves the site until stopped; `port` keeps the origin the same across a
// restart (the offline test's service worker belongs to one origin), and
// `headers` go with every file.
export async function serveSite(port = 0, headers = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    try {
      const body = await readFile(join(site, path === '' ? 'index.html' : path));
      response.writeHead(200,
        { ...headers, 'Content-Type': types[extname(path || 'index.html')] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { origin, port: server.address().port, stop };
}

// The engine the suite runs in: 'chromium' unless QUORLIN_BROWSER says
// 'firefox'. Tests that need Chromium's own protocol skip themselves in
// Firefox with `chromiumOnly(reason)` as their options.
export const engine = process.env.QUORLIN_BROWSER ?? 'chromium';
if (!['chromium', 'firefox'].includes(engine)) {
  throw new Error(`QUORLIN_BROWSER is "${engine}"; it may be chromium or firefox`);
}

export const chromiumOnly = (reason) => ({ skip: engine === 'chromium' ? false : `Chromium only: ${reason}` });

// The browser binaries of Debian's packages, not their wrapper scripts.
export const chromiumBinary = process.env.QUORLIN_CHROMIUM ?? '/usr/lib/chromium/chromium';
const firefoxBinary = process.env.QUORLIN_FIREFOX ?? '/usr/bin/firefox-esr';

export function launchBrowser() {
  if (engine === 'firefox') {
    // Puppeteer drives Firefox over WebDriver BiDi.
    return puppeteer.launch({ browser: 'firefox', executablePath: firefoxBinary, headless: true });
  }
  const args = ['--font-render-hinting=none'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
  }
  return puppeteer.launch({ executablePath: chromiumBinary, headless: 'new', args });
}

// A page of the site, loaded and with its engine ready.
export async function openPage(browser, origin, path) {
  const page = await browser.newPage();
  await page.goto(`${origin}/${path}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// The site served and the browser launched before a suite's tests, and both
// stopped after them, as `browsing.server` and `browsing.browser`; with
// `clipboard`, the site's pages may read and write the clipboard: Chromium
// is granted it through its protocol; Firefox's WebDriver BiDi knows no
// clipboard permission and lets a click write and the test read as it is.
export function browseSite({ clipboard = false } = {}) {
  const browsing = { server: null, browser: null };
  before(async () => {
    browsing.server = await serveSite();
    browsing.browser = await launchBrowser();
    if (clipboard && engine === 'chromium') {
      await browsing.browser.defaultBrowserContext()
        .overridePermissions(browsing.server.origin, ['clipboard-read', 'clipboard-write']);
    }
  });
  after(async () => {
    await browsing.browser?.close();
    await browsing.server?.stop();
  });
  return browsing;
}
