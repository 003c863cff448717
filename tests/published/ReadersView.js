// The published pages as readers see them, in Debian's Chromium, one browser for all of them.
// Each page is opened as a 390-pixel phone: the page does not scroll sideways, every picture has
// loaded, and the text reads at 14 CSS pixels at least. The pages marked "compare" are drawn whole at
// 1280 pixels wide and compared with the viewer's picture of the same code (SITE.viewer.png): at most
// 0.5 % of the pixels may differ; a pixel whose colour the other picture has right beside it is
// anti-aliasing, not a difference. The browser uses the viewer's default fonts.
// Usage: node ReadersView.js CHROMIUM PAGES_FILE (lines "SITE PAGE CODE compare|phone")
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [chromium, pagesFile] = process.argv.slice(2);
const pages = fs
  .readFileSync(pagesFile, 'utf8')
  .split('\n')
  .filter((line) => line.trim() !== '')
  .map((line) => {
    const [site, page, code, mode] = line.split(' ');
    return { site, page, code, mode };
  });

const kPhone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const kMaximumDifferent = 0.005;

// What a phone shows of the page.
function phoneView() {
  const text = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
    acceptNode: (node) => (node.textContent.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP),
  });
  const first = text.nextNode();
  let firstTextHeight = null;
  if (first) {
    const range = document.createRange();
    range.selectNodeContents(first);
    firstTextHeight = range.getBoundingClientRect().height;
  }
  return {
    scrollWidth: document.documentElement.scrollWidth,
    windowWidth: window.innerWidth,
    bodyFontSize: parseFloat(getComputedStyle(document.body).fontSize),
    firstTextHeight,
    pictures: document.images.length,
    notLoaded: [...document.images]
      .filter((image) => !(image.complete && image.naturalWidth > 0))
      .map((image) => image.getAttribute('src')),
  };
}

// The share of the viewer's pixels that differ in the browser's picture, both read in the browser; a
// pixel that the browser's picture lacks differs. The browser's picture is as high as its window at
// least, where the viewer's ends with the page.
async function differentShare(tab, first, second) {
  return tab.evaluate(
    async (a, b) => {
      // a: the browser's, b: the viewer's
      const load = (data) =>
        new Promise((resolve, reject) => {
          const image = new Image();
          image.onload = () => resolve(image);
          image.onerror = reject;
          image.src = 'data:image/png;base64,' + data;
        });
      const [one, two] = await Promise.all([load(a), load(b)]);
      const width = two.width;
      const height = two.height;
      const pixels = (image) => {
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, width, height).data;
      };
      const p = pixels(one);
      const q = pixels(two);
      // A colour that differs by a few levels is the pictures' decoding or rounding, and one whose colour the
      // other picture has right beside it is a glyph's or an edge's anti-aliasing: neither is a difference.
      const close = (from, i, to, j) =>
        Math.abs(from[i] - to[j]) <= 24 && Math.abs(from[i + 1] - to[j + 1]) <= 24 && Math.abs(from[i + 2] - to[j + 2]) <= 24;
      const besideIn = (from, to, x, y) => {
        const i = 4 * (y * width + x);
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const nx = x + dx;
            const ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && close(from, i, to, 4 * (ny * width + nx))) return true;
          }
        return false;
      };
      let different = 0;
      for (let y = 0; y < height; y++)
        for (let x = 0; x < width; x++) {
          const i = 4 * (y * width + x);
          const most = Math.max(
            Math.abs(p[i] - q[i]),
            Math.abs(p[i + 1] - q[i + 1]),
            Math.abs(p[i + 2] - q[i + 2]),
            Math.abs(p[i + 3] - q[i + 3]),
          );
          if (most > 8 && !(besideIn(p, q, x, y) && besideIn(q, p, x, y))) different++;
        }
      return { different: different / (width * height), sizes: [one.width, one.height, two.width, two.height] };
    },
    first.toString('base64'),
    second.toString('base64'),
  );
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--allow-file-access-from-files', '--disable-gpu', '--hide-scrollbars'],
    // A busy machine (the test runs beside the others) draws a tall page slowly; ctest's own limit
    // still ends a browser that hangs.
    protocolTimeout: 600000,
  });
  const failures = [];
  let compared = 0;
  try {
    const tab = await browser.newPage();
    tab.setDefaultTimeout(600000);
    // The reader's default fonts are the viewer's (fontconfig's): the page names none of its own.
    const session = await tab.createCDPSession();
    await session.send('Page.setFontFamilies', {
      fontFamilies: { standard: 'DejaVu Serif', serif: 'DejaVu Serif', sansSerif: 'DejaVu Sans', fixed: 'DejaVu Sans Mono' },
    });
    const resize = (viewport) => tab.setViewport(viewport);
    const scratch = await browser.newPage();
    scratch.setDefaultTimeout(600000);
    for (const page of pages) {
      const name = path.basename(page.site);
      const url = 'file://' + path.join(page.site, page.page);
      await resize(kPhone);
      await tab.goto(url, { waitUntil: 'load' });
      const phone = await tab.evaluate(phoneView);
      if (phone.scrollWidth > phone.windowWidth)
        failures.push(`${name}: ${phone.scrollWidth} pixels wide on a phone ${phone.windowWidth} wide`);
      if (phone.pictures === 0) failures.push(`${name}: no pictures`);
      if (phone.notLoaded.length > 0) failures.push(`${name}: pictures not loaded: ${phone.notLoaded.join(', ')}`);
      if (phone.bodyFontSize < 14) failures.push(`${name}: the body's text is ${phone.bodyFontSize} pixels`);
      if (phone.firstTextHeight === null || phone.firstTextHeight < 14)
        failures.push(`${name}: the first text is ${phone.firstTextHeight} pixels high`);
      if (page.mode !== 'compare') continue;
      const viewer = fs.readFileSync(page.site + '.viewer.png');
      // A window as wide as the viewer's page at least: a page wider than 1280 pixels is shown whole,
      // where a narrower window would zoom its spread out.
      const desktop = { ...kDesktop, width: Math.max(kDesktop.width, viewer.readUInt32BE(16)) };
      await resize(desktop);
      await tab.goto(url, { waitUntil: 'load' });
      // The whole page in a window as high as the page: a screenshot of the full page would lay the page
      // out anew without the fonts.
      const height = await tab.evaluate(() => document.documentElement.scrollHeight);
      await resize({ ...desktop, height: Math.max(desktop.height, height) });
      const shown = await tab.screenshot({ type: 'png' });
      const { different, sizes } = await differentShare(scratch, Buffer.from(shown), viewer);
      compared++;
      const percent = (100 * different).toFixed(3);
      console.log(`${name}: ${percent} % of the pixels differ at 1280 pixels (browser ${sizes[0]}x${sizes[1]}, viewer ${sizes[2]}x${sizes[3]})`);
      if (different > kMaximumDifferent) {
        fs.copyFileSync(page.site + '.viewer.png', `/tmp/published-${name}.viewer.png`);
        fs.writeFileSync(`/tmp/published-${name}.browser.png`, shown);
        failures.push(`${name}: ${percent} % of the pixels differ from the viewer's picture (kept in /tmp/published-${name}.*.png)`);
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`${pages.length} pages on a phone, ${compared} compared with the viewer at 1280 pixels`);
  if (failures.length > 0) {
    for (const failure of failures) console.error('FAIL: ' + failure);
    process.exit(1);
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
