// Offline: after one visit from localhost the service worker keeps the site;
// with the server gone, both pages load again and the sheet page makes a
// sheet.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browseSite, openPage } from './harness.mjs';

describe('offline', () => {
  const browsing = browseSite();

  it('reloads and makes a sheet with the server down', async () => {
    const page = await openPage(browsing.browser, browsing.server.origin, 'index.html');
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await browsing.server.stop();
    browsing.server = null;
    for (const path of ['index.html', 'sheet.html']) {
      await page.goto(`${page.url().replace(/[^/]*$/, '')}${path}`);
      await page.waitForSelector('body[data-ready="true"]');
    }
    await page.evaluate(() => {
      document.getElementById('seed').value = '3';
      document.getElementById('options').dispatchEvent(new Event('input'));
    });
    await page.waitForSelector('body[data-pending="false"]');
    assert.match(await page.$eval('#status', (status) => status.textContent), /コード/);
    assert.ok((await page.$$('.page .problem')).length > 0);
  });
});
