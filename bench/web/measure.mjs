// SPDX-License-Identifier: GPL-3.0-or-later
// The web page measured against its floor page in one headless Chromium run, as ratios:
//   first_visit_bytes   bytes a first visit transfers (compressed as the server sends them), and
//                       those of the next visit (answered from the browser's cache: headers only)
//   menu_over_floor     navigation to the first main-menu frame of a returning player, against the
//                       floor page (SDL, the font, one Chinese line) from navigation to its first frame
//   house_over_floor    a house frame's time against the floor page drawing the house's pictures
//                       (walls, floor tiles, cabinet cells, the computer, both bars and their icons)
// Medians of alternating runs.
//
//   node measure.mjs --page DIR --assets REPO/Assets/Game/Art --node-modules DIR [--runs N]
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tests/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const opt = { page: null, art: null, nodeModules: here, runs: 5 };
for (let i = 2; i < process.argv.length; ++i) {
  const k = process.argv[i];
  if (k === '--page') opt.page = process.argv[++i];
  else if (k === '--assets') opt.art = process.argv[++i];
  else if (k === '--node-modules') opt.nodeModules = process.argv[++i];
  else if (k === '--runs') opt.runs = Number(process.argv[++i]);
}
const require = createRequire(path.resolve(opt.nodeModules, 'x.js'));
const { chromium } = require('playwright-core');
const tests = path.resolve(here, '../../tests/web');
const server = await startServer(opt.page, { mounts: { '/web-tests': tests } });
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

function pngSize(file) {
  const b = fs.readFileSync(file);
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}
// The house screen's pictures, as many as it shows of each.
const housePictures = [['walls.png', 1], ['floor_tile.png', 64], ['cabinet_cell.png', 27], ['computer.png', 1],
  ['bar.png', 2], ['button.png', 6], ['icon_setting.png', 1], ['icon_shop.png', 1], ['icon_inventory.png', 1],
  ['icon_collection.png', 1], ['icon_center.png', 1], ['icon_nextweek.png', 1], ['icon_calendar.png', 1],
  ['icon_coins.png', 1], ['icon_trips.png', 1]];
const pictureList = housePictures.flatMap(([name, n]) => {
  const [w, h] = pngSize(path.join(opt.art, name));
  return Array(n).fill(`/pictures/${name}:${w}:${h}`);
}).join(',');

// Everything the page loaded, as transferred (compressed bodies and headers).
const transferred = (page) => page.evaluate(() => {
  const nav = performance.getEntriesByType('navigation')[0];
  return performance.getEntriesByType('resource').reduce((sum, r) => sum + r.transferSize, nav ? nav.transferSize : 0);
});

async function floorVisit(page, query = '') {
  const file = query ? 'floor-house.html' : 'floor.html';
  const lines = [];
  const listen = (m) => lines.push(m.text());
  page.on('console', listen);
  await page.goto(base + file + query);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  const want = query ? /floor page: \d+ frames, ([\d.]+) ms per frame/ : /floor page: first frame ([\d.]+) ms/;
  for (let i = 0; i < 600 && !lines.some((l) => want.test(l)); ++i) await page.waitForTimeout(100);
  page.off('console', listen);
  const line = lines.find((l) => want.test(l));
  if (!line) throw new Error('the floor page said: ' + lines.join(' | '));
  return Number(want.exec(line)[1]);
}

async function gameVisit(page, script, extra = '') {
  await page.goto(`${base}index.html?script=web-tests/${script}&screenshots=/shots${extra}`);
  await page.waitForFunction(() => window.Module && Module.quillaraExitCode !== undefined, null, { timeout: 240000 });
  const code = await page.evaluate(() => Module.quillaraExitCode);
  if (code !== 0) throw new Error(`${script} ended with ${code}`);
  return page.evaluate(() => Module.quillaraEndedAt);
}

const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'zh-CN' });
const page = await context.newPage();

await gameVisit(page, 'first_visit.qscript');
const firstBytes = await transferred(page);
await gameVisit(page, 'main_menu_shown.qscript');
const againBytes = await transferred(page);
const menu = [], floor = [];
for (let i = 0; i < opt.runs; ++i) {
  floor.push(await floorVisit(page));
  menu.push(await gameVisit(page, 'main_menu_shown.qscript'));
}

// The house frame: timed over the frames after the script's first screenshot, every frame drawn.
const house = [], floorHouse = [];
for (let i = 0; i < opt.runs; ++i) {
  const visit = gameVisit(page, 'house_frames.qscript', '&draw-every-frame');
  await page.waitForFunction(() => {
    try { FS.stat('/shots/house_entered.png'); return true; } catch (e) { return false; }
  }, null, { timeout: 120000, polling: 16 });
  // Read while the script is still in its run of frames: the frame that takes the closing
  // screenshot reads the canvas back and encodes a PNG (tens of milliseconds), which is no part
  // of a house frame and which the floor page does not do.
  await page.evaluate(() => Module._quillara_frame_ms());
  await page.waitForTimeout(3000);
  const [ms, ended] = await page.evaluate(() => {
    const ms = Module._quillara_frame_ms();
    try { FS.stat('/shots/house.png'); return [ms, true]; } catch (e) { return [ms, false]; }
  });
  if (ended) throw new Error('the house frames ended before they were timed');
  house.push(ms);
  await visit;
  floorHouse.push(await floorVisit(page, `?pictures=${encodeURIComponent(pictureList)}&frames=150`));
}

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log(`first_visit_bytes   ${mb(firstBytes)} (goal under 8 MB); next visit ${(againBytes / 1e3).toFixed(1)} kB`);
console.log(`menu_over_floor     ${(median(menu) / median(floor)).toFixed(2)}  (game ${median(menu).toFixed(0)} ms, floor ${median(floor).toFixed(0)} ms from navigation)`);
console.log(`house_over_floor    ${(median(house) / median(floorHouse)).toFixed(2)}  (game ${median(house).toFixed(2)} ms, floor ${median(floorHouse).toFixed(2)} ms a frame)`);
await browser.close();
server.close();
