// SPDX-License-Identifier: GPL-3.0-or-later
// The web page measured against its floor page in one headless Chromium run, as ratios:
//   first_visit_bytes   bytes a first visit transfers (compressed as the server sends them), and
//                       those of the next visit (answered from the browser's cache: headers only)
//   menu_over_floor     navigation to the first main-menu frame of a returning player, against the
//                       floor page (SDL, the font, one Chinese line) from navigation to its first frame;
//                       below it where the time of both goes (the pages' start-up marks, medians)
//   house_over_floor    a house frame's time against the floor page replaying that frame's draw
//                       log (every copy, fill and clip of the frame, with its pictures as the game
//                       made them: bare SDL doing the same drawing). The log is taken from a run of
//                       its own (--draw-log), the game's frame and the floor's last one are kept as
//                       house.png and floor.png in the artifacts folder to be compared.
// Medians of alternating runs.
//
//   node measure.mjs --page DIR --assets REPO/Assets/Game/Art --node-modules DIR [--runs N]
//                    [--artifacts DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tests/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const opt = { page: null, art: null, nodeModules: here, runs: 5, artifacts: null };
for (let i = 2; i < process.argv.length; ++i) {
  const k = process.argv[i];
  if (k === '--page') opt.page = process.argv[++i];
  else if (k === '--assets') opt.art = process.argv[++i];
  else if (k === '--node-modules') opt.nodeModules = process.argv[++i];
  else if (k === '--runs') opt.runs = Number(process.argv[++i]);
  else if (k === '--artifacts') opt.artifacts = process.argv[++i];
}
opt.artifacts = opt.artifacts || path.resolve(opt.page, '..', '..', 'measure');
fs.mkdirSync(opt.artifacts, { recursive: true });
// The house frame's draw log, served to the floor page from here.
const drawLogDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillara-draw-log-'));
const require = createRequire(path.resolve(opt.nodeModules, 'x.js'));
const { chromium } = require('playwright-core');
const tests = path.resolve(here, '../../tests/web');
const server = await startServer(opt.page, { mounts: { '/web-tests': tests, '/draw-log': drawLogDir } });
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Everything the page loaded, as transferred (compressed bodies and headers).
const transferred = (page) => page.evaluate(() => {
  const nav = performance.getEntriesByType('navigation')[0];
  return performance.getEntriesByType('resource').reduce((sum, r) => sum + r.transferSize, nav ? nav.transferSize : 0);
});

// The start-up of the page just shown: its performance marks (shell.html, the program's own) and
// when its files had come, in milliseconds from the navigation.
const startupMoments = (page) => page.evaluate(() => {
  const at = {};
  for (const m of performance.getEntriesByType('mark'))
    if (m.name.startsWith('quillara: ')) at[m.name.slice(10).replace(/ \(.*\)$/, '')] = m.startTime;
  for (const r of performance.getEntriesByType('resource')) {
    const file = new URL(r.name).pathname.split('/').pop();
    if (/\.(js|wasm|data)$/.test(file)) at[file + ' fetched'] = r.responseEnd;
  }
  return at;
});
const startups = { game: [], floor: [] };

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
  const ms = Number(want.exec(line)[1]);
  if (!query) startups.floor.push({ ...(await startupMoments(page)), 'first frame': ms });
  return ms;
}

async function gameVisit(page, script, extra = '') {
  await page.goto(`${base}index.html?script=web-tests/${script}&screenshots=/shots${extra}`);
  await page.waitForFunction(() => window.Module && Module.quillaraExitCode !== undefined, null, { timeout: 240000 });
  const code = await page.evaluate(() => Module.quillaraExitCode);
  if (code !== 0) throw new Error(`${script} ended with ${code}`);
  return page.evaluate(() => Module.quillaraEndedAt);
}

// A returning player's visit up to the first frame that shows the main menu (the program marks
// it; the script that checks the menu ends in that frame or the next).
async function menuVisit(page) {
  const ended = await gameVisit(page, 'main_menu_shown.qscript');
  const at = { ...(await startupMoments(page)), 'script ended': ended };
  startups.game.push(at);
  return at['first main-menu frame'] ?? ended;
}

// The moments of every run, as medians in the order they come.
function breakdown(runs) {
  const names = [...new Set(runs.flatMap((r) => Object.keys(r)))];
  return names.map((name) => [name, median(runs.filter((r) => name in r).map((r) => r[name]))])
    .sort((a, b) => a[1] - b[1]).map(([name, ms]) => `    ${ms.toFixed(1).padStart(7)} ms  ${name}`).join('\n');
}
const msRange = (xs) => `${Math.min(...xs).toFixed(0)}-${Math.max(...xs).toFixed(0)} ms`;

const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'zh-CN' });
const page = await context.newPage();

await gameVisit(page, 'first_visit.qscript');
const firstBytes = await transferred(page);
await gameVisit(page, 'main_menu_shown.qscript');
const againBytes = await transferred(page);
const menu = [], floor = [];
// The floor page comes from the browser's cache too, as the game's files do by now.
await floorVisit(page);
startups.floor.length = 0;
for (let i = 0; i < opt.runs; ++i) {
  floor.push(await floorVisit(page));
  menu.push(await menuVisit(page));
}

// A file of the page's own file system, as bytes.
async function pageFile(page, file) {
  const data = await page.evaluate((file) => {
    const bytes = FS.readFile(file);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, file);
  return Buffer.from(data, 'base64');
}

// The house frame's draw log: a run of its own, its screenshot's frame logged.
async function takeDrawLog(page) {
  await gameVisit(page, 'house_frames.qscript', '&draw-log=/draw-log/house.txt');
  const names = await page.evaluate(() => FS.readdir('/draw-log').filter((f) => f.startsWith('house.txt')));
  for (const name of names) fs.writeFileSync(path.join(drawLogDir, name), await pageFile(page, '/draw-log/' + name));
  fs.writeFileSync(path.join(opt.artifacts, 'house.png'), await pageFile(page, '/shots/house.png'));
  fs.copyFileSync(path.join(drawLogDir, 'house.txt'), path.join(opt.artifacts, 'house-draw-log.txt'));
  const log = fs.readFileSync(path.join(drawLogDir, 'house.txt'), 'utf8');
  return { copies: (log.match(/^copy /gm) || []).length, pictures: (log.match(/^picture /gm) || []).length };
}
const drawLog = await takeDrawLog(page);
const floorQuery = '?draw-log=/draw-log/house.txt&frames=150';
async function floorHouseVisit(page, keepPicture) {
  const ms = await floorVisit(page, floorQuery);
  if (keepPicture) fs.writeFileSync(path.join(opt.artifacts, 'floor.png'), await pageFile(page, '/floor.png'));
  return ms;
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
  floorHouse.push(await floorHouseVisit(page, i === 0));
}

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log(`first_visit_bytes   ${mb(firstBytes)} (goal under 8 MB); next visit ${(againBytes / 1e3).toFixed(1)} kB`);
console.log(`menu_over_floor     ${(median(menu) / median(floor)).toFixed(2)}  (game ${median(menu).toFixed(0)} ms, floor ${median(floor).toFixed(0)} ms from navigation)`);
console.log(`  runs: game ${msRange(menu)}, floor ${msRange(floor)}; ratios of each pair ` +
  menu.map((m, i) => (m / floor[i]).toFixed(2)).join(' '));
console.log('  game, from navigation:\n' + breakdown(startups.game));
console.log('  floor page, from navigation:\n' + breakdown(startups.floor));
console.log(`house_over_floor    ${(median(house) / median(floorHouse)).toFixed(2)}  (game ${median(house).toFixed(2)} ms, floor ${median(floorHouse).toFixed(2)} ms a frame; ${drawLog.copies} copies of ${drawLog.pictures} pictures)`);
const spread = (xs) => xs.map((x) => x.toFixed(2)).join(' ');
console.log(`house runs          game ${spread(house)} ms; floor ${spread(floorHouse)} ms; pictures in ${opt.artifacts}`);
await browser.close();
server.close();
fs.rmSync(drawLogDir, { recursive: true, force: true });
