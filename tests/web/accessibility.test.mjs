// Both pages against axe-core's rules, run inside the page.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { browseSite, openPage } from './harness.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

describe('accessibility', () => {
  const browsing = browseSite();

  for (const [path, use] of [
    ['index.html', (page) => page.click('#add')],
    ['sheet.html', async (page) => {
      // Not while the preview is dimmed as out of date, waiting for its set.
      await page.click('#steps');
      await page.waitForSelector('body[data-pending="false"]');
    }],
  ]) {
    it(`${path} has no violations`, async () => {
      const page = await openPage(browsing.browser, browsing.server.origin, path);
      await use(page);
      // Run as the test's own script: the pages' policy refuses a script
      // added to them.
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => (await globalThis.axe.run()).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, []);
    });
  }
});
