// The built engine (the site's WebAssembly and its glue) in node, through
// the pages' own wrapper, engine-calls.js: what the form may send that no
// sheet can have is refused in words, numbers go in as typed and are never
// wrapped or truncated, a title is counted in characters and an unpaired
// surrogate refused, refusals reach JavaScript as Errors with the engine's
// reason, and refusing costs no memory, the answers' text included.
import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { site } from './harness.mjs';

// One of the engine's modules, as the pages call it. The glue fetches the
// .wasm in node too, by a path fetch cannot read: it is handed the bytes
// instead.
async function loadEngine(name) {
  const { loadEngine: load, pageEngine } = await import(pathToFileURL(join(site, 'engine-calls.js')).href);
  const module = await load(name, { wasmBinary: readFileSync(join(site, `${name}.wasm`)) });
  return { module, engine: pageEngine(module) };
}

const form = { kinds: 'add:2', level: '2', seed: '7', code: '', answers: true, steps: false, perPage: '', paper: 'a4',
  versions: '1', title: '', score: true, answerBoxes: false, key: 'pages' };

describe('engine in node', () => {
  let module; // the sheet page's
  let engine;
  let drill; // the drill page's module, and its engine
  before(async () => {
    ({ module, engine } = await loadEngine('quorlin-engine'));
    drill = await loadEngine('quorlin-drill');
  });

  it('refuses kinds lists beyond their limits, and takes those within', () => {
    const cases = [
      // The counts summed in an int wrapped to 2, and the engine hung.
      ['add:2147483647,sub:2147483647,mix:4', '問題の数は1から40までの整数です（add:2147483647）', 'count:add'],
      ['add:-1', '問題の数は1から40までの整数です（add:-1）', 'count:add'],
      ['add:3,sub:-3', '問題の数は1から40までの整数です（sub:-3）', 'count:sub'],
      ['mix:41', '問題の数は1から40までの整数です（mix:41）', 'count:mix'],
      ['add:4294967297', '問題の数は1から40までの整数です（add:4294967297）', 'count:add'],
      ['add:5,sub:5,add:5', '同じ種類が二度あります（add）', 'kinds'],
      ['add:20,sub:20,mix:1', '問題の数は合わせて1から40までです', 'kinds'],
    ];
    for (const [kinds, error, field] of cases) {
      assert.deepEqual(engine.makeSheet({ ...form, kinds }), { error, field }, kinds);
    }
    for (const kinds of ['add:40', 'add:20,sub:20']) {
      assert.equal(engine.makeSheet({ ...form, kinds }).sheets?.length, 1, kinds);
    }
  });

  it('reads numbers as typed, fullwidth too, and refuses any that is not whole and in range', () => {
    // Each would become a number in range if JavaScript converted it first:
    // 2^32 + 1 wraps to 1 in an int, 2.7 truncates to 2, 1e1 is 10.
    const neverTaken = ['4294967297', '2.7', '-1', '1e1', 'NaN', 'Infinity', '0x2', '２．０'];
    const fields = [
      { name: 'level', error: 'レベルは1、2、3のどれかです', refused: ['0', '4'], taken: ['1', '３'] },
      { name: 'perPage', error: '1ページの問題数は2から10までの整数です', refused: ['1', '11'], taken: ['', '１０'] },
      { name: 'versions', error: '枚数は1から50までの整数です', refused: ['0', '51', ''], taken: ['50', '２'] },
    ];
    for (const { name, error, refused, taken } of fields) {
      for (const typed of [...neverTaken, ...refused]) {
        assert.deepEqual(engine.makeSheet({ ...form, [name]: typed }), { error, field: name }, `${name} ${typed}`);
      }
      for (const typed of taken) {
        const made = engine.makeSheet({ ...form, [name]: typed });
        const sheets = name === 'versions' ? Number(typed.normalize('NFKC')) : 1;
        assert.equal(made.sheets?.length, sheets, `${name} ${typed}: ${made.error}`);
      }
    }
  });

  it('reads the form\'s fields as one object, refusing one it cannot read', () => {
    const unreadable = [['add:2'], null, { ...form, versions: 3 }, { ...form, answers: 'yes' }, { ...form, kinds: 2 }];
    for (const fields of unreadable) {
      assert.deepEqual(engine.makeSheet(fields), { error: 'プリントの設定が読めません' }, JSON.stringify(fields));
    }
    // A field left out keeps its default.
    assert.equal(engine.makeSheet({ kinds: 'add:2', seed: '7' }).sheets?.length, 1);
  });

  it('counts a title in characters, not UTF-16 units, and refuses one with an unpaired surrogate', () => {
    const error = { error: 'タイトルは60文字までの一行です', field: 'title' };
    const emoji = '🧮'; // two UTF-16 units, one character
    for (const title of [emoji.repeat(60), `期末${emoji}テスト`]) {
      assert.equal(engine.makeSheet({ ...form, title }).sheets?.length, 1, title);
    }
    for (const title of [emoji.repeat(61), 'テスト\ud800', '\udc00テスト', `${emoji[1]}${emoji[0]}`]) {
      assert.deepEqual(engine.makeSheet({ ...form, title }), error, JSON.stringify(title));
    }
  });

  it('throws the drill session\'s refusals as Errors with the engine\'s reason', () => {
    const session = drill.engine.drillSession();
    assert.throws(() => session.seed('x'), { name: 'Error', message: 'シードは0以上の整数です（x）' });
    assert.throws(() => session.seed('18446744073709551616'),
      { name: 'Error', message: 'シードは0以上の整数です（18446744073709551616）' });
    assert.throws(() => session.next('mix'), { name: 'Error', message: '解き方は add（加減法）か sub（代入法）です（mix）' });
    session.seed('7');
    assert.match(session.next('add').equation1, /^ .*＝/);
  });

  it('refuses 200,000 bad calls without either module\'s memory growing', () => {
    const session = drill.engine.drillSession();
    const refusal = (call) => {
      try {
        const made = call();
        return made.error;
      } catch (error) {
        assert.ok(error instanceof Error, `a bare ${typeof error} was thrown: ${error}`);
        return error.message;
      }
    };
    const badCalls = [
      [() => session.seed('-1'), 'シードは0以上の整数です（-1）'],
      [() => session.next('div'), '解き方は add（加減法）か sub（代入法）です（div）'],
      [() => engine.makeSheet({ ...form, versions: '4294967297' }), '枚数は1から50までの整数です'],
      [() => engine.makeSheet({ ...form, kinds: 'add:2147483647,sub:2147483647,mix:4' }),
        '問題の数は1から40までの整数です（add:2147483647）'],
      [() => engine.makeSheet({ ...form, code: '2222-2222-2222-2222-2223' }),
        /^打ち間違いがあります。最後の文字がほかの文字と合いません/],
    ];
    const check = (count) => {
      for (let i = 0; i < count; i += 1) {
        const [call, expected] = badCalls[i % badCalls.length];
        const message = refusal(call);
        if (typeof expected === 'string' ? message !== expected : !expected.test(message)) {
          assert.fail(`call ${i}: ${message}`);
        }
      }
    };
    check(badCalls.length); // whatever the first calls set up once
    const heaps = [module.HEAP8.length, drill.module.HEAP8.length];
    check(200_000);
    assert.deepEqual([module.HEAP8.length, drill.module.HEAP8.length], heaps, 'a heap grew');
  });
});
