// The sheet page's printed pages, as the browser prints them to PDF and a
// PDF reader finds their words: over a sample of option sets, no word
// overlaps another, none runs across the gap between a page's columns, and
// none comes within 5 mm of the paper's edge.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browseSite, engine, openPage } from './harness.mjs';
import { choose } from './sheet_form.mjs';

const points = (millimetres) => (millimetres * 72) / 25.4;
const edge = points(5);

// Each page of the PDF's words, each with its box in points.
function wordsOf(file) {
  const html = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
  return [...html.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)].map((page) => ({
    width: Number(page[1]),
    height: Number(page[2]),
    words: [...page[3].matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
      .map(([, x0, y0, x1, y1, text]) => ({ text, x0: Number(x0), y0: Number(y0), x1: Number(x1), y1: Number(y1) })),
  }));
}

// Boxes that share more than a sliver across (a tenth of a millimetre) and
// more than 1.5 mm down: a word's box is its type's whole em, and the ems of
// a stacked fraction's numerator and denominator reach about a millimetre
// into each other, their glyphs clear; words printed over each other on one
// line share the line's height.
const overlap = (a, b) => Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0) > points(0.1) &&
  Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0) > points(1.5);

// Every fault of the printed side `side` of paper holding `kinds` (each
// page's kind, left to right), each page `width` mm wide and `height` mm
// tall, as words: the pair that overlap, the word crossing the columns'
// gap, the word too near the edge.
function faults(side, kinds, width, height) {
  const found = [];
  const { words } = side;
  words.forEach((word, index) => {
    if (word.x0 < edge || word.y0 < edge || word.x1 > side.width - edge || word.y1 > side.height - edge) {
      found.push(`${word.text} within 5 mm of the edge`);
    }
    for (const other of words.slice(index + 1)) {
      if (overlap(word, other)) {
        found.push(`${word.text} over ${other.text}`);
      }
    }
  });
  // Between a page's header and its footer, the two columns of problems or
  // of the key keep apart; an answer table runs across the page.
  const scale = width / 210;
  kinds.forEach((kind, place) => {
    if (kind === 'answerTable') {
      return;
    }
    const middle = points(width * (place + 0.5));
    const [top, bottom] = [points(40 * scale), points(height - 15 * scale)];
    for (const word of words) {
      if (word.y0 > top && word.y1 < bottom && word.x0 < middle && word.x1 > middle) {
        found.push(`${word.text} across the columns`);
      }
    }
  });
  return found;
}

// `count` option sets, each option's value drawn from its list by a fixed
// sequence of numbers (a linear congruential one), so that every run prints
// the same sample of the lists' combinations.
function sample(count, options) {
  let state = 20261214;
  const draw = (values) => {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    return values[Math.floor((state / 2 ** 31) * values.length)];
  };
  return Array.from({ length: count }, () => Object.fromEntries(
    Object.entries(options).map(([name, values]) => [name, draw(values)])));
}

describe('printed pages', () => {
  const browsing = browseSite();
  let page;
  let folder;
  before(async () => {
    page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    folder = mkdtempSync(join(tmpdir(), 'quorlin-pages-'));
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  it('keeps every word clear of the others, of the next column and of the paper\'s edge', {
    skip: engine === 'firefox' && 'Firefox takes over 3 minutes to print the 40 sheets; ' +
      'the sheet page\'s own tests print A4, B5, B4 and B4 landscape in it',
  }, async () => {
    const form = await page.evaluate(() => ({
      kinds: [...document.querySelectorAll('#kinds input')].map((input) => input.dataset.kind),
      levels: [...document.getElementById('level').options].map((option) => Number(option.value)),
      perPage: [...document.getElementById('per-page').options].map((option) => Number(option.value)),
    }));
    const words = form.kinds.filter((kind) => kind.startsWith('word-'));
    assert.ok(words.length > 0 && form.kinds.includes('find-coefficients'), form.kinds.join());
    const kindSets = [
      { 'find-coefficients': 6 },
      Object.fromEntries(words.map((kind) => [kind, 2])),
      Object.fromEntries(form.kinds.map((kind) => [kind, 1])),
      { 'find-coefficients': 3, fractions: 3, 'fraction-answers': 2, 'three-sides': 2 },
      { mix: 12 },
    ];
    const cases = sample(40, {
      kinds: kindSets,
      level: form.levels,
      paper: ['a4', 'b5', 'b4', 'b4-landscape'],
      perPage: [0, form.perPage.at(-1), form.perPage[1]],
      steps: [true, false],
      key: ['pages', 'red'],
      answerBoxes: [false, true],
      versions: [1, 2],
      title: ['', '連立方程式　総まとめ'.repeat(6)],
    });
    for (const [index, options] of cases.entries()) {
      await choose(page, { ...options, seed: String(800 + index) });
      const shown = await page.evaluate(() => ({
        error: document.getElementById('error').hidden ? '' : document.getElementById('error').textContent,
        sides: [...document.querySelectorAll('.side')].map((side) =>
          [...side.querySelectorAll('.page')].map((printed) => printed.classList[1])),
        size: [parseFloat(getComputedStyle(document.querySelector('.page')).width),
          parseFloat(getComputedStyle(document.querySelector('.page')).height)].map((px) => (px * 25.4) / 96),
      }));
      assert.equal(shown.error, '', JSON.stringify(options));
      const file = join(folder, `${index}.pdf`);
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      const sides = wordsOf(file);
      assert.equal(sides.length, shown.sides.length, JSON.stringify(options));
      const found = sides.flatMap((side, s) => faults(side, shown.sides[s], ...shown.size)
        .map((fault) => `side ${s + 1}: ${fault}`));
      assert.deepEqual(found, [], JSON.stringify(options));
    }
  });
});
