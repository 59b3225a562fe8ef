// The sheet page on a laptop, an iPad either way round and a phone: the
// window never scrolls sideways, 印刷, the copy button and an error stay in
// view however far the form and the preview are scrolled, and the preview
// fits its pages to its width or shows them at the zoom chosen.
import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { browseSite, openPage } from './harness.mjs';
import { choose } from './sheet_form.mjs';

const screens = [[1366, 768], [1080, 810], [810, 1080], [360, 640]];

// Two frames on, so that the zoom the new size asks for is drawn.
const settled = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

describe('sheet page on small screens', () => {
  const browsing = browseSite();
  let page;
  before(async () => {
    page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
  });

  it('keeps to the window\'s width, the buttons and an error in view, and fits the pages to the preview', async () => {
    for (const [width, height] of screens) {
      const at = `${width}×${height}`;
      await page.setViewport({ width, height });
      await choose(page, { kinds: { add: 6, 'find-coefficients': 2 }, seed: '5', steps: true });
      await page.select('#zoom', 'width');
      await settled(page);
      const fitted = await page.evaluate(() => {
        const preview = document.getElementById('preview').getBoundingClientRect();
        const side = document.querySelector('.side').getBoundingClientRect();
        const inside = document.getElementById('preview').clientWidth;
        return { wide: document.documentElement.scrollWidth, left: side.left - preview.left,
          right: preview.left + inside - side.right, filled: side.width / inside };
      });
      assert.ok(fitted.wide <= width, `${at}: the document is ${fitted.wide} px wide`);
      assert.ok(fitted.left >= -0.5 && fitted.right >= -0.5, `${at}: ${JSON.stringify(fitted)}`);
      assert.ok(fitted.filled > 0.9, `${at}: ${JSON.stringify(fitted)}`);
      // A mistyped code's refusal, and the buttons, scrolled to the foot of
      // the window, of the form and of the preview.
      await choose(page, { code: 'AAAA-AAAA-AAAA-AAAA-AAAB' });
      const shown = await page.evaluate(() => {
        for (const scrolled of [document.scrollingElement, document.getElementById('options'),
          document.getElementById('preview')]) {
          scrolled.scrollTop = scrolled.scrollHeight;
        }
        return ['print', 'copy-text', 'error'].map((id) => {
          const rect = document.getElementById(id).getBoundingClientRect();
          const inView = rect.height > 0 && rect.top >= 0 && rect.left >= 0 &&
            rect.bottom <= innerHeight && rect.right <= innerWidth;
          return [id, inView];
        });
      });
      assert.deepEqual(shown, [['print', true], ['copy-text', true], ['error', true]], at);
      await page.evaluate(() => document.scrollingElement.scrollTo(0, 0));
    }
  });

  it('shows the pages at each zoom chosen, 100% the paper\'s own size', async () => {
    await page.setViewport({ width: 1366, height: 768 });
    await choose(page, { kinds: { add: 2 }, seed: '5', paper: 'b5' });
    const millimetre = 96 / 25.4;
    for (const [zoom, scale] of [['0.5', 0.5], ['0.75', 0.75], ['1', 1], ['1.5', 1.5]]) {
      await page.select('#zoom', zoom);
      await settled(page);
      const shown = await page.$eval('.page', (printed) => printed.getBoundingClientRect().width);
      assert.ok(Math.abs(shown - 182 * millimetre * scale) < 1, `${zoom}: ${shown} px`);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), zoom);
    }
  });
});
