// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the web build in headless Chromium: the page served from a loopback server, the game's own
// automation scripts passed in the page's address (?script=...), their outcome read back from the
// page (the exit code and the console). Screenshots the scripts take are copied out of the page's
// files, and one of the page as the browser shows it is taken after each journey, into OUT/<case>/.
//
//   node browser-tests.mjs --page DIR --e2e DIR --out DIR [--node-modules DIR] [--only NAME[,NAME...]]
//
// Each journey starts in a fresh browser profile, so with an empty IndexedDB: a first visit.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const opt = { page: null, e2e: null, out: null, nodeModules: null, only: null, measure: false };
for (let i = 2; i < process.argv.length; ++i) {
  const k = process.argv[i];
  if (k === '--page') opt.page = process.argv[++i];
  else if (k === '--e2e') opt.e2e = process.argv[++i];
  else if (k === '--out') opt.out = process.argv[++i];
  else if (k === '--node-modules') opt.nodeModules = process.argv[++i];
  else if (k === '--only') opt.only = process.argv[++i];
}
const require = createRequire(path.resolve(opt.nodeModules || here, 'x.js'));
const { chromium } = require('playwright-core');

// Bundles the journeys have the host serve wrongly or slowly: file name pattern → how.
//   crc: one byte changed; short: half of it, the answer then ended as if whole; cut: half of
//   it, then the connection dropped; missing: 404; slow: the whole of it, a tenth every 300 ms.
const served = new Map();
function serveBundle(req, res, file, size) {
  const name = path.basename(file);
  const how = [...served].find(([pattern]) => pattern.test(name));
  if (!how) return false;
  const body = fs.readFileSync(file);
  if (how[1] === 'crc') {
    body[body.length >> 1] ^= 0x01;
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': size }).end(body);
  } else if (how[1] === 'short') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream' });
    res.end(body.subarray(0, body.length >> 1));
  } else if (how[1] === 'cut') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': size });
    res.write(body.subarray(0, body.length >> 1), () => res.socket.destroy());
  } else if (how[1] === 'missing') {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
  } else if (how[1] === 'slow') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': size });
    const step = Math.ceil(body.length / 10);
    let at = 0;
    const next = () => {
      res.write(body.subarray(at, at + step));
      at += step;
      if (at >= body.length) res.end();
      else setTimeout(next, 300);
    };
    next();
  } else {
    return false;
  }
  return true;
}

// Scripts the journeys write for themselves.
const ownScripts = path.join(opt.out, 'journey-scripts');
fs.mkdirSync(ownScripts, { recursive: true });

const server = await startServer(opt.page, {
  mounts: { '/e2e': opt.e2e, '/web-tests': here, '/journey-scripts': ownScripts },
  hook: serveBundle,
});
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });

const failures = [];
async function journey(name, body) {
  if (opt.only && !opt.only.split(',').includes(name)) return;
  const dir = path.join(opt.out, name);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const started = Date.now();
  try {
    await body(dir);
    console.log(`ok ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures.push(name);
    console.log(`FAIL ${name}: ${e.message}`);
  }
}

async function openPage(context, dir, label) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  page.quillaraLines = lines;
  page.quillaraSave = () => fs.writeFileSync(path.join(dir, label + '.log'), lines.join('\n') + '\n');
  return page;
}

// Runs one script in the page and waits for the game to end; the script's failure line is in the
// console (the automation driver writes it to stderr).
async function play(page, dir, script, extra = '') {
  await begin(page, script, extra);
  await finish(page, dir, script);
}
async function begin(page, script, extra = '') {
  await page.goto(`${base}index.html?script=${script}&screenshots=/shots${extra}`);
}
async function finish(page, dir, script) {
  await page.waitForFunction(() => window.Module && Module.quillaraExitCode !== undefined, null, { timeout: 240000 })
    .catch(() => { throw new Error(`${script} did not end; console:\n${page.quillaraLines.slice(-15).join('\n')}`); });
  const code = await page.evaluate(() => Module.quillaraExitCode);
  await keepScreenshots(page, dir);
  if (code !== 0) throw new Error(`${script} ended with ${code}; console:\n${page.quillaraLines.slice(-15).join('\n')}`);
}

async function keepScreenshots(page, dir) {
  const shots = await page.evaluate(() => {
    const out = {};
    try {
      for (const n of FS.readdir('/shots')) {
        if (!n.endsWith('.png')) continue;
        const bytes = FS.readFile('/shots/' + n);
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[n] = btoa(s);
      }
    } catch (e) { /* no screenshots */ }
    return out;
  });
  for (const [n, b64] of Object.entries(shots)) fs.writeFileSync(path.join(dir, n), Buffer.from(b64, 'base64'));
  await page.screenshot({ path: path.join(dir, 'page.png') });
}

// Waits until the running script has taken the named screenshot (its way of saying where it is).
async function reached(page, shot) {
  await page.waitForFunction((n) => { try { FS.stat('/shots/' + n + '.png'); return true; } catch (e) { return false; } },
    shot, { timeout: 120000, polling: 50 });
}
const desktop = { viewport: { width: 1280, height: 720 }, locale: 'zh-CN' };

await journey('floor_page', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'floor');
  await page.goto(base + 'floor.html');
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  page.quillaraSave();
  const text = page.quillaraLines.join('\n');
  if (!/floor page: renderer opengles2/.test(text)) throw new Error('no WebGL renderer:\n' + text);
  if (!/floor page: first frame/.test(text)) throw new Error('no frame drawn:\n' + text);
  await page.screenshot({ path: path.join(dir, 'page.png') });
  await context.close();
});

// The desktop's own end-to-end scripts, with the seed their desktop runs have: the first launch,
// a placement, a purchase, a week passing, a whole collection trip on the sweep board, and every
// screen of the game opened with its texts checked to fit.
for (const script of ['first_launch', 'colonies_place', 'market_buy', 'week_passes', 'collection_trip', 'every_screen']) {
  await journey(script, async (dir) => {
    const context = await browser.newContext(desktop);
    const page = await openPage(context, dir, script);
    try { await play(page, dir, `e2e/${script}.qscript`, '&seed=1'); } finally { page.quillaraSave(); await context.close(); }
  });
}

// The web play mode: the page carries no bundle. The package's version, manifest and every bundle
// come from the page's own host, checked as the desktop's host mode checks them, while the loading
// bar shows how far; a second visit takes the bundles from the browser's storage.
const webPackage = path.join(opt.page, 'CDN/WebGL/v1.0');
const manifestFile = fs.readdirSync(webPackage).find((n) => n.endsWith('.manifest'));
const webBundles = JSON.parse(fs.readFileSync(path.join(webPackage, manifestFile), 'utf8')).Bundles.map((b) => b.FileName);

function watchHost(page) {
  const asked = [];
  page.on('response', (r) => {
    const where = new URL(r.url()).pathname;
    if (where.includes('/CDN/WebGL/') || /\.(data|js)$/.test(where)) asked.push(r.status() + ' ' + where);
  });
  return asked;
}

await journey('web_mode', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'web_mode');
  let asked = watchHost(page);
  served.set(/^assets_game_sound_/, 'slow');
  try {
    await play(page, dir, 'web-tests/web_download.qscript', '&play-mode=web');
    if (!asked.some((a) => /^200 .*DefaultPackage\.version$/.test(a))) throw new Error('no version asked: ' + asked.join(', '));
    if (!asked.some((a) => /^200 .*\.manifest$/.test(a))) throw new Error('no manifest fetched: ' + asked.join(', '));
    for (const b of webBundles)
      if (!asked.includes('200 /CDN/WebGL/v1.0/' + b)) throw new Error(b + ' not downloaded: ' + asked.join(', '));
    if (asked.some((a) => /package\.(data|js)$/.test(a))) throw new Error('the built-in package was loaded: ' + asked.join(', '));
    if (!page.quillaraLines.some((l) => l.includes('资源包初始化成功'))) throw new Error('the package did not initialise');
    await page.waitForFunction(() => Module.quillaraPersisting() === 0, null, { timeout: 30000 });

    // The next visit: the version is asked again, nothing else of the package is fetched.
    fs.renameSync(path.join(dir, 'page.png'), path.join(dir, 'page_first_visit.png'));
    served.clear();
    asked.length = 0;
    await play(page, dir, 'web-tests/main_menu_shown.qscript', '&play-mode=web');
    const fetched = asked.filter((a) => a.includes('/CDN/WebGL/') && !/DefaultPackage\.version$/.test(a));
    if (fetched.length) throw new Error('the second visit fetched again: ' + fetched.join(', '));
    if (!asked.some((a) => /^200 .*DefaultPackage\.version$/.test(a))) throw new Error('no version asked: ' + asked.join(', '));
  } finally { served.clear(); page.quillaraSave(); await context.close(); }
});

// A bundle served with a wrong CRC, cut short, broken off or not at all: start-up stops with the
// reason and 重试 (bad_bundle.qscript with the reason the fault gives), and once the host serves
// it rightly 重试 reaches the game, fetching only that bundle again.
for (const [fault, reason] of [
  ['crc', '下载的资源文件已损坏或不完整'],
  ['short', '下载的资源文件已损坏或不完整'],
  ['cut', '无法连接资源服务器'],
  ['missing', '资源服务器上没有这个版本的资源（404）'],
]) {
  await journey('web_mode_bad_bundle_' + fault, async (dir) => {
    const script = `bad_bundle_${fault}.qscript`;
    fs.writeFileSync(path.join(ownScripts, script), fs.readFileSync(path.join(here, 'bad_bundle.qscript'), 'utf8')
      .replace('下载的资源文件已损坏或不完整', reason));
    const context = await browser.newContext(desktop);
    const page = await openPage(context, dir, 'web_mode_bad_bundle');
    const asked = watchHost(page);
    served.set(/^assets_game_ui_uiform_/, fault);
    try {
      await begin(page, 'journey-scripts/' + script, '&play-mode=web');
      await reached(page, 'bad_bundle');
      const before = asked.length;
      served.clear();
      await finish(page, dir, 'journey-scripts/' + script);
      const again = asked.slice(before).filter((a) => a.endsWith('.bundle'));
      if (again.length !== 1 || !/assets_game_ui_uiform_/.test(again[0])) throw new Error('重试 fetched: ' + again.join(', '));
    } finally { served.clear(); page.quillaraSave(); await context.close(); }
  });
}

await journey('web_mode_unreachable', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'web_mode_unreachable');
  try {
    await play(page, dir, 'web-tests/web_unreachable.qscript', '&play-mode=web&asset-host=http://127.0.0.1:9');
  } finally { page.quillaraSave(); await context.close(); }
});

// Saved in the page, then the page loaded again: the game starts from the save in IndexedDB.
await journey('save_and_reload', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'save_and_reload');
  try {
    await play(page, dir, 'e2e/save_game.qscript');
    await page.waitForFunction(() => Module.quillaraPersisting() === 0, null, { timeout: 30000 });
    fs.renameSync(path.join(dir, 'page.png'), path.join(dir, 'page_saved.png'));
    await play(page, dir, 'e2e/restore_save.qscript');
  } finally { page.quillaraSave(); await context.close(); }
});

// IndexedDB refuses every write from the page's start: the save is not reported as saved (nor the
// page left without asking); once writes go through again the page's next copy keeps the folder,
// the next save is reported as saved, and a reload starts from it.
await journey('save_not_kept', async (dir) => {
  const context = await browser.newContext(desktop);
  await context.addInitScript(() => {
    window.quillaraRefuseWrites = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (!window.quillaraRefuseWrites) return put.apply(this, args);
      this.transaction.abort();
      throw new DOMException('the test refuses the write', 'QuotaExceededError');
    };
  });
  const page = await openPage(context, dir, 'save_not_kept');
  try {
    await begin(page, 'web-tests/save_not_kept.qscript');
    await reached(page, 'not_kept');
    if (!(await page.evaluate(() => Module.quillaraCopyFailed()))) throw new Error('the page does not know the copy failed');
    await page.evaluate(() => { window.quillaraRefuseWrites = false; });
    await finish(page, dir, 'web-tests/save_not_kept.qscript');
    await page.waitForFunction(() => Module.quillaraPersisting() === 0 && !Module.quillaraCopyFailed(), null, { timeout: 30000 });
    for (const said of [/the device did not keep the files written last: QuotaExceededError/,
      /the device did not keep the last copy .*QuotaExceededError/, /the device keeps the files again/])
      if (!page.quillaraLines.some((l) => said.test(l))) throw new Error('the log does not say ' + said);
    fs.renameSync(path.join(dir, 'page.png'), path.join(dir, 'page_saved.png'));
    await play(page, dir, 'e2e/restore_save.qscript');
  } finally { page.quillaraSave(); await context.close(); }
});

// A save whose copy into IndexedDB is cut off before it commits (the tab closed in the middle of
// it) leaves the save before it whole: all the folder's files go in one transaction, and the
// reload starts from the last save that was kept, not from a mix of the two.
await journey('save_cut_off', async (dir) => {
  const context = await browser.newContext(desktop);
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      // Every file of the copy is queued by now; the transaction ends before any is written.
      if (window.quillaraCutCopy && this.transaction.mode === 'readwrite') {
        window.quillaraCutCopy = false;
        const transaction = this.transaction;
        queueMicrotask(() => { try { transaction.abort(); } catch (e) { /* over already */ } });
        window.quillaraCopyCut = true;
      }
      return request;
    };
  });
  const page = await openPage(context, dir, 'save_cut_off');
  try {
    await play(page, dir, 'e2e/save_game.qscript');
    await page.waitForFunction(() => Module.quillaraPersisting() === 0 && !Module.quillaraCopyFailed(), null, { timeout: 30000 });
    await begin(page, 'web-tests/save_again.qscript');
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    await page.evaluate(() => { window.quillaraCutCopy = true; });
    await finish(page, dir, 'web-tests/save_again.qscript');
    await page.waitForFunction(() => Module.quillaraPersisting() === 0, null, { timeout: 30000 });
    if (!(await page.evaluate(() => window.quillaraCopyCut === true))) throw new Error('no copy was cut off');
    if (!(await page.evaluate(() => Module.quillaraCopyFailed()))) throw new Error('the page does not know the copy failed');
    // The save was reported as saved before its copy was lost: the game tells the player so.
    if (!page.quillaraLines.some((l) => l.includes('存档可能没有保存到设备上')))
      throw new Error('the game did not hear that its save was lost');
    fs.renameSync(path.join(dir, 'page.png'), path.join(dir, 'page_cut.png'));
    // A new page, as after the tab was closed: week 7 is what the browser kept.
    const again = await openPage(context, dir, 'save_cut_off_reopened');
    await page.close();
    try {
      // The closed tab's hold on the game is let go a moment after it closes.
      await again.goto(base + 'floor.html');
      await again.waitForFunction(async () => (await navigator.locks.query()).held.length === 0, null, { timeout: 30000 });
      await play(again, dir, 'e2e/restore_save.qscript');
    } finally { again.quillaraSave(); }
  } finally { page.quillaraSave(); await context.close(); }
});

// A second tab of the same game is told so, in the browser's language, and does not start; the
// first one plays on.
for (const [name, locale, says] of [['second_tab', 'zh-CN', /另一个标签页/], ['second_tab_english', 'en-US', /already open in another tab/]]) {
  await journey(name, async (dir) => {
    const context = await browser.newContext({ ...desktop, locale });
    const first = await openPage(context, dir, 'first_tab');
    const second = await openPage(context, dir, 'second_tab');
    try {
      await first.goto(base + 'index.html');
      await first.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
      await second.goto(base + 'index.html');
      await second.waitForFunction(() => window.Module && Module.quillaraAlreadyOpen === true, null, { timeout: 30000 });
      const started = await second.evaluate(() => !!Module.calledRun);
      if (started) throw new Error('the second tab started the game too');
      const notice = await second.evaluate(() => document.getElementById('notice').textContent);
      if (!says.test(notice)) throw new Error('the second tab says: ' + notice);
      await second.screenshot({ path: path.join(dir, 'second_tab.png') });
      await second.close();
      const stillRunning = await first.evaluate(() => Module.quillaraExitCode === undefined);
      if (!stillRunning) throw new Error('the first tab stopped');
    } finally { first.quillaraSave(); await context.close(); }
  });
}

// Real input: a finger on a phone-sized, high-density screen, and the mouse on a computer, agree
// to the consent where the page shows its button (the letterbox maps it from the 1280x720 canvas).
for (const [name, device] of [
  ['touch_phone', { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, locale: 'zh-CN' }],
  ['mouse_desktop', { viewport: { width: 1280, height: 800 }, locale: 'zh-CN' }],
]) {
  await journey(name, async (dir) => {
    const context = await browser.newContext(device);
    const page = await openPage(context, dir, name);
    try {
      await page.goto(`${base}index.html?script=web-tests/after_real_tap.qscript&screenshots=/shots`);
      await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
      await page.waitForTimeout(2000);
      const at = await page.evaluate(() => {
        const c = Module.canvas, w = c.clientWidth, h = c.clientHeight;
        const scale = Math.min(w / 1280, h / 720);
        const x0 = (w - 1280 * scale) / 2, y0 = (h - 720 * scale) / 2;
        // 同意: 150 left of the centre, 190 below it
        return { x: x0 + 490 * scale, y: y0 + 550 * scale, backing: [c.width, c.height, w, h, devicePixelRatio] };
      });
      const [bw, bh, cw, ch, dpr] = at.backing;
      if (bw !== Math.round(cw * dpr) || bh !== Math.round(ch * dpr))
        throw new Error(`canvas ${bw}x${bh} for ${cw}x${ch} CSS pixels at ${dpr}x`);
      if (device.hasTouch) await page.touchscreen.tap(at.x, at.y);
      else await page.mouse.click(at.x, at.y);
      await page.waitForFunction(() => Module.quillaraExitCode !== undefined, null, { timeout: 60000 });
      const code = await page.evaluate(() => Module.quillaraExitCode);
      await keepScreenshots(page, dir);
      if (code !== 0) throw new Error(`ended with ${code}:\n${page.quillaraLines.slice(-10).join('\n')}`);
    } finally { page.quillaraSave(); await context.close(); }
  });
}

async function agreeByClick(page) {
  await reached(page, 'consent_up');
  const at = await page.evaluate(() => {
    const c = Module.canvas, w = c.clientWidth, h = c.clientHeight, s = Math.min(w / 1280, h / 720);
    return { x: (w - 1280 * s) / 2 + 490 * s, y: (h - 720 * s) / 2 + 550 * s };
  });
  await page.mouse.click(at.x, at.y);
}

// The browser's back in a tab (a phone's back key) closes the open dialog, as the back key does.
await journey('back_in_tab', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'back_in_tab');
  try {
    await page.goto(`${base}index.html?script=web-tests/back_in_tab.qscript&screenshots=/shots`);
    await agreeByClick(page);
    await reached(page, 'settings_open');
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => Module.quillaraExitCode !== undefined, null, { timeout: 120000 });
    const code = await page.evaluate(() => Module.quillaraExitCode);
    await keepScreenshots(page, dir);
    if (code !== 0) throw new Error(`ended with ${code}:\n${page.quillaraLines.slice(-10).join('\n')}`);
    if (!page.url().startsWith(base + 'index.html')) throw new Error('the page was left: ' + page.url());
  } finally { page.quillaraSave(); await context.close(); }
});

// No close guard of its own in a tab: with unsaved progress the browser asks before the page goes.
await journey('leave_with_unsaved', async (dir) => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, dir, 'leave_with_unsaved');
  try {
    await page.goto(`${base}index.html?script=web-tests/unsaved_progress.qscript&screenshots=/shots`);
    await agreeByClick(page);
    await reached(page, 'unsaved');
    await keepScreenshots(page, dir);
    let asked = null;
    page.on('dialog', (d) => { asked = d.type(); d.accept(); });
    await page.close({ runBeforeUnload: true });
    for (let i = 0; i < 50 && asked === null; ++i) await new Promise((r) => setTimeout(r, 100));
    if (asked !== 'beforeunload') throw new Error('the browser did not ask before leaving (' + asked + ')');
  } finally { page.quillaraSave(); await context.close(); }
});

// Pixels of two of the running script's screenshots that differ, as a share of the picture.
function shotsDiffer(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (n) => {
      const bitmap = await createImageBitmap(new Blob([FS.readFile('/shots/' + n + '.png')], { type: 'image/png' }));
      const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [pa, pb] = [await pixels(a), await pixels(b)];
    if (pa.length !== pb.length) return 1;
    let differ = 0;
    for (let i = 0; i < pa.length; i += 4)
      if (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]) > 24) ++differ;
    return differ / (pa.length / 4);
  }, [a, b]);
}

// A finger dragged across the house on a phone pans it (touch events as the phone's browser sends
// them, not the game's scripted drag); the centre button brings it back.
await journey('touch_drag', async (dir) => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true, locale: 'zh-CN' });
  const page = await openPage(context, dir, 'touch_drag');
  try {
    await page.goto(`${base}index.html?script=web-tests/touch_drag.qscript&screenshots=/shots&seed=1`);
    await reached(page, 'drag_before');
    const at = await page.evaluate(() => {
      const c = Module.canvas, w = c.clientWidth, h = c.clientHeight, s = Math.min(w / 1280, h / 720);
      return { x0: (w - 1280 * s) / 2, y0: (h - 720 * s) / 2, s };
    });
    // From (640,420) to (840,470) of the game's 1280x720, as the desktop's drag test goes.
    const point = (x, y) => ({ x: at.x0 + x * at.s, y: at.y0 + y * at.s });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(640, 420)] });
    for (let i = 1; i <= 20; ++i) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(640 + 10 * i, 420 + 2.5 * i)] });
      await page.waitForTimeout(16);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => Module.quillaraExitCode !== undefined, null, { timeout: 120000 });
    const code = await page.evaluate(() => Module.quillaraExitCode);
    await keepScreenshots(page, dir);
    if (code !== 0) throw new Error(`ended with ${code}:\n${page.quillaraLines.slice(-10).join('\n')}`);
    const moved = await shotsDiffer(page, 'drag_before', 'drag_after');
    const back = await shotsDiffer(page, 'drag_before', 'drag_centred');
    if (moved < 0.2) throw new Error(`the drag did not pan the house (${(moved * 100).toFixed(1)}% of the pixels changed)`);
    if (back > 0.02) throw new Error(`the centre button did not bring the house back (${(back * 100).toFixed(1)}% differ)`);
  } finally { page.quillaraSave(); await context.close(); }
});

await browser.close();
server.close();
if (failures.length) {
  console.log(`failed: ${failures.join(' ')}`);
  process.exit(1);
}
console.log('all browser journeys passed');
