// The sheet page's engine in its worker, and a preview that never shows
// what the form does not ask for: a set superseded by a later key never
// reaches the preview, and while a field is refused or a set is coming the
// preview is marked out of date and cannot be printed or copied; pages far
// from the view wait to be drawn, but all are printed. Both pages
// say 読み込み中… with their controls off until the engine is ready.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browseSite, chromiumOnly, openPage } from './harness.mjs';

// Sets the form's fields (`kinds` maps a kind to its count, every other 0)
// and fires one input, as a key would.
function request(page, { kinds, seed = '5', versions = 1, steps = false }) {
  return page.evaluate((o) => {
    for (const input of document.querySelectorAll('#kinds input')) {
      input.value = String(o.kinds[input.dataset.kind] ?? 0);
    }
    document.getElementById('seed').value = o.seed;
    document.getElementById('versions').value = String(o.versions);
    document.getElementById('steps').checked = o.steps;
    document.getElementById('code').value = '';
    document.getElementById('options').dispatchEvent(new Event('input'));
  }, { kinds, seed, versions, steps });
}

const settled = (page) => page.waitForSelector('body[data-pending="false"]');

// What the page shows of its preview: whether it is marked out of date and
// why, whether it can be printed or copied, and its status line.
const previewState = (page) => page.evaluate(() => {
  const preview = document.getElementById('preview');
  return {
    outOfDate: preview.classList.contains('out-of-date'),
    // Firefox gives attr() unresolved, as written in the style sheet.
    mark: getComputedStyle(preview, '::before').content.replace('attr(data-note)', JSON.stringify(preview.dataset.note)),
    print: !document.getElementById('print').disabled,
    copy: !document.getElementById('copy-text').disabled,
    status: document.getElementById('status').textContent,
  };
});

// The site as `origin` serves it, on an origin of its own, but for the
// engine's file `held`, which waits until released: a slow line. `asked`
// resolves once the page has asked for it, its script having run so far.
// (Puppeteer's request interception stalls the worker's own requests.)
async function holdingBack(origin, held) {
  let release;
  let asked;
  const released = new Promise((resolve) => { release = resolve; });
  const askedFor = new Promise((resolve) => { asked = resolve; });
  const server = createServer(async (request, response) => {
    if (request.url.endsWith(`/${held}`)) {
      asked();
      await released;
    }
    const answer = await fetch(`${origin}${request.url}`);
    response.writeHead(answer.status, { 'Content-Type': answer.headers.get('Content-Type') ?? '' });
    response.end(Buffer.from(await answer.arrayBuffer()));
  });
  await new Promise((resolve) => { server.listen(0, '127.0.0.1', resolve); });
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { origin: `http://127.0.0.1:${server.address().port}`, asked: askedFor, release, stop };
}

const current = { outOfDate: false, mark: 'none', print: true, copy: true };

describe('sheet page engine', () => {
  const browsing = browseSite();
  let folder;
  before(() => {
    folder = mkdtempSync(join(tmpdir(), 'quorlin-web-'));
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  it('runs the engine in a worker, never on the page\'s own thread',
    chromiumOnly('puppeteer evaluates in a dedicated worker over CDP alone'), async () => {
    const page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    const engineFiles = (names) => names.filter((name) => /quorlin-engine\.(js|wasm)$/.test(name)).length;
    assert.equal(engineFiles(await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name))), 0);
    const [worker] = page.workers().filter((shown) => shown.url().endsWith('/engine-worker.js'));
    assert.ok(worker, page.workers().map((shown) => shown.url()).join(', '));
    assert.equal(engineFiles(await worker.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name))), 2);
    await page.close();
  });

  it('never shows a set superseded by a later key, and marks the preview while one is coming', async () => {
    const page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    await settled(page);
    // Every set the preview shows from now on, by its number of pages.
    await page.evaluate(() => {
      globalThis.shownPages = [];
      new MutationObserver(() => globalThis.shownPages.push(document.body.dataset.pages))
        .observe(document.body, { attributeFilter: ['data-pages'] });
    });
    // A slow set first; the small ones come while the worker makes it.
    await request(page, { kinds: { mix: 40 }, versions: 12, steps: true });
    assert.deepEqual(await previewState(page), { outOfDate: true, mark: '"プレビューを作っています…"', print: false,
      copy: false, status: (await previewState(page)).status });
    await new Promise((resolve) => { setTimeout(resolve, 300); });
    for (const count of [5, 4, 3]) {
      await request(page, { kinds: { add: count } });
    }
    await settled(page);
    assert.deepEqual(await page.evaluate(() => globalThis.shownPages), ['2']);
    assert.match((await previewState(page)).status, /^2ページ\u3000コード /);
    assert.equal(await page.$$eval('.page.problems .problem', (problems) => problems.length), 3);
    await page.close();
  });

  it('marks the preview out of date while a field is refused, and lets it be printed once mended',
    chromiumOnly('puppeteer emulates print media over CDP alone'), async () => {
    const page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    await request(page, { kinds: { add: 2 } });
    await settled(page);
    const code = /コード (\S+)/.exec((await previewState(page)).status)[1];
    const mistyped = code[0] === '2' ? `3${code.slice(1)}` : `2${code.slice(1)}`;
    for (const [id, typed] of [['kind-add', '45'], ['versions', '51'], ['code', mistyped]]) {
      await request(page, { kinds: { add: 2 } });
      await settled(page);
      assert.deepEqual({ ...await previewState(page), status: undefined }, { ...current, status: undefined }, id);
      await page.$eval(`#${id}`, (field) => {
        field.value = '';
        field.focus();
      });
      await page.keyboard.type(typed);
      await settled(page);
      assert.deepEqual(await previewState(page), { outOfDate: true, mark: '"設定を直すと、プレビューが新しくなります"',
        print: false, copy: false, status: '設定を直すと、プレビューが新しくなります' }, id);
      await page.emulateMediaType('print');
      assert.equal(await page.$eval('#preview', (preview) => getComputedStyle(preview).display), 'none', id);
      await page.emulateMediaType(null);
    }
    await page.close();
  });

  it('draws the pages near the view, and every page when the set is printed', async () => {
    const page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    await request(page, { kinds: { add: 2 }, versions: 12 });
    await settled(page);
    const sides = () => page.$$eval('#preview .side', (all) => all.map((side) => side.querySelectorAll('.page').length));
    const before = await sides();
    // Twelve sheets of problems and the answer table: the last not drawn yet.
    assert.equal(before.length, 13);
    assert.equal(before.at(-1), 0, JSON.stringify(before));
    const file = join(folder, 'twelve.pdf');
    writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
    const lastPage = execFileSync('pdftotext', ['-f', '13', '-l', '13', file, '-'], { encoding: 'utf8' });
    assert.match(lastPage, /No\.12/);
    assert.deepEqual(await sides(), Array(13).fill(1));
    await page.close();
  });

  for (const [path, held, controls] of [
    ['index.html', 'quorlin-drill.js', ['add', 'sub']],
    ['sheet.html', 'engine-worker.js', ['print', 'copy-text', 'seed', 'code', 'fresh']],
  ]) {
    it(`${path} says 読み込み中… with its controls off until the engine is ready`, async () => {
      const slow = await holdingBack(browsing.server.origin, held);
      const page = await browsing.browser.newPage();
      try {
        // Firefox holds the load event for the engine's module held back.
        await page.goto(`${slow.origin}/${path}`, { waitUntil: 'domcontentloaded' });
        await slow.asked;
        const state = () => page.evaluate((ids) => ({
          loading: !document.getElementById('loading').hidden && document.getElementById('loading').textContent,
          enabled: ids.filter((id) => !document.getElementById(id).disabled),
        }), controls);
        assert.deepEqual(await state(), { loading: '読み込み中…', enabled: [] });
        slow.release();
        await page.waitForSelector('body[data-ready="true"]');
        await page.waitForFunction(() => document.body.dataset.pending !== 'true');
        assert.deepEqual(await state(), { loading: false, enabled: controls });
      } finally {
        slow.release();
        await page.close();
        await slow.stop();
      }
    });
  }
});
