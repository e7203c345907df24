// The page a player keeps, in Debian's Chromium, headless, from a static server on the loopback
// (a secure origin): the browser finds nothing that stops it installing the page and every icon
// of its manifest loads at its stated size; after one visit the worker keeps the whole set, and
// with the network gone (the browser offline and the server down) the page opens again with its
// splash and welcome window and answers in every window that answers; and after a second build
// with one file changed, the next online visit is served the new set whole, nothing from the old
// one, whose cache is gone once the new worker takes over. Any page error is a failure.
//
// Usage: node offline-test.mjs SITE-FOLDER RECORD-FILE EXAMPLES-FILE

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {createChecks} from './checks.mjs';
import {keyboardHands, selectorOf} from './keyboard-hands.mjs';
import {
    browserOptions,
    firstName,
    programRoad,
    readProgram,
    serve,
    serverUrl,
    siteSet
} from './local-site.mjs';

const [siteFolder, recordFile, examplesFile] = process.argv.slice(2);
const program = readProgram(recordFile);
const examples = JSON.parse(fs.readFileSync(examplesFile, 'utf8'));
const windows = new Map(program.windows.map((window) => [window.name, window]));
const road = programRoad(program);
const siteStep =
    path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web/make-site.py');

const {check, report} = createChecks();
const {waitForWindow, pressButton, openThroughItsRoad, closeThroughItsButton, typeInto} =
    keyboardHands(windows);

// ---- Two builds of the site, served in turn from one folder at one address.

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-test-'));
const served = path.join(work, 'served');
const firstBuild = path.join(work, 'first');
const secondBuild = path.join(work, 'second');
fs.cpSync(siteFolder, firstBuild, {recursive : true});
fs.cpSync(siteFolder, secondBuild, {recursive : true});
fs.cpSync(firstBuild, served, {recursive : true});

// The second build: one script changed, and the site step's naming run again over the copy.
const changed = siteSet(secondBuild).files.find((name) => firstName(name) === 'draw.js');
fs.appendFileSync(path.join(secondBuild, changed), '// The second build.\n');
execFileSync('python3', [ siteStep, '--names', secondBuild ]);

function serveBuild(build) {
    fs.rmSync(served, {recursive : true});
    fs.cpSync(build, served, {recursive : true});
}

const server = await serve(served);
const siteUrl = serverUrl(server);
const port = server.address().port;

// The network gone: nothing answers at the site's address, whatever asks.
function serverDown() {
    return new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
    });
}

function serverUp() { return new Promise((resolve) => server.listen(port, '127.0.0.1', resolve)); }

const browser = await puppeteer.launch(browserOptions([
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows'
]));

// ---- The page, driven as a player drives it.

// A page of the site whose timers run fifty times faster, so that the splashes pass in a moment;
// it notes each window it shows and each picture it loads, and every error it meets fails but
// those of `allowed`, a test of the message.
async function openPage(url = `${siteUrl}index.html`, allowed = () => false) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `the page raised: ${error.message}`));
    page.on('console', (message) => {
        const text = `${message.text()} ${message.location()?.url || ''}`;
        if (message.type() === 'error' && !allowed(text)) {
            check(false, `the page's console: ${text}`);
        }
    });
    page.on('requestfailed', (request) => {
        const text = `no answer for ${request.url()}: ${request.failure()?.errorText}`;
        if (!allowed(text)) {
            check(false, text);
        }
    });
    await page.setViewport({width : 1280, height : 800});
    await page.evaluateOnNewDocument(() => {
        const later = window.setTimeout;
        window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
        window.noted = {windows : [], pictures : [], broken : []};
        new MutationObserver((changes) => {
            for (const change of changes) {
                for (const node of change.addedNodes) {
                    if (node.getAttribute?.('role') === 'dialog') {
                        window.noted.windows.push(node.getAttribute('aria-label'));
                    }
                }
            }
        }).observe(document, {childList : true, subtree : true});
        document.addEventListener('load', (event) => {
            if (event.target.tagName === 'IMG') {
                window.noted.pictures.push(event.target.currentSrc);
            }
        }, true);
        document.addEventListener('error', (event) => {
            if (event.target.tagName === 'IMG') {
                window.noted.broken.push(event.target.currentSrc);
            }
        }, true);
    });
    await page.goto(url);
    return page;
}

const boxesOf = (window) => window.controls.filter((control) => control.kind === 'box')
                                .sort((a, b) => a.y - b.y || a.x - b.x)
                                .map((control) => control.name);

// Each window that answers with its first worked example: the calculators' and the cube's.
const answering = [
    ...examples.calculators.map(({window, rows}) => ({name : window, row : rows[0]})), {
        name : [...windows.values() ].find((window) => window.kind === 'cube').name,
        row : examples.cube[0]
    }
];

async function answer(page, name, row) {
    await openThroughItsRoad(page, name);
    if (row.choices) {
        for (const choice of row.choices) {
            await page.click(selectorOf(name, choice));
        }
    } else {
        const boxes = boxesOf(windows.get(name));
        for (let box = 0; box < boxes.length; ++box) {
            await typeInto(page, name, boxes[box], row.typed[box]);
        }
        if (row.choose) {
            await page.click(selectorOf(name, row.choose));
        }
    }
    await page.click(selectorOf(name, windows.get(name).calculate));
    const result = `${name}-${windows.get(name).result}`;
    await page
        .waitForFunction((id, text) => document.getElementById(id).textContent === text,
                         {timeout : 5000}, result, row.shown)
        .catch(() => {});
    const shown = await page.$eval(`#${result}`, (label) => label.textContent);
    await closeThroughItsButton(page, name);
    return shown;
}

// The program's road as a player takes it: the splash with its picture, the welcome window, the
// main menu, and an answer in every window that answers, with every face the page uses loaded.
async function walk(page, what) {
    const welcome = windows.get(road.welcome).accessibleName;
    const seen = await page
                     .waitForFunction((name) => window.noted.windows.includes(name) && window.noted,
                                      {timeout : 15000}, welcome)
                     .then((handle) => handle.jsonValue())
                     .catch(() => null);
    if (!check(seen, `${what}: the welcome window never showed`)) {
        return;
    }
    check(seen.windows[0] === program.title && seen.windows[1] === welcome,
          `${what}: the page showed ${JSON.stringify(seen.windows)}, not the splash, then the ` +
              'welcome window');
    check(seen.pictures.length > 0, `${what}: the splash showed no picture`);
    await pressButton(page, road.welcome, road.start);
    await waitForWindow(page, road.mainMenu);
    for (const {name, row} of answering) {
        const shown = await answer(page, name, row);
        check(shown === row.shown, `${what}: ${name} shows "${shown}", not "${row.shown}"`);
    }
    const faces = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts ].map((face) => face.status);
    });
    check(faces.includes('loaded') && !faces.includes('error'),
          `${what}: the page's faces are ${faces.join(', ')}`);
    const broken = await page.evaluate(() => window.noted.broken);
    check(broken.length === 0, `${what}: pictures that did not load: ${broken.join(', ')}`);
    console.log(`${what}: the splash, the welcome window and ${answering.length} answers`);
}

// The page loaded anew at its plain address: after a walk, the address names the window opened
// last, and a reload would open that window straight away.
async function reload(page) {
    await page.goto('about:blank');
    await page.goto(`${siteUrl}index.html`);
}

async function controlled(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               {timeout : 15000});
}

// The site's caches as the page sees them, each with the names it holds.
async function caches(page) {
    return page.evaluate(async () => {
        const found = {};
        for (const key of await window.caches.keys()) {
            const cache = await window.caches.open(key);
            found[key] = (await cache.keys()).map((request) => request.url);
        }
        return found;
    });
}

// The worker's cache holds the set and only the set, and no other cache of the site is left.
async function checkKept(page, build, what) {
    const set = siteSet(build);
    const kept = await caches(page);
    const keys = Object.keys(kept);
    if (!check(keys.length === 1 && keys[0].endsWith(` ${set.cache}`),
               `${what}: the caches are ${JSON.stringify(keys)}, not the set's one`)) {
        return;
    }
    const names = kept[keys[0]].map((url) => url.slice(siteUrl.length)).sort();
    const lacking = set.files.filter((name) => !names.includes(name));
    const beside = names.filter((name) => !set.files.includes(name));
    check(lacking.length === 0 && beside.length === 0,
          `${what}: the cache lacks ${lacking.join(', ') || 'nothing'} and holds ${
              beside.join(', ') || 'nothing'} beside the set`);
    console.log(`${what}: the cache holds the whole set, ${set.files.length} files`);
}

// ---- The checks.

async function checkInstallable(page) {
    const client = await page.createCDPSession();
    const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0,
          `installability: ${JSON.stringify(installabilityErrors)}`);
    const {url, errors} = await client.send('Page.getAppManifest');
    check(errors.length === 0, `the manifest: ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(fs.readFileSync(path.join(served, 'manifest.webmanifest'), 'utf8'));
    const ground = program.look.title.ground;
    check(manifest.name === program.title && manifest.short_name &&
              manifest.short_name.length <= 12 && program.title.startsWith(manifest.short_name),
          `the manifest names the program "${manifest.name}", "${manifest.short_name}"`);
    check(manifest.display === 'standalone' && manifest.start_url === 'index.html' &&
              manifest.scope === './' && manifest.theme_color === ground &&
              manifest.background_color === ground,
          `the manifest's display, addresses and colours: ${JSON.stringify([
              manifest.display, manifest.start_url, manifest.scope, manifest.theme_color,
              manifest.background_color
          ])}`);
    // A shortcut to each calculator and the cube, by the name it has beside the program's title.
    const prefix = `${program.title} - `;
    const wanted = program.windows.filter((window) => ['calculator', 'cube'].includes(window.kind))
                       .map((window) => ({
                                name : window.accessibleName.startsWith(prefix)
                                           ? window.accessibleName.slice(prefix.length)
                                           : window.caption,
                                url : `index.html#${window.name}`
                            }));
    check(JSON.stringify(manifest.shortcuts) === JSON.stringify(wanted),
          `the manifest's shortcuts: ${JSON.stringify(manifest.shortcuts)}`);

    const icons = manifest.icons || [];
    const purposes = icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
    check([ '192x192 any', '512x512 any', '512x512 maskable' ].every(
              (wantedIcon) => purposes.includes(wantedIcon)),
          `the manifest's icons: ${purposes.join(', ') || 'none'}`);
    const loaded =
        await page.evaluate(async (sources) => Promise.all(sources.map(async (source) => {
            const response = await fetch(source);
            const picture = await createImageBitmap(await response.blob());
            return {
                ok : response.ok,
                type : response.headers.get('content-type'),
                sizes : `${picture.width}x${picture.height}`
            };
        })),
                            icons.map((icon) => new URL(icon.src, url).href));
    icons.forEach((icon, index) => {
        const got = loaded[index];
        check(
            got.ok && got.type === icon.type && got.sizes === icon.sizes,
            `the icon ${icon.src} loads as ${JSON.stringify(got)}, not ${icon.sizes} ${icon.type}`);
    });
    console.log(`installable: no installability error, ${icons.length} icons at their sizes, ${
        manifest.shortcuts.length} shortcuts`);
}

// Every response of a visit from the set the folder holds, as that folder holds it.
function watchResponses(page) {
    const seen = [];
    page.on('response', async (response) => {
        const url = response.url().split('#')[0];
        if (url.startsWith(siteUrl)) {
            seen.push({
                name : url.slice(siteUrl.length) || 'index.html',
                body : await response.buffer().catch(() => null)
            });
        }
    });
    return seen;
}

function checkServed(seen, build, what) {
    const set = siteSet(build);
    let whole = 0;
    for (const {name, body} of seen) {
        if (!check(set.files.includes(name), `${what}: ${name} is not of the set`)) {
            continue;
        }
        if (check(body && body.equals(fs.readFileSync(path.join(build, name))),
                  `${what}: ${name} is not the set's`)) {
            ++whole;
        }
    }
    console.log(`${what}: ${whole} files, each the set's own`);
}

try {
    // One visit; the worker takes the page and keeps the set.
    const page = await openPage();
    await controlled(page);
    await checkInstallable(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await checkKept(page, firstBuild, 'first visit');

    // No network: the page opens again from the worker's cache and answers.
    await page.setOfflineMode(true);
    await serverDown();
    const offline = watchResponses(page);
    await reload(page);
    await walk(page, 'offline');
    checkServed(offline, firstBuild, 'offline');
    await page.setOfflineMode(false);
    await serverUp();

    // A second build, one file changed: the next online visit is the new set's, whole.
    serveBuild(secondBuild);
    const online = watchResponses(page);
    await reload(page);
    await walk(page, 'after a second build, online');
    checkServed(online, secondBuild, 'after a second build, online');
    const newFiles = siteSet(secondBuild).files;
    check(online.some(({name}) => name === newFiles.find((file) => firstName(file) === 'draw.js')),
          'after a second build, online: the changed file was not served');

    // Once no page of the old set is open, the new worker keeps the new set alone.
    await page.waitForFunction(
        async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
        {timeout : 15000});
    await page.close();
    const next = await openPage();
    await controlled(next);
    await next.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !registration.installing && !registration.waiting;
    }, {timeout : 15000});
    await checkKept(next, secondBuild, 'after a second build, the next visit');
    await next.setOfflineMode(true);
    await serverDown();
    const secondOffline = watchResponses(next);
    await reload(next);
    await walk(next, 'after a second build, offline');
    checkServed(secondOffline, secondBuild, 'after a second build, offline');

    // Opened from disk, where no worker runs, the page works as it does without one. Chromium
    // reads no manifest from disk (a file's origin is no origin) and says so: nothing else may.
    const fromDisk = await openPage(`file://${path.join(firstBuild, 'index.html')}`,
                                    (text) => text.includes('/manifest.webmanifest'));
    await walk(fromDisk, 'from disk');
    check(await fromDisk.evaluate(() => !navigator.serviceWorker?.controller),
          'from disk: a worker controls the page');
} catch (error) {
    check(false, `the checks stopped: ${error.message}`);
} finally {
    await browser.close();
    server.close();
    fs.rmSync(work, {recursive : true, force : true});
}

report('offline tests');
