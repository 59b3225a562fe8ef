// The home-screen icons of the built site: every icon the manifest and the
// pages name is there at the size they state; the maskable one keeps its
// drawing inside the circle every mask keeps, on an opaque full-bleed
// ground; the apple-touch-icon has no transparency for iPadOS to blacken.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { decodePng } from './pixels.mjs';
import { site } from './harness.mjs';

const read = (name) => readFile(join(site, name));

// The icons a page links, as { rel, href, sizes }.
async function linkedIcons(pageName) {
  const html = String(await read(pageName));
  return [...html.matchAll(/<link [^>]*>/g)].map(([tag]) => Object.fromEntries(
    [...tag.matchAll(/(\w+)="([^"]*)"/g)].map(([, name, value]) => [name, value]),
  )).filter((link) => link.rel === 'icon' || link.rel === 'apple-touch-icon');
}

async function manifestIcons() {
  return JSON.parse(await read('manifest.webmanifest')).icons;
}

function pixelAt({ width, pixels }, x, y) {
  return [...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)];
}

describe('home-screen icons', () => {
  it('are there at the sizes the manifest and the pages state', async () => {
    const named = [...await manifestIcons()];
    for (const page of ['index.html', 'sheet.html']) {
      const links = await linkedIcons(page);
      assert.ok(links.some((link) => link.rel === 'apple-touch-icon' && link.href === 'apple-touch-icon.png'), page);
      named.push(...links.map((link) => ({ src: link.href, sizes: link.sizes ?? 'any', type: link.type })));
    }
    assert.ok(named.some((icon) => icon.sizes === '512x512' && icon.purpose === 'maskable'));
    for (const icon of named) {
      const bytes = await read(icon.src);
      if (icon.sizes === 'any') {
        assert.match(String(bytes), /^<svg /, icon.src);
        continue;
      }
      const { width, height } = decodePng(bytes);
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
  });

  it('maskable: the drawing stays inside the safe circle, on an opaque ground', async () => {
    const icons = await manifestIcons();
    const image = decodePng(await read(icons.find((icon) => icon.purpose === 'maskable').src));
    const ground = pixelAt(image, 0, 0);
    assert.equal(ground[3], 255);
    const centre = image.width / 2;
    const safe = 0.4 * image.width;
    let drawn = { left: image.width, right: 0 };
    for (let y = 0; y < image.height; y += 1) {
      for (let x = 0; x < image.width; x += 1) {
        const isGround = pixelAt(image, x, y).every((value, channel) => value === ground[channel]);
        if (Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > safe) {
          assert.ok(isGround, `drawing at ${x},${y}, outside the safe circle`);
        } else if (!isGround) {
          drawn = { left: Math.min(drawn.left, x), right: Math.max(drawn.right, x) };
        }
      }
    }
    // The drawing fills the circle's square, not a corner of it.
    assert.ok(drawn.right - drawn.left > safe, JSON.stringify(drawn));
  });

  it('apple-touch-icon is opaque', async () => {
    const image = decodePng(await read('apple-touch-icon.png'));
    const transparent = image.pixels.findIndex((value, index) => index % 4 === 3 && value !== 255);
    assert.equal(transparent, -1, `a transparent pixel at byte ${transparent}`);
  });
});
