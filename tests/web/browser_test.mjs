// The game as a web page in a real browser: headless Chromium at a phone's size loads the page
// from a local server and plays it like a person, through the mouse and a finger.
//   node tests/web/browser_test.mjs SITE_DIR OUTPUT_DIR CHROMIUM [FLAG...]
// serves SITE_DIR with `python3 -m http.server` on 127.0.0.1 and checks: the page draws frames
// (the counter, the buy button, toys in their colours); a click on the buy button buys a toy (the
// money drops, a toy appears on the board); a finger drags it onto a hanger (it leaves the board
// and swings on the row); a reload keeps the progress saved in IndexedDB (the money, the toy on
// its hanger); with the server gone the page still starts (the service worker's copy); Esc quits
// and a tap starts the game again; no error reaches the console; and a plain `chromium
// --screenshot` shows the game. Writes fresh.png, played.png, reloaded.png, offline.png and
// plain-screenshot.png to OUTPUT_DIR and prints the time to the first frame.
import { spawn, spawnSync } from 'node:child_process';
import net from 'node:net';
import fs from 'node:fs';
import path from 'node:path';

import { Browser } from './cdp.mjs';
import { decodePng } from './png.mjs';

const [siteDir, outputDir, chromium, ...flags] = process.argv.slice(2);
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true };
// Colours as the page draws them (sRGB): the level-1 toy, the buy button's face.
const kToyBlue = [86, 180, 233];
const kBuyGreen = [64, 189, 97];

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- Pictures
// Pixels close to `rgb`, sampled every other pixel, in CSS pixels of the viewport.
function pixelsNear(image, rgb, tolerance) {
  const found = [];
  for (let y = 0; y < image.height; y += 2)
    for (let x = 0; x < image.width; x += 2) {
      const i = (y * image.width + x) * 4;
      const d = Math.hypot(image.rgba[i] - rgb[0], image.rgba[i + 1] - rgb[1], image.rgba[i + 2] - rgb[2]);
      if (d < tolerance) found.push({ x: x / phone.deviceScaleFactor, y: y / phone.deviceScaleFactor });
    }
  return found;
}
const centre = (points) => ({ x: points.reduce((s, p) => s + p.x, 0) / points.length,
                              y: points.reduce((s, p) => s + p.y, 0) / points.length });
// Toys on the board (the lower half of the screen) and on the rows (the upper half).
function toys(image) {
  const blue = pixelsNear(image, kToyBlue, 60);
  return { board: blue.filter((p) => p.y > phone.height / 2),
           rows: blue.filter((p) => p.y <= phone.height / 2) };
}
function brightPixelsInTopBar(image) {
  let bright = 0;
  for (let y = 0; y < image.height * 0.08; ++y)
    for (let x = 0; x < image.width; ++x) {
      const i = (y * image.width + x) * 4;
      bright += image.rgba[i] > 220 && image.rgba[i + 1] > 220 && image.rgba[i + 2] > 220;
    }
  return bright;
}

async function screenshot(page, name) {
  const png = await page.screenshot();
  if (name) fs.writeFileSync(path.join(outputDir, name), png);
  return decodePng(png);
}

// ---- The game's saved record, as IndexedDB holds it after a focus loss made the game save.
const kReadSave = `(async () => {
  // Two animation frames: the game has run a frame since the last gesture.
  await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const before = Module.clackworksSavesSynced;
  window.dispatchEvent(new Event('blur'));
  window.dispatchEvent(new Event('focus'));
  for (let waited = 0; Module.clackworksSavesSynced === before; waited += 20) {
    if (waited > 5000) throw new Error('the save never reached IndexedDB');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const request = (r) => new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  const db = await request(indexedDB.open('/saves'));
  const files = db.transaction('FILE_DATA').objectStore('FILE_DATA');
  const entry = await request(files.get('/saves/clackworks/save.json'));
  db.close();
  return JSON.parse(new TextDecoder().decode(entry.contents))['Player Data'];
})()`;

// Animation frames a second over two seconds (the game draws one frame in each).
const kFrameRate = `new Promise((resolve) => {
  let frames = 0;
  const start = performance.now();
  const count = () => {
    ++frames;
    if (performance.now() - start < 2000) requestAnimationFrame(count);
    else resolve(frames / ((performance.now() - start) / 1000));
  };
  requestAnimationFrame(count);
})`;

// ---- Gestures, in CSS pixels
async function click(page, at) {
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
    await page.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
  await sleep(300);
}
async function touchDrag(page, from, to) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  await sleep(100);
  for (let i = 1; i <= 12; ++i) {
    const t = i / 12;
    const at = { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
    await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await sleep(35);
  }
  await sleep(100);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(500);
}

async function loadAndTime(page, navigate) {
  const started = Date.now();
  const loaded = page.next('Page.domContentEventFired');  // the new document, not the old one
  await navigate();
  await loaded;
  await page.waitFor(`performance.getEntriesByName('clackworks-first-frame').length > 0`, 30, 'the first frame');
  const firstFrame = await page.evaluate(`performance.getEntriesByName('clackworks-first-frame')[0].startTime`);
  return { firstFrame, wall: Date.now() - started };
}

// A static server for the site on a free port of 127.0.0.1, and its address once it answers.
async function serve() {
  const port = await new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', siteDir],
                       { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/index.html`;
  for (let tries = 0; ; ++tries) {
    if (await fetch(url).then((r) => r.ok, () => false)) return { server, url };
    if (tries > 100) throw new Error(`the static server on port ${port} does not answer`);
    await sleep(100);
  }
}

async function main() {
  fs.mkdirSync(outputDir, { recursive: true });
  const { server, url } = await serve();
  const { browser, page } = await Browser.launch(chromium, flags);
  const consoleErrors = [];
  page.on('Runtime.consoleAPICalled', (e) => {
    if (e.type === 'error' || e.type === 'assert')
      consoleErrors.push(e.args.map((a) => a.value ?? a.description).join(' '));
  });
  page.on('Runtime.exceptionThrown',
          (e) => consoleErrors.push(e.exceptionDetails.exception?.description ?? e.exceptionDetails.text));
  page.on('Log.entryAdded', (e) => {
    if (e.entry.level === 'error') consoleErrors.push(`${e.entry.text} (${e.entry.url ?? ''})`);
  });
  try {
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', phone);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });

    const load = await loadAndTime(page, () => page.send('Page.navigate', { url }));
    // Reported, not checked: a busy machine makes any time limit flaky.
    console.log(`first frame ${load.firstFrame.toFixed(0)} ms after navigation start (${load.wall} ms wall time to see it)`);
    const fps = await page.evaluate(kFrameRate);
    console.log(`${fps.toFixed(1)} frames a second at ${phone.width} x ${phone.height} CSS pixels, ratio ${phone.deviceScaleFactor}`);
    await sleep(1000);

    const fresh = await screenshot(page, 'fresh.png');
    await sleep(400);
    const later = await screenshot(page);
    check(!fresh.rgba.equals(later.rgba), 'the page keeps drawing frames (two pictures differ)');
    check(brightPixelsInTopBar(fresh) > 200, 'the money counter is drawn');
    const buy = pixelsNear(fresh, kBuyGreen, 40).filter((p) => p.y > phone.height * 0.75);
    check(buy.length > 200, 'the buy button is drawn');
    check(toys(fresh).rows.length > 20, 'a toy in its level colour swings on the first row');
    check(toys(fresh).board.length === 0, 'the board starts empty');

    const start = await page.evaluate(kReadSave);
    await click(page, centre(buy));
    const bought = await page.evaluate(kReadSave);
    check(bought.money < start.money, `a click on the buy button spends money (${start.money} -> ${bought.money})`);
    await sleep(300);
    const afterBuy = await screenshot(page);
    const onBoard = toys(afterBuy).board;
    check(onBoard.length > 20, 'the bought toy is on the board');

    const rowToysBefore = toys(afterBuy).rows.length;
    if (onBoard.length > 0) {
      const toy = centre(onBoard);
      // The second hanger of the first row.
      await touchDrag(page, toy, { x: phone.width * 0.283, y: phone.height * 0.245 });
      const played = await screenshot(page, 'played.png');
      check(toys(played).board.length === 0, 'a finger drags the toy off the board');
      check(toys(played).rows.length > rowToysBefore + 20, 'the dragged toy hangs on the row');
    }

    await sleep(2000);  // the toys earn
    const saved = await page.evaluate(kReadSave);
    const reload = await loadAndTime(page, () => page.send('Page.reload', { ignoreCache: false }));
    console.log(`reloaded: first frame ${reload.firstFrame.toFixed(0)} ms after navigation start`);
    await sleep(1000);
    const reloaded = await screenshot(page, 'reloaded.png');
    check(toys(reloaded).rows.length > rowToysBefore + 20, 'the dragged toy still hangs on the row after the reload');
    const restored = await page.evaluate(kReadSave);
    check(restored.money >= saved.money && saved.money !== start.money,
          `a reload keeps the saved money (${saved.money} saved, ${restored.money} after the reload)`);

    // Offline: the service worker answers from its cache once the server is gone.
    await page.waitFor(`navigator.serviceWorker.ready.then((r) => !!r.active)`, 30, 'the service worker');
    await page.waitFor(`caches.keys()
        .then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()))))
        .then((lists) => lists.flat().some((r) => r.url.endsWith('clackworks.wasm')))`, 30, 'the cached game');
    server.kill();
    await new Promise((resolve) => server.on('exit', resolve));
    check(!(await fetch(url).then(() => true, () => false)), 'the server is gone');
    const offline = await loadAndTime(page, () => page.send('Page.reload', {}));
    await sleep(1000);
    const offlinePicture = await screenshot(page, 'offline.png');
    check(offline.firstFrame > 0 && pixelsNear(offlinePicture, kBuyGreen, 40).length > 100, 'the game starts offline');

    // Esc quits the game; a page cannot close, so a tap starts it again.
    for (const type of ['rawKeyDown', 'keyUp'])
      await page.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
    const notice = await page.waitFor(`document.getElementById('status').textContent`, 30, 'the notice after Esc');
    check(notice.includes('Tap to play again'), `Esc quits with a notice ("${notice}")`);
    const restart = await loadAndTime(page, () => click(page, { x: phone.width / 2, y: phone.height / 2 }));
    check(restart.firstFrame > 0, 'a tap after quitting starts the game again');
  } finally {
    await browser.close();
    server.kill();
  }

  // The page as a plain command line sees it, served afresh, with an empty profile.
  const plain = path.join(outputDir, 'plain-screenshot.png');
  fs.rmSync(plain, { force: true });
  const again = await serve();
  const profile = fs.mkdtempSync(path.join(outputDir, 'profile-'));
  const plainFlags = [...flags.filter((f) => !f.startsWith('--user-data-dir=')), `--user-data-dir=${profile}`,
                      `--window-size=${phone.width},${phone.height}`, '--virtual-time-budget=3000'];
  spawnSync(chromium, [...plainFlags, `--screenshot=${plain}`, again.url], { stdio: 'ignore', timeout: 120000 });
  again.server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
  const plainPicture = fs.existsSync(plain) ? decodePng(fs.readFileSync(plain)) : null;
  check(plainPicture && pixelsNear(plainPicture, kBuyGreen, 40).length > 100,
        'chromium --screenshot of the page shows the game');
  const listed = consoleErrors.length ? ':\n  ' + consoleErrors.join('\n  ') : '';
  check(consoleErrors.length === 0, `no errors on the console${listed}`);
  if (failures.length) {
    console.log(`browser test: ${failures.length} check(s) failed; pictures in ${outputDir}`);
    process.exit(1);
  }
  console.log(`browser test: passed; pictures in ${outputDir}`);
}

main().catch((error) => {
  console.error(`browser test: ${error.stack ?? error}`);
  process.exit(1);
});
