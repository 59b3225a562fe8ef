// Both pages served with the strict Content-Security-Policy schools set:
// no eval, scripts from the site only, WebAssembly allowed. The engine
// loads, the drill page shows a problem, the sheet page a sheet with its
// pages, and the browser reports no violation of the policy.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, serveSite } from './harness.mjs';

const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

describe('strict Content-Security-Policy', () => {
  let server;
  let browser;
  before(async () => {
    server = await serveSite(0, { 'Content-Security-Policy': policy });
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  for (const [path, shown] of [
    ['index.html', async (page) => {
      await page.click('#add');
      return page.$eval('#equation1', (equation) => equation.textContent !== '');
    }],
    ['sheet.html', async (page) => {
      await page.waitForSelector('body[data-pending="false"]');
      return page.$$eval('.page .problem', (problems) => problems.length > 0);
    }],
  ]) {
    it(`${path} works under the policy`, async () => {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        globalThis.violations = [];
        document.addEventListener('securitypolicyviolation',
          (event) => globalThis.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
      });
      await page.goto(`${server.origin}/${path}`);
      await page.waitForFunction(() => document.body.dataset.ready === 'true' ||
        document.querySelector('[role="alert"]:not([hidden])')?.textContent.includes('読み込めません'));
      assert.equal(await page.evaluate(() => document.body.dataset.ready), 'true',
        await page.$eval('[role="alert"]:not([hidden])', (alert) => alert.textContent).catch(() => ''));
      assert.equal(await shown(page), true);
      assert.deepEqual(await page.evaluate(() => globalThis.violations), []);
      await page.close();
    });
  }
});
