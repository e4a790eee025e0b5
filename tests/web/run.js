// The web edition's browser tests (scripts/test runs them after scripts/web-build): the game
// played in headless chromium by mouse and by finger, its save kept across a reload, a closed
// tab and a crashed one, an upgrade bought, the save's export and import through the page, a
// second tab kept from playing on the same save, and the page played offline after one visit.
// Screenshots go to build/web-test/.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const b = require('./browser');

const SHOTS = path.join(b.ROOT, 'build/web-test');

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(SHOTS, name) });
}

// Plays a fresh game by mouse, reloads, then buys an upgrade on an imported save.
async function playsAndKeepsItsSave(browser, url) {
  const context = await b.newContext(browser, { locale: 'en-US' });
  let page = await b.open(context, url);
  await b.answerConsent(page);
  await shot(page, 'en-US-start.png');
  const paid = await b.fishUntilPaid(page);
  check(paid > 0, `the money counter shows ${paid} after a catch`);
  // Caught fish count towards the first quest.
  await b.waitFor('quest progress', async () => Number(await b.value(page, 'questProgress')) > 0);
  // The save is paced by the second: give it its second, then read what the game holds.
  await page.waitForTimeout(1500);
  const money = await b.value(page, 'money');
  const quest = await b.value(page, 'questProgress');
  await page.reload();
  await b.waitForGame(page);
  await page.waitForTimeout(1000);
  check(await b.locate(page, 'Accept') === null, 'the consent question is not asked again');
  check(await b.value(page, 'money') === money, `money after the reload: ${await b.value(page, 'money')}, before: ${money}`);
  check(await b.value(page, 'questProgress') === quest, `quest progress after the reload: ${await b.value(page, 'questProgress')}, before: ${quest}`);

  // The export through the page's menu is the save as `ruvi save export` writes it.
  await page.click('#menu-button');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-save')]);
  const exported = fs.readFileSync(await download.path(), 'utf8');
  check(JSON.parse(exported).format === 'ruvi-save', `the download is a save export: ${exported.slice(0, 80)}`);

  // An imported save where the upgrades are open and money is plenty (the export, edited).
  const progressed = b.progressedSave(exported);
  const file = path.join(SHOTS, 'progressed-save.json');
  fs.writeFileSync(file, progressed);
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#import-file', file);
  await reloaded;
  await b.waitForGame(page);
  const rich = Number(await b.value(page, 'money'));
  check(rich >= 1e6, `the imported money is there: ${rich}`);
  await b.tap(page, 'UpgradeButton');
  await b.waitFor('the upgrade screen', async () => (await b.value(page, 'popup')) === 'Upgrades');
  await page.waitForTimeout(800);
  await b.tap(page, 'Buy');
  await b.waitFor('the purchase to be paid', async () => Number(await b.value(page, 'money')) < rich);
  await shot(page, 'en-US-upgrades.png');
  await context.close();
}

// Plays by finger, then the browser is closed in the middle of play, and once more crashes there:
// the next start finds a whole save with at most the last second missing.
async function closedTabKeepsAWholeSave(browser, url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ruvi-web-profile-'));
  try {
    let kept = null;
    for (const ending of ['close', 'crash', 'none']) {
      const context = await b.launchWithProfile(profile, { locale: 'en-US', touch: true });
      const page = await b.open(context, url);
      if (kept === null) {
        await b.answerConsent(page, { touch: true });
      } else {
        const after = await b.exportedSave(page);
        check(!after.error, `after the browser's ${ending} the save exports whole: ${after.error}`);
        check(!after.files.some((f) => /corrupt/.test(f)), `after the ${ending} no file was set aside: ${after.files}`);
        const money = Number(await b.value(page, 'money'));
        check(money >= kept, `after the ${ending} the money is ${money}, a second before it was ${kept}`);
      }
      if (ending === 'none') {
        await context.close();
        break;
      }
      await b.fishUntilPaid(page, { touch: true });
      await page.waitForTimeout(1500);
      kept = Number(await b.value(page, 'money'));
      // Play on, and end in the middle of a swipe (never awaited: once the browser has gone, its
      // remaining moves fail or never return).
      const v = await b.view(page);
      b.swipe(page, { x: v.x + 10, y: v.y + v.h * 0.6 }, { x: v.x + v.w - 10, y: v.y + v.h * 0.62 },
        { touch: true, steps: 40 }).catch(() => {});
      await page.waitForTimeout(300);
      if (ending === 'close') {
        await context.close();
      } else {
        await b.crashBrowser(context, profile);
      }
    }
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Two tabs on one save would write over each other's progress: the second waits, says why, and
// starts on the save the first one left once that one is closed.
async function secondTabWaitsForTheFirst(browser, url) {
  const context = await b.newContext(browser, { locale: 'en-US' });
  const first = await b.open(context, url);
  await b.answerConsent(first);
  await first.waitForTimeout(1500);
  const second = await context.newPage();
  await second.goto(url);
  await b.waitFor('the second tab to say why it waits', async () => /another tab/.test(await second.textContent('#status')));
  await second.waitForTimeout(1000);
  check(await second.evaluate(() => window.ruvi.firstFrameAt) === null, 'the second tab does not start while the first plays');
  await first.close();
  await b.waitForGame(second);
  await second.waitForTimeout(500);
  check(await b.locate(second, 'Accept') === null, 'the second tab plays on the first one\'s save (consent kept)');
  await context.close();
}

// One visit online, then the network is cut: the page starts and plays from its offline copy,
// here in Russian and by finger.
async function playsOffline(browser, url) {
  const context = await b.newContext(browser, { locale: 'ru-RU', touch: true });
  const page = await b.open(context, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await b.waitFor('the offline copy', () => page.evaluate(async () => {
    const names = await caches.keys();
    if (names.length !== 1) return false;
    return (await (await caches.open(names[0])).keys()).length >= 10;
  }));
  await b.answerConsent(page, { touch: true });
  await shot(page, 'ru-RU-start.png');
  // The answer is stored with the next second's save.
  await page.waitForTimeout(1500);
  await context.setOffline(true);
  await page.reload();
  await b.waitForGame(page);
  check(await page.evaluate(() => navigator.onLine) === false, 'the network is cut');
  const paid = await b.fishUntilPaid(page, { touch: true });
  check(paid > 0, `offline, a catch pays: ${paid}`);
  await shot(page, 'ru-RU-offline.png');
  await context.close();
}

const TESTS = [
  ['plays by mouse, keeps money and quest over a reload, exports, imports and buys an upgrade', playsAndKeepsItsSave],
  ['a tab closed or crashed during play leaves its save whole', closedTabKeepsAWholeSave],
  ['a second tab waits until the first one is closed', secondTabWaitsForTheFirst],
  ['plays offline after one visit, in Russian, by finger', playsOffline],
];

(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  const only = process.argv[2];
  const server = await b.serve();
  let failed = 0;
  for (const [name, run] of TESTS) {
    if (only && !name.includes(only)) continue;
    const started = Date.now();
    // A browser of its own for each test: nothing of one test's storage or tabs meets another's.
    const browser = await b.launch();
    try {
      await run(browser, server.url);
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}\n     ${error.stack}`);
    } finally {
      await browser.close();
    }
  }
  server.stop();
  console.log(failed ? `web tests: ${failed} failed` : 'web tests: all passed');
  process.exit(failed ? 1 : 0);
})();
