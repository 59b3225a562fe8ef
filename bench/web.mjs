// The browser edition's figures: the site's size gzipped (the engine's wasm
// and glue, and every file but the icon), every file each page loads before
// its first problem shows and their size gzipped, the time to the first
// problem on the drill page against a blank page in the same headless
// Chromium, and the time to print a sheet of 40 problems to PDF. Run after
// scripts/web:
//   node bench/web.mjs
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, serveSite, site } from '../tests/web/harness.mjs';

const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const files = readdirSync(site).filter((file) => !file.endsWith('.svg'));
console.log(`engine: wasm ${kb(gzipped('quorlin-engine.wasm'))}, glue ${kb(gzipped('quorlin-engine.js'))} gzipped`);
console.log(`site without icons: ${kb(files.reduce((sum, file) => sum + gzipped(file), 0))} gzipped`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serveSite();
const browser = await launchBrowser();

// The drill page's goal for what it loads before its first problem.
const drillGoal = 150 * 1024;

// The files of the site that a page asks for from opening until `shown`
// resolves, in a browser context of its own, so that nothing comes from a
// cache: each URL of the site's origin as the file the server sends for it.
// The service worker's script, and the copy of every file it keeps, are
// fetched beside the page, not by it, and nothing the page shows waits for
// them: they do not count here.
async function filesLoaded(path, shown) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const requested = new Set();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin === server.origin) {
      requested.add(decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html');
    }
  });
  await page.goto(`${server.origin}/${path}`);
  await shown(page);
  const files = [...requested];
  await context.close();
  return files;
}

function reportLoaded(what, files, goal) {
  console.log(`${what}, gzipped:`);
  let total = 0;
  for (const file of files) {
    if (existsSync(join(site, file))) {
      const size = gzipped(file);
      total += size;
      console.log(`  ${file.padEnd(24)} ${kb(size).padStart(9)}`);
    } else {
      console.log(`  ${file.padEnd(24)} not in the site`);
    }
  }
  const verdict = goal === undefined ? '' : ` (goal: at most ${kb(goal)}: ${total <= goal ? 'met' : 'MISSED'})`;
  console.log(`  ${'total'.padEnd(24)} ${kb(total).padStart(9)}${verdict}`);
}

reportLoaded('drill page (index.html): the files it loads before its first problem', await filesLoaded('index.html', async (page) => {
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#add');
  await page.waitForFunction(() => document.getElementById('equation1').textContent !== '');
}), drillGoal);
reportLoaded('sheet page (sheet.html): the files it loads before its first preview', await filesLoaded('sheet.html', async (page) => {
  await page.waitForSelector('#preview .page');
}));
const runs = 7;
const blank = [];
const firstProblem = [];
for (let run = 0; run < runs; run += 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  let start = performance.now();
  await page.goto('about:blank');
  await page.setContent('<!DOCTYPE html><title>blank</title>');
  blank.push(performance.now() - start);
  start = performance.now();
  await page.goto(`${server.origin}/index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#add');
  firstProblem.push(performance.now() - start);
  await context.close();
}
console.log(`blank page: ${median(blank).toFixed(0)} ms; first problem on the drill page: ` +
  `${median(firstProblem).toFixed(0)} ms (median of ${runs}, uncached)`);

const page = await openPage(browser, server.origin, 'sheet.html');
await page.evaluate(() => {
  for (const input of document.querySelectorAll('#kinds input')) {
    input.value = input.dataset.kind === 'mix' ? '40' : '0';
  }
  document.getElementById('seed').value = '40';
  document.getElementById('steps').checked = true;
  document.getElementById('options').dispatchEvent(new Event('input'));
});
const printing = [];
for (let run = 0; run < 5; run += 1) {
  const start = performance.now();
  await page.pdf({ preferCSSPageSize: true });
  printing.push(performance.now() - start);
}
console.log(`40 problems with the working, printed to PDF: ${median(printing).toFixed(0)} ms (median of 5)`);
await browser.close();
await server.stop();
