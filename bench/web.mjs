// The browser edition's figures: the site's size gzipped (each engine
// module's wasm and glue, and every file but the icons), every file each
// page loads before its first problem shows and their size gzipped, the
// times to the drill page's first problem and the sheet page's first
// preview against a blank page in the same browser, the time to print a
// sheet of 40 problems to PDF, and for the largest class set (50 sheets of
// 40 problems with the working) the input delay while typing into the form
// and the time to print it. Run after scripts/web, in headless Chromium:
//   node bench/web.mjs
// or in Firefox ESR:
//   QUORLIN_BROWSER=firefox node bench/web.mjs
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, serveSite, site } from '../tests/web/harness.mjs';

const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const files = readdirSync(site).filter((file) => !/\.(svg|png)$/.test(file));
for (const name of ['quorlin-engine', 'quorlin-drill']) {
  console.log(`${name}: wasm ${kb(gzipped(`${name}.wasm`))}, glue ${kb(gzipped(`${name}.js`))} gzipped`);
}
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
const firstPreview = [];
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
  start = performance.now();
  await page.goto(`${server.origin}/sheet.html`);
  await page.waitForSelector('#preview .page');
  firstPreview.push(performance.now() - start);
  await context.close();
}
// Each time also as a multiple of the blank page's, which this browser on
// this machine sets: the figures of two runs compare by these.
const blankTime = median(blank);
const against = (time) => `${time.toFixed(0)} ms (${(time / blankTime).toFixed(1)}× blank)`;
console.log(`blank page: ${blankTime.toFixed(0)} ms; first problem on the drill page: ${against(median(firstProblem))}; ` +
  `first preview on the sheet page: ${against(median(firstPreview))} (medians of ${runs}, uncached)`);

// Sets the sheet page's form to `kinds` (each kind's count, every other 0),
// a seed of 40, `versions` sheets and the working, and waits for the set.
async function chooseSet(page, kinds, versions) {
  await page.evaluate((counts, sheets) => {
    for (const input of document.querySelectorAll('#kinds input')) {
      input.value = String(counts[input.dataset.kind] ?? 0);
    }
    document.getElementById('seed').value = '40';
    document.getElementById('versions').value = String(sheets);
    document.getElementById('steps').checked = true;
    document.getElementById('options').dispatchEvent(new Event('input'));
  }, kinds, versions);
  await page.waitForSelector('body[data-pending="false"]', { timeout: 120_000 });
}

// The median time to print the page's set to PDF, as the print dialog
// would: every page drawn first (beforeprint), then laid out and printed.
async function printTime(page, runs) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    await page.pdf({ preferCSSPageSize: true, timeout: 600_000 }); // 600 pages take Firefox minutes
    times.push(performance.now() - start);
  }
  return median(times);
}

const page = await openPage(browser, server.origin, 'sheet.html');
await chooseSet(page, { mix: 40 }, 1);
const oneSheet = await printTime(page, 5);
console.log(`40 problems with the working, printed to PDF: ${against(oneSheet)} (median of 5)`);

// The largest class set: typing into a count and the title while it is
// made, the input delay being the largest gap between animation frames on
// the page's own thread from the first key until the preview is current.
const largest = await openPage(browser, server.origin, 'sheet.html');
let start = performance.now();
await chooseSet(largest, { mix: 40 }, 50);
const firstSet = performance.now() - start;
await largest.evaluate(() => {
  globalThis.frameGap = 0;
  let last = performance.now();
  const frame = (now) => {
    globalThis.frameGap = Math.max(globalThis.frameGap, now - last);
    last = now;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
});
start = performance.now();
// The count's text selected, so that the keys replace it (a triple click
// does not select it in every browser's driver).
await largest.$eval('#kind-mix', (field) => {
  field.focus();
  field.select();
});
await largest.keyboard.type('40', { delay: 150 });
await largest.keyboard.press('Backspace', { delay: 150 });
await largest.keyboard.type('0', { delay: 150 });
await largest.click('#title');
await largest.keyboard.type('test', { delay: 150 });
const typed = performance.now() - start;
await largest.waitForSelector('body[data-pending="false"]', { timeout: 120_000 });
const settled = performance.now() - start;
const gap = await largest.evaluate(() => globalThis.frameGap);
const pages = await largest.evaluate(() => document.body.dataset.pages);
console.log(`50 sheets of 40 problems with the working (${pages} pages): made in ${firstSet.toFixed(0)} ms; ` +
  `8 keys typed in ${typed.toFixed(0)} ms, preview current ${settled.toFixed(0)} ms after the first; ` +
  `input delay (largest gap between frames) ${gap.toFixed(0)} ms (goal: under 100 ms)`);
const wholeSet = await printTime(largest, 1);
console.log(`the same set printed to PDF: ${against(wholeSet)} (1 run), ` +
  `${(wholeSet / oneSheet).toFixed(1)}× the one sheet's (goal: at most 3×)`);
await browser.close();
await server.stop();
