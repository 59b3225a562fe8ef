// The sheet page's form, filled in as a teacher would fill it.

// Once the page has the engine's answer to the form as it stands, every
// page drawn, as they are for printing.
export async function settled(page) {
  await page.waitForSelector('body[data-pending="false"]');
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
}

// Fills the form: `kinds` maps a kind's name to its count, every other kind
// 0, and waits for the sheet it makes.
export async function choose(page, { kinds = {}, level = 2, seed = '', code = '', answers = true, steps = false,
  perPage = 0, paper = 'a4', versions = 1, title = '', score = true, answerBoxes = false, key = 'pages' }) {
  await page.evaluate((o) => {
    const set = (id, value) => {
      const field = document.getElementById(id);
      if (field.type === 'checkbox') {
        field.checked = value;
      } else {
        field.value = String(value);
      }
    };
    for (const input of document.querySelectorAll('#kinds input')) {
      input.value = String(o.kinds[input.dataset.kind] ?? 0);
    }
    for (const [id, value] of Object.entries({ level: o.level, seed: o.seed, code: o.code, answers: o.answers,
      steps: o.steps, 'per-page': o.perPage || '', paper: o.paper, versions: o.versions, title: o.title, score: o.score,
      'answer-boxes': o.answerBoxes, key: o.key })) {
      set(id, value);
    }
    document.getElementById('options').dispatchEvent(new Event('input'));
  }, { kinds, level, seed, code, answers, steps, perPage, paper, versions, title, score, answerBoxes, key });
  await settled(page);
}
