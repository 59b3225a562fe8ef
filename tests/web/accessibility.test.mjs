// Both pages against axe-core's rules, run inside the page.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { launchBrowser, openPage, serveSite } from './harness.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

describe('accessibility', () => {
  let server;
  let browser;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  for (const [path, use] of [
    ['index.html', (page) => page.click('#add')],
    ['sheet.html', (page) => page.click('#steps')],
  ]) {
    it(`${path} has no violations`, async () => {
      const page = await openPage(browser, server.origin, path);
      await use(page);
      await page.addScriptTag({ path: axeSource });
      const violations = await page.evaluate(async () => (await globalThis.axe.run()).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, []);
    });
  }
});
