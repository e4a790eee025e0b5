// What the browser tests share: the page served from build/web/ on 127.0.0.1, Debian's chromium
// (the one on PATH) driven headless by playwright-core, and the moves a player makes on the page
// (clicks and swipes with the mouse, taps and swipes with a finger), aimed at the game's own
// objects by the name a script's `tap NAME` uses.
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '../..');

// The page's server on a free port; resolves to its address.
function serve() {
  const server = spawn(process.execPath, [path.join(ROOT, 'scripts/lib/web-server.js'), path.join(ROOT, 'build/web'), '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (match) resolve({ url: match[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the page's server stopped (${code})`)));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// The machine's network is closed: nothing of the browser's own reaches out.
const LAUNCH = {
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--enable-unsafe-swiftshader'],
};

function launch() {
  return chromium.launch({ executablePath: chromiumPath(), ...LAUNCH });
}

// A portrait phone-sized window; `touch` makes it a touch screen.
function contextOptions({ locale = 'en-US', touch = false, width = 540, height = 960 } = {}) {
  return { locale, viewport: { width, height }, hasTouch: touch, acceptDownloads: true };
}

function newContext(browser, options) {
  return browser.newContext(contextOptions(options));
}

// A browser whose profile (and so the page's storage) stays in `folder` after it ends.
function launchWithProfile(folder, options) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), ...LAUNCH, ...contextOptions(options) });
}

// Kills the browser of a profile at once, as a crash would: no page hears of its end. Its
// process is the one the profile's lock names ("host-PID").
async function crashBrowser(context, folder) {
  const holder = fs.readlinkSync(path.join(folder, 'SingletonLock'));
  const closed = new Promise((resolve) => context.once('close', resolve));
  process.kill(Number(holder.slice(holder.lastIndexOf('-') + 1)), 'SIGKILL');
  await closed;
}

async function open(context, url) {
  const page = context.pages().find((p) => p.url() === 'about:blank') || await context.newPage();
  page.on('pageerror', (error) => console.log(`    page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || /could not|corrupt|error/i.test(message.text())) console.log(`    page: ${message.text()}`);
  });
  await page.goto(url);
  await waitForGame(page);
  return page;
}

async function waitForGame(page) {
  await page.waitForFunction(() => window.ruvi && window.ruvi.firstFrameAt !== null, null, { timeout: 90000 });
}

const value = (page, name) => page.evaluate((n) => window.ruvi.value(n), name);
const locate = (page, name) => page.evaluate((n) => window.ruvi.locate(n), name);

async function waitFor(what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Presses the object's centre as a player would, once it is on screen.
async function tap(page, name, { touch = false } = {}) {
  const at = await waitFor(`'${name}' on screen`, () => locate(page, name));
  if (touch) {
    await page.touchscreen.tap(at.x, at.y);
  } else {
    await page.mouse.click(at.x, at.y);
  }
}

// A drag from one point to another in the page's CSS pixels, by the mouse or by one finger.
async function swipe(page, from, to, { touch = false, steps = 12 } = {}) {
  if (!touch) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps });
    await page.mouse.up();
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from.x, from.y) });
  for (let i = 1; i <= steps; i++) {
    const x = from.x + (to.x - from.x) * i / steps;
    const y = from.y + (to.y - from.y) * i / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x, y) });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// The game's portrait view inside the letterboxed canvas, in CSS pixels.
async function view(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const scale = Math.min(box.width / 1080, box.height / 1920);
    const w = 1080 * scale, h = 1920 * scale;
    return { x: box.left + (box.width - w) / 2, y: box.top + (box.height - h) / 2, w, h };
  });
}

// The guide's speech bubble of the first start takes every touch until it has been read: a tap
// shows a text whole, the next goes on.
const GUIDE = 'Tutotial 1/BubbleEdge';

// Swipes across the water, band after band, until the money counter changes; returns the new
// amount. The guide is heard out on the way, as a player would.
async function fishUntilPaid(page, { touch = false, seconds = 90 } = {}) {
  const before = Number(await value(page, 'money'));
  const v = await view(page);
  const rows = [0.5, 0.58, 0.66, 0.74, 0.54, 0.62, 0.7];
  let i = 0;
  return waitFor('a caught fish to pay', async () => {
    if (await locate(page, GUIDE)) {
      await tap(page, GUIDE, { touch });
      await page.waitForTimeout(300);
      return null;
    }
    const y = v.y + v.h * rows[i++ % rows.length];
    const leftToRight = i % 2 === 0;
    const a = { x: v.x + v.w * 0.05, y }, b = { x: v.x + v.w * 0.95, y: y + v.h * 0.02 };
    await swipe(page, leftToRight ? a : b, leftToRight ? b : a, { touch });
    const now = Number(await value(page, 'money'));
    return now !== before ? now : null;
  }, seconds);
}

// The consent question of the first start, answered yes.
async function answerConsent(page, options) {
  await waitFor('the consent question', () => locate(page, 'Accept'));
  // The sheet takes taps once it has opened.
  await page.waitForTimeout(800);
  await tap(page, 'Accept', options);
  await waitFor('the consent question to close', async () => (await locate(page, 'Accept')) === null);
}

// What the page's storage holds of the save, read back through the game's own export.
async function exportedSave(page) {
  return page.evaluate(() => {
    const file = '/tmp/test-export.json';
    const why = Module.ccall('ruvi_web_export', 'string', ['string'], [file]);
    if (why) return { error: why };
    const text = new TextDecoder().decode(Module.FS.readFile(file));
    return { save: JSON.parse(text), files: Module.FS.readdir('/save') };
  });
}

// The text of an export of the page's save moved on to where the upgrade screen is open (two
// quests claimed) with plenty of money: the money is kept as the two 32-bit halves of a double.
// The save's floats keep their decimal point, which JavaScript's numbers forget.
function progressedSave(text, money = 1e7) {
  const floats = new Set();
  for (const m of text.matchAll(/"(\w+)":\s*-?\d+(?:\.\d+)?[eE.][-+\d]/g)) floats.add(m[1]);
  const save = JSON.parse(text);
  const quests = save.files['quests.json'] || {};
  save.files['quests.json'] = Object.assign(quests, {
    questsSolved: Math.max(2, quests.questsSolved || 0),
    questsClaimed: Math.max(2, quests.questsClaimed || 0),
    questProgress: 0,
  });
  const bits = new DataView(new ArrayBuffer(8));
  bits.setFloat64(0, money, true);
  save.files['prefs.json'] = Object.assign(save.files['prefs.json'] || {},
    { mainResource1: bits.getInt32(0, true), mainResource2: bits.getInt32(4, true) });
  return JSON.stringify(save, null, 2).replace(/"(\w+)": (-?\d+)(?=[,\n\]}])/g,
    (all, key, number) => (floats.has(key) ? `"${key}": ${number}.0` : all));
}

module.exports = {
  progressedSave, launchWithProfile, crashBrowser,
  ROOT, serve, launch, newContext, open, waitForGame, value, locate, waitFor, tap, swipe, view, fishUntilPaid,
  answerConsent, exportedSave,
};
