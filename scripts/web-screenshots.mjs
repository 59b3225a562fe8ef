// Screenshots of the sheet page at the window sizes it is made for, into
// docs/web-sheet-<width>x<height>.png, for the README. Needs the built site
// (scripts/web); optimise them after with `optipng -o5 docs/web-sheet-*.png`.
import { join } from 'node:path';
import { launchBrowser, openPage, repository, serveSite } from '../tests/web/harness.mjs';
import { choose } from '../tests/web/sheet_form.mjs';

const server = await serveSite();
const browser = await launchBrowser();
try {
  const page = await openPage(browser, server.origin, 'sheet.html');
  for (const [width, height] of [[1366, 768], [1080, 810], [810, 1080], [360, 640]]) {
    await page.setViewport({ width, height });
    await choose(page, { kinds: { add: 4, 'find-coefficients': 2 }, seed: '2026', steps: true });
    // On a phone the preview is under the form: shown scrolled to it.
    await page.evaluate(() => document.scrollingElement.scrollTo(0, 0));
    if (width < 700) {
      await page.$eval('#preview', (preview) => preview.scrollIntoView());
    }
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.screenshot({ path: join(repository, `docs/web-sheet-${width}x${height}.png`) });
  }
} finally {
  await browser.close();
  await server.stop();
}
