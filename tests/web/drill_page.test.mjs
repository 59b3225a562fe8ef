// The drill page in Chromium: both buttons by mouse and by keyboard, the
// copied texts read back from the clipboard and compared with the native
// engine's for the same seed, and what the page looks like.
import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { browseSite, openPage, repository } from './harness.mjs';
import { colourShare, hasTofu } from './pixels.mjs';

const drillTexts = process.env.QUORLIN_DRILL_TEXTS ?? join(repository, 'build/release/tests/web/drill_texts');

// The native texts of the problems drawn from `seed` for `methods`.
function nativeTexts(seed, methods) {
  return execFileSync(drillTexts, [String(seed), ...methods], { encoding: 'utf8' })
    .trimEnd().split('\n').map((line) => line.split('\t'));
}

async function shownTexts(page) {
  return page.$$eval(['#equation1', '#equation2', '#answerX', '#answerY'].join(','),
    (outputs) => outputs.map((output) => output.textContent));
}

async function clipboard(page) {
  return page.evaluate(() => navigator.clipboard.readText());
}

describe('drill page', () => {
  const browsing = browseSite({ clipboard: true });
  let page;
  before(async () => {
    page = await openPage(browsing.browser, browsing.server.origin, 'index.html');
  });

  it('shows and copies the native problems, pressed by mouse', async () => {
    const seed = 20260418;
    const expected = nativeTexts(seed, ['add', 'sub', 'sub']);
    await page.evaluate((s) => window.quorlinTest.seed(s), seed);
    for (const [index, button] of ['#add', '#sub', '#sub'].entries()) {
      await page.click(button);
      assert.deepEqual(await shownTexts(page), expected[index]);
      await page.click('#copy1');
      await page.waitForFunction(() => /式①をコピー/.test(document.getElementById('status').textContent));
      assert.equal(await clipboard(page), expected[index][0]);
      await page.click('#copy2');
      await page.waitForFunction(() => /式②をコピー/.test(document.getElementById('status').textContent));
      assert.equal(await clipboard(page), expected[index][1]);
    }
  });

  // Firefox restores a button's state on reload: the page must turn the copy
  // buttons off itself, or they come back on with no problem to copy.
  it('works from the keyboard alone, in the window\'s tab order', async () => {
    const seed = 7;
    const expected = nativeTexts(seed, ['add', 'sub']);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate((s) => window.quorlinTest.seed(s), seed);
    // The copy buttons wait for a problem; the first Tab reaches 加減法.
    assert.equal(await page.$eval('#copy1', (button) => button.disabled), true);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'add');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shownTexts(page), expected[0]);
    await page.keyboard.press('Tab');
    await page.keyboard.press(' '); // the space bar, by the name both engines' drivers know
    assert.deepEqual(await shownTexts(page), expected[1]);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'copy2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /式②をコピー/.test(document.getElementById('status').textContent));
    assert.equal(await clipboard(page), expected[1][1]);
    // The live region says the new problem to a screen reader.
    assert.equal(await page.$eval('#status', (region) => region.getAttribute('aria-live')), 'polite');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await page.keyboard.press('Enter');
    const [equation1] = nativeTexts(seed, ['add', 'sub', 'sub'])[2];
    assert.match(await page.$eval('#status', (region) => region.textContent), new RegExp(equation1.trim()));
  });

  it('says nothing about plain HTTP from localhost, where the clipboard works', async () => {
    assert.equal(await page.$eval('#plain-http', (notice) => notice.hidden), true);
  });

  it('is light green and yellow, and its Japanese text has glyphs', async () => {
    await page.click('#add');
    const shot = await page.screenshot({ type: 'png' });
    assert.ok(colourShare(shot, [128, 255, 128]) > 0.3, 'the light green background');
    assert.ok(colourShare(shot, [255, 255, 0]) > 0.02, 'the yellow panels');
    assert.ok(colourShare(shot, [204, 0, 0]) > 0.02, 'the red banner');
    assert.equal(await hasTofu(page, '連立方程式のドリル加減法代入法式①コピーχｙ＝－'), false);
  });

  it('fits a phone-sized screen without scrolling sideways', async () => {
    await page.setViewport({ width: 360, height: 740 });
    await page.click('#sub');
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide on a ${widths[1]} px screen`);
    await page.setViewport({ width: 800, height: 600 });
  });
});
