// Offline: after one visit from localhost the service worker keeps the site;
// with the server gone, both pages load again and the sheet page makes a
// sheet.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, serveSite } from './harness.mjs';

describe('offline', () => {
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

  it('reloads and makes a sheet with the server down', async () => {
    const page = await openPage(browser, server.origin, 'index.html');
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await server.stop();
    server = null;
    for (const path of ['index.html', 'sheet.html']) {
      await page.goto(`${page.url().replace(/[^/]*$/, '')}${path}`);
      await page.waitForSelector('body[data-ready="true"]');
    }
    await page.evaluate(() => {
      document.getElementById('seed').value = '3';
      document.getElementById('options').dispatchEvent(new Event('input'));
    });
    assert.match(await page.$eval('#status', (status) => status.textContent), /コード/);
    assert.ok((await page.$$('.page .problem')).length > 0);
  });
});
