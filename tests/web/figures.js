// The web edition's figures for the README (not a test: nothing here passes or fails on a time).
// In headless chromium on this machine: navigation to the game's first frame with a warm cache
// (the offline copy installed), the game's work per frame with 60 fish in the water, and what
// the page downloads, compressed.
'use strict';
const fs = require('fs');
const path = require('path');
const b = require('./browser');

const median = (xs) => xs.slice().sort((p, q) => p - q)[Math.floor(xs.length / 2)];

(async () => {
  const server = await b.serve();
  const browser = await b.launch();
  const context = await b.newContext(browser);
  const page = await b.open(context, server.url);
  const cold = await page.evaluate(() => window.ruvi.firstFrameAt);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(2000);
  const warm = [];
  for (let i = 0; i < 7; i++) {
    await page.reload();
    await b.waitForGame(page);
    warm.push(await page.evaluate(() => window.ruvi.firstFrameAt));
  }
  await b.answerConsent(page);
  await page.evaluate(() => window.ruvi.keepFish(60));
  await b.waitFor('60 fish in the water', () => page.evaluate(() => window.ruvi.keepFish(60) >= 60), 60);
  await page.waitForTimeout(1000);
  const frames = await page.evaluate(() => new Promise((resolve) => {
    const before = window.ruvi.frames();
    setTimeout(() => resolve({ times: window.ruvi.frameTimes().slice(-300), count: window.ruvi.frames() - before }), 5000);
  }));
  const fish = await page.evaluate(() => window.ruvi.keepFish(60));
  const web = path.join(b.ROOT, 'build/web');
  const compressed = fs.readdirSync(web).filter((f) => f.endsWith('.gz') || f.endsWith('.png'))
    .reduce((sum, f) => sum + fs.statSync(path.join(web, f)).size, 0);
  const mean = frames.times.reduce((s, t) => s + t, 0) / frames.times.length;
  const p95 = frames.times.slice().sort((p, q) => p - q)[Math.floor(frames.times.length * 0.95)];
  console.log(`first frame, cold (first visit): ${cold.toFixed(0)} ms`);
  console.log(`first frame, warm (offline copy): median ${median(warm).toFixed(0)} ms of ${warm.map((t) => t.toFixed(0)).join(', ')}`);
  console.log(`frame work at ${fish} fish: mean ${mean.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms, ${(frames.count / 5).toFixed(0)} frames per second`);
  console.log(`download, compressed: ${(compressed / 1048576).toFixed(2)} MB`);
  await browser.close();
  server.stop();
})().catch((error) => { console.error(error); process.exit(1); });
