// The engine's calls as JavaScript functions, for the pages, their worker
// and node alike: the module's plain C functions take and give UTF-8 JSON
// text, copied in and out of the module's memory here and freed at once.

// One of the engine's modules, from its glue (an ES module): `name` is
// 'quorlin-engine', the worksheet's, or 'quorlin-drill', the drill page's
// alone. `options` go to the module as it starts (node hands it the .wasm's
// bytes).
export async function loadEngine(name, options = {}) {
  const { default: QuorlinEngine } = await import(`./${name}.js`);
  return QuorlinEngine(options);
}

// Calls the module's quorlin_NAME with `args`, each a string (copied into
// the module's memory as UTF-8) or a handle, and reads its JSON answer.
function call(module, name, ...args) {
  const copies = [];
  const values = args.map((arg) => {
    if (typeof arg !== 'string') {
      return arg;
    }
    const size = module.lengthBytesUTF8(arg) + 1;
    const copy = module._malloc(size);
    module.stringToUTF8(arg, copy, size);
    copies.push(copy);
    return copy;
  });
  const answer = module[`_quorlin_${name}`](...values);
  try {
    return JSON.parse(module.UTF8ToString(answer));
  } finally {
    module._quorlin_free(answer);
    copies.forEach((copy) => module._free(copy));
  }
}

// An answer of the engine; a refusal, {"error": …}, becomes an Error with
// the engine's reason as its message.
function accepted(result) {
  if (result.error !== undefined) {
    throw new Error(result.error);
  }
  return result;
}

// The form's fields, with the title as JSON can carry it: one with an unpaired surrogate (which \p{Cs}
// matches only unpaired in a /u pattern) goes as null, for the engine to
// refuse beside its field rather than read garbled.
const carried = (fields) => (typeof fields?.title === 'string' && /\p{Cs}/u.test(fields.title)
  ? { ...fields, title: null } : fields);

// The engine as the pages use it: answers parsed, and the drill session's
// refusals thrown as Errors. The sheet's refusals stay results
// ({error, field}), which the form shows beside the field at fault. The
// form's fields go over as one object, numbers as the text typed: the engine
// reads them and refuses any that is not whole or out of range rather than
// rounding it.
export function pageEngine(module) {
  return {
    formChoices: () => call(module, 'form_choices'),
    makeSheet: (fields) => call(module, 'make_sheet', JSON.stringify(carried(fields))),
    drillSession() {
      // The session's source of problems stays in the engine, behind this handle.
      const session = module._quorlin_drill_open();
      return {
        seed: (seed) => {
          accepted(call(module, 'drill_seed', session, seed));
        },
        next: (method) => accepted(call(module, 'drill_next', session, method)),
      };
    },
  };
}
