// The sheet page in Chromium: the same text as quorlin-sheet for the same
// options, the pages laid out as the engine's document holds them, printed
// to PDF as the preview shows them, on the sheet's paper, fractions stacked,
// a bad code refused in words, and a number typed out of range refused
// beside its field.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browseSite, openPage, repository } from './harness.mjs';
import { choose, settled } from './sheet_form.mjs';

const quorlinSheet = process.env.QUORLIN_SHEET ?? join(repository, 'build/release/sheet_app/quorlin-sheet');

// The engine's document for the options `choose` takes, as the page has it made.
function documentOf(page, { kinds, level = 2, seed, answers = true, steps = false, perPage = 0, paper = 'a4',
  versions = 1, title = '', score = true, answerBoxes = false, key = 'pages' }) {
  const kindList = Object.entries(kinds).map(([name, count]) => `${name}:${count}`).join(',');
  return page.evaluate(async (fields) => {
    const { loadEngine, pageEngine } = await import('./engine-calls.js');
    return pageEngine(await loadEngine('quorlin-engine')).makeSheet(fields);
  }, { kinds: kindList, level: String(level), seed, code: '', answers, steps, perPage: perPage ? String(perPage) : '',
    paper, versions: String(versions), title, score, answerBoxes, key });
}

// The page draws the sections in the order of its list of kinds, the order a
// unit teaches them: `kinds` names them in that order here too.
function commandLine({ kinds, level = 2, seed, answers = true, steps = false, perPage = 0, paper = 'a4',
  versions = 1, title = '', score = true, answerBoxes = false, key = 'pages' }) {
  const kindList = Object.entries(kinds).map(([name, count]) => `${name}:${count}`).join(',');
  return ['--kinds', kindList, '--level', String(level), '--seed', seed,
    ...(answers ? [] : ['--no-answers']), ...(steps ? ['--steps'] : []),
    ...(perPage ? ['--per-page', String(perPage)] : []), '--paper', paper, '--versions', String(versions),
    ...(title ? ['--title', title] : []), ...(score ? [] : ['--no-score']),
    ...(answerBoxes ? ['--answer-boxes'] : []), '--key', key, '--output', '-'];
}

const vermilion = 'rgb(220, 38, 18)';

// Whether rectangle `inner` lies within `outer`, to half a pixel.
const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
  inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

// A PDF page size in points is the paper's in millimetres, to a point.
function assertPaper(points, millimetres) {
  points.forEach((side, index) => {
    assert.ok(Math.abs(side - (millimetres[index] * 72) / 25.4) < 1, `${points} pt is not ${millimetres} mm`);
  });
}

async function copiedText(page) {
  await page.click('#copy-text');
  await page.waitForFunction(() => /テキストをコピーしました/.test(document.getElementById('status').textContent));
  return page.evaluate(() => navigator.clipboard.readText());
}

describe('sheet page', () => {
  const browsing = browseSite({ clipboard: true });
  let page;
  let folder;
  before(async () => {
    page = await openPage(browsing.browser, browsing.server.origin, 'sheet.html');
    folder = mkdtempSync(join(tmpdir(), 'quorlin-web-'));
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  // Prints the page to PDF as the print dialog would, on the CSS page size.
  async function printed(name) {
    const file = join(folder, `${name}.pdf`);
    writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
    return {
      file,
      pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
      size: /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info).slice(1).map(Number),
      text: (first, last = first) => execFileSync('pdftotext', ['-f', String(first), '-l', String(last), '-layout',
        file, '-'], { encoding: 'utf8' }),
    };
  }

  it('gives the text quorlin-sheet writes for the same options', async () => {
    const cases = [
      { kinds: { add: 3, fractions: 4, 'find-coefficients': 2 }, level: 3, seed: '12345', steps: true },
      { kinds: { mix: 10 }, level: 1, seed: '99', answers: false },
      { kinds: { decimals: 5, 'three-sides': 2 }, seed: '18446744073709551615', perPage: 4, paper: 'b5',
        versions: 3, title: '二学期　小テスト' },
      { kinds: { add: 3, sub: 2 }, seed: '31', score: false, answerBoxes: true, paper: 'b4-landscape' },
      { kinds: { fractions: 3 }, seed: '32', key: 'red', versions: 2 },
    ];
    for (const options of cases) {
      await choose(page, options);
      const expected = execFileSync(quorlinSheet, commandLine(options), { encoding: 'utf8' });
      assert.equal(await copiedText(page), expected, JSON.stringify(options));
    }
  });

  it('makes a sheet again from its code, and refuses a mistyped one', async () => {
    const options = { kinds: { sub: 4, brackets: 2 }, level: 2, seed: '4242', steps: true };
    await choose(page, options);
    const code = await page.evaluate(() => /コード (\S+)/.exec(document.getElementById('status').textContent)[1]);
    const expected = execFileSync(quorlinSheet, ['--code', code, '--output', '-'], { encoding: 'utf8' });
    await choose(page, { code: code.toLowerCase().replaceAll('-', ' ') });
    assert.equal(await copiedText(page), expected);
    const mistyped = code[0] === '2' ? `3${code.slice(1)}` : `2${code.slice(1)}`;
    await choose(page, { code: mistyped });
    assert.equal(await page.$eval('#error', (error) => error.hidden), false);
    assert.match(await page.$eval('#error', (error) => error.textContent),
      /打ち間違いがあります。最後の文字がほかの文字と合いません/);
  });

  it('refuses a count or number of sheets typed out of range beside its field, making no sheet of it', async () => {
    const cases = [
      // Truncated, 2.7 was 2 sheets; wrapped at 32 bits, 4294967297 was 1.
      ['versions', '2.7', '枚数は1から50までの整数です'],
      ['versions', '4294967297', '枚数は1から50までの整数です'],
      ['versions', '51', '枚数は1から50までの整数です'],
      ['versions', '1e2', '枚数は1から50までの整数です'],
      ['kind-add', '-1', '問題の数は1から40までの整数です（add:-1）'],
      ['kind-add', '2.5', '問題の数は1から40までの整数です（add:2.5）'],
      ['kind-add', '1e', '問題の数は1から40までの整数です（add:1e）'],
      ['kind-add', '１e1', '問題の数は1から40までの整数です（add:１e1）'],
      ['kind-sub', '4294967297', '問題の数は1から40までの整数です（sub:4294967297）'],
      ['kind-mix', '41', '問題の数は1から40までの整数です（mix:41）'],
    ];
    const preview = () => page.$eval('#preview', (shown) => shown.innerHTML);
    for (const [id, typed, message] of cases) {
      await choose(page, { kinds: { add: 2 }, seed: '5' });
      await page.$eval(`#${id}`, (field) => {
        field.value = '';
        field.focus();
      });
      // Each key makes the sheet again: what the value before the last key
      // made must still be shown once the last key makes it bad.
      await page.keyboard.type(typed.slice(0, -1));
      await settled(page);
      const before = await preview();
      await page.keyboard.type(typed.slice(-1));
      await settled(page);
      const said = await page.$eval(`#${id}`, (field) => ({
        invalid: field.getAttribute('aria-invalid'),
        beside: document.getElementById(field.getAttribute('aria-describedby'))?.textContent,
        shown: !document.getElementById(field.getAttribute('aria-describedby'))?.hidden,
      }));
      assert.deepEqual(said, { invalid: 'true', beside: message, shown: true }, `${id} ${typed}`);
      assert.equal(await page.$eval('#error', (error) => error.hidden), true, `${id} ${typed}`);
      assert.equal(await preview(), before, `${id} ${typed} made a sheet`);
    }
    // Mended, the field's refusal goes and the sheet follows it.
    await choose(page, { kinds: { add: 2 }, seed: '5' });
    await page.$eval('#versions', (field) => {
      field.value = '';
      field.focus();
    });
    await page.keyboard.type('0');
    await settled(page);
    assert.equal(await page.$eval('#versions-error', (line) => line.hidden), false);
    await page.keyboard.press('Backspace');
    await page.keyboard.type('３'); // as typed with the IME on
    await settled(page);
    assert.equal(await page.$eval('#versions-error', (line) => line.hidden), true);
    assert.equal(await page.$eval('#versions', (field) => field.hasAttribute('aria-invalid')), false);
    assert.deepEqual(await page.$$eval('.page.problems', (pages) => pages.map((shown) => shown.getAttribute('aria-label'))),
      ['No.1問題 1/1', 'No.2問題 1/1', 'No.3問題 1/1']);
  });

  it('prints the problems and the key on A4, as text a PDF reader finds', async () => {
    await choose(page, { kinds: { add: 2, sub: 2 }, seed: '5' });
    const text = await copiedText(page);
    const pdf = await printed('a4');
    assertPaper(pdf.size, [210, 297]);
    const all = pdf.text(1, pdf.pages).replace(/\s+/g, '');
    const equations = text.split('\n').filter((line) => line.startsWith(' ')).map((line) => line.trim());
    assert.equal(equations.length, 8);
    const key = text.slice(text.indexOf('解答\n')).split('\n').filter((line) => line.startsWith('('));
    assert.equal(key.length, 4);
    for (const line of [...equations, '解答', ...key]) {
      assert.ok(all.includes(line.replace(/\s+/g, '')), `${line} is printed`);
    }
    // The Japanese text in a TrueType face, embedded as a subset: a CFF face
    // or a synthetic bold would print as Type 3 glyphs instead.
    const fonts = execFileSync('pdffonts', [pdf.file], { encoding: 'utf8' }).split('\n').slice(2).filter(Boolean);
    assert.ok(fonts.some((font) => /\+IPA\S*Gothic\s+CID TrueType\s.*\byes\s+yes\b/.test(font)), fonts.join('\n'));
    assert.ok(!fonts.some((font) => /Type 3/.test(font)), fonts.join('\n'));
  });

  it('prints on JIS B4 and B5', async () => {
    for (const [paper, size] of [['b4', [257, 364]], ['b5', [182, 257]]]) {
      await choose(page, { kinds: { add: 2 }, seed: '5', paper });
      assertPaper((await printed(paper)).size, size);
    }
  });

  it('lays out each page as the engine\'s document holds it, each problem with its share of room', async () => {
    const options = { kinds: { add: 3, fractions: 2, 'find-coefficients': 2 }, seed: '21', steps: true, versions: 2 };
    await choose(page, options);
    const plan = await documentOf(page, options);
    const shown = await page.$$eval('.page', (pages) => pages.map((printed) => ({
      title: printed.querySelector('.page-title').textContent,
      foot: [...printed.querySelectorAll('.page-foot span')].map((piece) => piece.textContent),
      columns: [...printed.querySelectorAll('.column')].map((column) => ({
        height: column.getBoundingClientRect().height,
        cells: [...column.children].map((cell) => ({
          label: cell.querySelector('.label, .line').textContent,
          height: cell.getBoundingClientRect().height,
        })),
      })),
    })));
    assert.equal(shown.length, plan.pages.length);
    plan.pages.forEach((printed, index) => {
      const at = `page ${index + 1}`;
      const { title, foot, columns } = shown[index];
      assert.equal(title, printed.kind === 'answers' ? printed.keyHeading : printed.title + printed.versionLabel, at);
      assert.deepEqual(foot, [printed.footer, printed.pageNumber], at);
      assert.equal(columns.length, printed.columns.length, at);
      printed.columns.forEach((column, c) => {
        const cells = printed.kind === 'problems' ? column.problems : column.entries;
        assert.deepEqual(columns[c].cells.map((cell) => cell.label.slice(0, cell.label.indexOf(')') + 1)),
          cells.map((cell) => cell.label), `${at} column ${c + 1}`);
        if (printed.kind === 'problems') {
          // Each problem's rows of the column's: its lines and its room, so
          // that together they fill the column to its foot.
          const rows = column.problems.map((cell) => cell.headingRows + cell.lineRows.reduce((a, b) => a + b, 0) +
            cell.answerRows + cell.roomRows);
          const all = rows.reduce((a, b) => a + b, 0);
          rows.forEach((own, p) => assert.ok(
            Math.abs(columns[c].cells[p].height - (columns[c].height * own) / all) < 1,
            `${at} column ${c + 1} ${column.problems[p].label}: ${columns[c].cells[p].height} px`));
        }
      });
    });
  });

  it('stacks fractions, numerator over denominator', async () => {
    await choose(page, { kinds: { fractions: 2 }, seed: '8' });
    const fractions = await page.$$eval('.page mfrac', (all) => all.map((fraction) => {
      const [numerator, denominator] = [...fraction.children].map((part) => part.getBoundingClientRect());
      return { over: numerator.bottom <= denominator.top, width: fraction.getBoundingClientRect().width };
    }));
    assert.ok(fractions.length > 0, 'the problems have fractions');
    assert.ok(fractions.every((fraction) => fraction.over), JSON.stringify(fractions));
  });

  it('prints a sheet of 40 problems on the pages the preview shows', async () => {
    await choose(page, { kinds: { mix: 40 }, seed: '40', steps: true });
    const preview = await page.$$eval('.page', (pages) => pages.map((shown) =>
      [...shown.querySelectorAll('.problem .label, .key-entry .line:first-child')]
        .map((label) => /^\(\d+\)/.exec(label.textContent.trim())?.[0]).filter(Boolean)));
    const pdf = await printed('forty');
    assert.equal(pdf.pages, preview.length);
    preview.forEach((labels, index) => {
      const printedLabels = pdf.text(index + 1).match(/\(\d+\)/g) ?? [];
      assert.deepEqual(printedLabels.sort(), [...labels].sort(), `page ${index + 1}`);
    });
  });

  it('puts the score box at the right of the title\'s line by default, and leaves it out unticked', async () => {
    const options = { kinds: { add: 2 }, seed: '5', versions: 2 };
    for (const score of [true, false]) {
      await choose(page, { ...options, score });
      const heads = await page.$$eval('.page.problems .page-head', (all) => all.map((head) => {
        const box = head.querySelector('.score');
        const title = head.querySelector('.page-title').getBoundingClientRect();
        const rect = box?.getBoundingClientRect();
        return box ? {
          text: box.textContent,
          atRight: Math.abs(rect.right - head.getBoundingClientRect().right) < 1,
          onTitleLine: rect.top < title.bottom && rect.bottom > title.top,
          clearOfTitle: [...head.querySelector('.page-title').childNodes].every((node) => {
            const range = document.createRange();
            range.selectNodeContents(node);
            return range.getBoundingClientRect().right <= rect.left;
          }),
        } : null;
      }));
      assert.equal(heads.length, 2);
      const expected = score ? { text: '\u3000\u3000点', atRight: true, onTitleLine: true, clearOfTitle: true } : null;
      heads.forEach((head) => assert.deepEqual(head, expected, `score ${score}`));
    }
  });

  // Each box as the page shows it: its problem's label, the names before
  // the boxes, each box's place, its value's text and colour.
  const answerBoxes = (kind) => page.$$eval(`.page.${kind} .problem`, (problems) => problems.map((problem) => {
    const rect = (node) => node.getBoundingClientRect().toJSON();
    const lines = [...problem.querySelectorAll('.line')].map(rect);
    return {
      label: problem.querySelector('.label').textContent,
      problem: rect(problem),
      linesBottom: Math.max(...lines.map((line) => line.bottom)),
      names: [...problem.querySelectorAll('.answer-name')].map((name) => name.textContent),
      boxes: [...problem.querySelectorAll('.answer-box')].map((box) => ({
        rect: rect(box),
        values: [...box.children].map((value) => ({
          text: value.getAttribute('aria-label') ?? value.textContent,
          colour: getComputedStyle(value).color,
          rect: rect(value),
        })),
      })),
    };
  }));

  it('draws a box for each value asked under each problem, at the foot of its room to work', async () => {
    const options = { kinds: { add: 2, fractions: 2, 'three-sides': 1 }, seed: '11', answerBoxes: true };
    await choose(page, options);
    const plan = await documentOf(page, options);
    const cells = plan.pages.filter((printed) => printed.kind === 'problems')
      .flatMap((printed) => printed.columns.flatMap((column) => column.problems));
    const shown = await answerBoxes('problems');
    assert.deepEqual(shown.map((problem) => [problem.label, problem.names]),
      cells.map((cell) => [cell.label, cell.answerNames]));
    for (const problem of shown) {
      assert.ok(problem.names.length >= 2, problem.label);
      for (const box of problem.boxes) {
        assert.ok(within(box.rect, problem.problem), `${problem.label} box within its problem`);
        assert.ok(box.rect.top >= problem.linesBottom, `${problem.label} box under its rows`);
        assert.ok(problem.problem.bottom - box.rect.bottom < box.rect.height / 2, `${problem.label} box at the foot`);
        assert.deepEqual(box.values, [], `${problem.label} box is blank`);
      }
    }
    // Without the boxes, none.
    await choose(page, { ...options, answerBoxes: false });
    assert.equal(await page.$$eval('.answer-box', (boxes) => boxes.length), 0);
  });

  it('gives a word problem its story in its column, boxes with units, and its key in four parts', async () => {
    const options = { kinds: { 'word-price': 2, 'word-speed': 1 }, seed: '5', steps: true, answerBoxes: true };
    await choose(page, options);
    const plan = await documentOf(page, options);
    const cells = plan.pages.filter((printed) => printed.kind === 'problems')
      .flatMap((printed) => printed.columns.flatMap((column) => column.problems));
    const shown = await page.$$eval('.page.problems .problem', (problems) => problems.map((problem) => {
      const rect = (node) => node.getBoundingClientRect().toJSON();
      return {
        problem: rect(problem),
        story: [...problem.querySelectorAll('.story .line')].map((line) => ({ text: line.textContent, rect: rect(line) })),
        rows: problem.querySelectorAll('.rows').length,
        units: [...problem.querySelectorAll('.answer-unit')].map((unit) => unit.textContent),
      };
    }));
    assert.equal(shown.length, 3);
    shown.forEach((problem, index) => {
      assert.deepEqual(problem.story.map((line) => line.text), cells[index].storyLines);
      assert.equal(problem.rows, 0, 'no equations that give the answer away');
      assert.deepEqual(problem.units, cells[index].answerUnits);
      assert.ok(problem.units.length >= 2 && problem.units.every((unit) => unit.length > 0));
      for (const line of problem.story) {
        assert.ok(within(line.rect, problem.problem), `${line.text} within its problem`);
        assert.ok(line.rect.right - line.rect.left > 0);
      }
    });
    // The key: 文字の決定 first, the speed problem's table ruled, then the
    // equations and the working, 解の吟味 and 答 with units last.
    const key = await page.$$eval('.page.answers .key-entry', (entries) => entries.map((entry) => ({
      text: entry.textContent,
      tables: entry.querySelectorAll('.story-table').length,
    })));
    assert.equal(key.length, 3);
    for (const entry of key) {
      const order = ['とすると', '……①', '……②', 'これは問題に適している。', '答'].map((word) => entry.text.indexOf(word));
      assert.ok(order.every((at, index) => at >= 0 && (index === 0 || at > order[index - 1])), entry.text);
    }
    assert.deepEqual(key.map((entry) => entry.tables), [0, 0, 1]);
  });

  it('prints the key in red as the pupil\'s pages with each value in red in its box', async () => {
    const options = { kinds: { sub: 2, 'fraction-answers': 2 }, seed: '12', key: 'red', versions: 2 };
    await choose(page, options);
    assert.deepEqual(await page.$eval('#answer-boxes', (box) => [box.checked, box.disabled]), [true, true]);
    const plan = await documentOf(page, options);
    const redPages = plan.pages.filter((printed) => printed.kind === 'redKey');
    assert.equal(redPages.length, 2);
    const headings = await page.$$eval('.page.redKey .page-head', (heads) => heads.map((head) => {
      const heading = head.querySelector('.red-heading');
      return { text: heading.textContent, colour: getComputedStyle(heading).color,
        above: heading.getBoundingClientRect().bottom <= head.querySelector('.page-title').getBoundingClientRect().top };
    }));
    assert.deepEqual(headings, redPages.map((printed) => ({ text: printed.keyHeading, colour: vermilion, above: true })));
    const cells = redPages.flatMap((printed) => printed.columns.flatMap((column) => column.problems));
    const shown = await answerBoxes('redKey');
    assert.equal(shown.length, cells.length);
    shown.forEach((problem, p) => {
      assert.equal(problem.boxes.length, cells[p].redAnswers.length, problem.label);
      problem.boxes.forEach((box, b) => {
        const at = `${problem.label} value ${b + 1}`;
        assert.equal(box.values.length, 1, at);
        const [value] = box.values;
        assert.equal(value.text, cells[p].redAnswers[b].text.trimStart(), at);
        assert.equal(value.colour, vermilion, at);
        assert.ok(within(value.rect, box.rect), `${at}: ${JSON.stringify(value.rect)} in ${JSON.stringify(box.rect)}`);
      });
    });
    // The pupil's pages keep their boxes blank; without answers there is no key in red.
    assert.ok((await answerBoxes('problems')).every((problem) => problem.boxes.every((box) => box.values.length === 0)));
    await choose(page, { ...options, answers: false });
    assert.equal(await page.$eval('#key', (key) => key.disabled), true);
    assert.equal(await page.$$eval('.page.redKey', (all) => all.length), 0);
  });

  it('gives a class set one answer table holding every version\'s answers', async () => {
    const options = { kinds: { add: 3, 'fraction-answers': 2 }, seed: '13', versions: 5 };
    await choose(page, options);
    const plan = await documentOf(page, options);
    const kinds = await page.$$eval('.page', (all) => all.map((shown) => shown.classList[1]));
    assert.deepEqual(kinds, plan.pages.map((printed) => printed.kind));
    assert.equal(kinds.filter((kind) => kind === 'answerTable').length, 1);
    assert.ok(!kinds.includes('answers'));
    const { table } = plan.pages.find((printed) => printed.kind === 'answerTable');
    const shown = await page.$eval('.page.answerTable table', (shownTable) => ({
      head: [...shownTable.tHead.rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
      side: [...shownTable.tBodies[0].rows].map((row) => row.cells[0].textContent),
      cells: [...shownTable.tBodies[0].rows].map((row) => [...row.cells].slice(1)
        .map((cell) => cell.firstChild.getAttribute('aria-label') ?? cell.textContent)),
      fractions: shownTable.querySelectorAll('mfrac').length,
    }));
    assert.deepEqual(shown.head, [['', ...table.problemLabels], table.answerNames]);
    assert.deepEqual(table.versionLabels, ['No.1', 'No.2', 'No.3', 'No.4', 'No.5']);
    assert.deepEqual(shown.side, table.versionLabels);
    assert.deepEqual(shown.cells, table.cells.map((row) => row.map((cell) => cell.text.trimStart())));
    assert.ok(shown.fractions > 0, 'the fractions\' answers stand stacked');
  });

  it('prints B4 landscape with two B5 pages side by side, an odd last page alone', async () => {
    const options = { kinds: { add: 8 }, seed: '14', perPage: 3, paper: 'b4-landscape' };
    await choose(page, options);
    const plan = await documentOf(page, options);
    // Three pages of problems, then the key: (1, 2), (3), (key).
    assert.deepEqual(plan.sides, [[0, 1], [2], [3]]);
    const pdf = await printed('b4-landscape');
    assertPaper(pdf.size, [364, 257]);
    assert.equal(pdf.pages, plan.sides.length);
    const half = Math.round((182 / 25.4) * 72);
    const text = (side, x) => execFileSync('pdftotext', ['-f', String(side), '-l', String(side), '-x', String(x),
      '-y', '0', '-W', String(half), '-H', String(Math.round(pdf.size[1])), pdf.file, '-'], { encoding: 'utf8' });
    plan.sides.forEach((side, s) => {
      [0, 1].forEach((place) => {
        const shown = text(s + 1, place * half);
        const printedPage = plan.pages[side[place]];
        if (printedPage === undefined) {
          assert.equal(shown.trim(), '', `side ${s + 1} right`);
          return;
        }
        const labels = printedPage.columns.flatMap((column) => [...column.problems, ...column.entries])
          .map((cell) => cell.label);
        // In the order a PDF reader takes them: its columns may read across.
        assert.deepEqual(shown.match(/\(\d+\)/g).sort(), labels.sort(), `side ${s + 1} place ${place}`);
        assert.ok(shown.includes(printedPage.pageNumber), `side ${s + 1} place ${place}`);
      });
    });
  });
});
