// Both pages in WebKit, the engine of every iPad: Debian's WebKitGTK
// MiniBrowser driven by its WebKitWebDriver through selenium-webdriver, one
// browser for the file, on the display xvfb-run gives. The drill page shows
// the native engine's problems and copies them; the sheet page makes a sheet
// whose copied text is quorlin-sheet's for the code it shows; and after one
// visit both pages work with the server gone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { Builder, By, until } from 'selenium-webdriver';
import { repository, serveSite } from './harness.mjs';
import { colourShare } from './pixels.mjs';
import { choose } from './sheet_form.mjs';

const webDriver = process.env.QUORLIN_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
const miniBrowser = process.env.QUORLIN_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const drillTexts = process.env.QUORLIN_DRILL_TEXTS ?? join(repository, 'build/release/tests/web/drill_texts');
const quorlinSheet = process.env.QUORLIN_SHEET ?? join(repository, 'build/release/sheet_app/quorlin-sheet');
const patience = 20000;

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// WebKitWebDriver on a port of its own and a session of MiniBrowser through
// it. The driver is the system's: selenium is given its address, so it never
// looks for one to fetch. Without --automation a new session hangs.
async function startWebKit() {
  const port = await freePort();
  const driverProcess = spawn(webDriver, [`--port=${port}`], { stdio: 'ignore' });
  const address = `http://127.0.0.1:${port}`;
  for (let waited = 0; !(await fetch(`${address}/status`).then((answer) => answer.ok, () => false)); waited += 100) {
    assert.ok(waited < patience, `${webDriver} did not start`);
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
  const driver = await new Builder().usingServer(address).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  }).build();
  const stop = async () => {
    await driver.quit();
    driverProcess.kill();
  };
  return { driver, stop };
}

// The calls sheet_form.mjs makes of a page, over WebDriver.
const formPage = (driver) => ({
  evaluate: (script, ...values) => driver.executeScript(script, ...values),
  waitForSelector: (selector) => driver.wait(until.elementLocated(By.css(selector)), patience),
});

// Opens `path` and waits until the page says it is ready and has drawn
// itself: a screenshot taken sooner may show the frame before.
async function open(driver, url) {
  await driver.get(url);
  await driver.wait(until.elementLocated(By.css('body[data-ready="true"]')), patience);
  await drawn(driver);
}

const drawn = (driver) => driver.executeAsyncScript(
  'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));');

async function screenshot(driver) {
  await drawn(driver);
  return Buffer.from(await driver.takeScreenshot(), 'base64');
}

const text = (driver, id) => driver.executeScript((shown) => document.getElementById(shown).textContent, id);

async function press(driver, id, said) {
  await driver.findElement(By.id(id)).click();
  await driver.wait(until.elementTextMatches(driver.findElement(By.id('status')), said), patience);
}

// The text MiniBrowser put on the X display's clipboard.
const clipboard = () => execFileSync('xclip', ['-o', '-selection', 'clipboard'], { encoding: 'utf8', timeout: 5000 });

// With no display a new session hangs rather than fails.
describe('WebKit', { skip: !process.env.DISPLAY && 'WebKit needs a display: run this file under xvfb-run -a' }, () => {
  let server;
  let webkit;
  let driver;
  before(async () => {
    server = await serveSite();
    webkit = await startWebKit();
    ({ driver } = webkit);
  });
  after(async () => {
    await webkit?.stop();
    await server?.stop();
  });

  it('shows the native problems after 加減法 and 代入法, and copies 式①', async () => {
    const seed = 20261214;
    const expected = execFileSync(drillTexts, [String(seed), 'add', 'sub'], { encoding: 'utf8' })
      .trimEnd().split('\n').map((line) => line.split('\t'));
    await open(driver, `${server.origin}/index.html`);
    await driver.executeScript((s) => window.quorlinTest.seed(s), seed);
    for (const [index, button] of ['add', 'sub'].entries()) {
      await driver.findElement(By.id(button)).click();
      const shown = [];
      for (const id of ['equation1', 'equation2', 'answerX', 'answerY']) {
        shown.push(await text(driver, id));
      }
      assert.deepEqual(shown, expected[index], button);
    }
    await press(driver, 'copy1', /式①をコピーしました/);
    assert.equal(clipboard(), expected[1][0]);
    const shot = await screenshot(driver);
    assert.ok(colourShare(shot, [128, 255, 128]) > 0.3, 'the light green background');
    assert.ok(colourShare(shot, [255, 255, 0]) > 0.02, 'the yellow panels');
  });

  it('makes a sheet of its options, with the code its text is made again from', async () => {
    await open(driver, `${server.origin}/sheet.html`);
    await choose(formPage(driver), { kinds: { add: 3, fractions: 3 }, seed: '1214', steps: true, versions: 1 });
    const status = await text(driver, 'status');
    const [, count, code] = /^(\d+)ページ\u3000コード (\S+)$/.exec(status) ?? [];
    assert.ok(code, status);
    const pages = await driver.executeScript(() => [...document.querySelectorAll('#preview .page')].map((page) => ({
      problems: page.querySelectorAll('.problem').length,
      width: page.getBoundingClientRect().width,
    })));
    assert.equal(pages.length, Number(count));
    assert.equal(pages.reduce((sum, page) => sum + page.problems, 0), 6);
    assert.ok(pages.every((page) => page.width > 100), JSON.stringify(pages));
    const stacked = await driver.executeScript(() => [...document.querySelectorAll('.page mfrac')].map((fraction) => {
      const [numerator, denominator] = [...fraction.children].map((child) => child.getBoundingClientRect());
      return numerator.bottom <= denominator.top;
    }));
    assert.ok(stacked.length > 0 && stacked.every(Boolean), JSON.stringify(stacked));
    await press(driver, 'copy-text', /テキストをコピーしました/);
    assert.equal(clipboard(), execFileSync(quorlinSheet, ['--code', code, '--output', '-'], { encoding: 'utf8' }));
    assert.ok(colourShare(await screenshot(driver), [255, 255, 255]) > 0.1, 'the white pages of the preview');
  });

  it('reloads both pages and makes a sheet with the server down, after one visit', async () => {
    await open(driver, `${server.origin}/index.html`);
    await driver.executeAsyncScript('navigator.serviceWorker.ready.then(() => arguments[0]());');
    const { origin } = server;
    await server.stop();
    server = null;
    await open(driver, `${origin}/index.html`);
    await driver.findElement(By.id('add')).click();
    assert.notEqual(await text(driver, 'equation1'), '');
    await open(driver, `${origin}/sheet.html`);
    await choose(formPage(driver), { kinds: { sub: 2 }, seed: '3' });
    assert.match(await text(driver, 'status'), /コード/);
    assert.equal(await driver.executeScript(() => document.querySelectorAll('.page .problem').length), 2);
  });
});
