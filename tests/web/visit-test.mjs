// A player's visit to the web edition, in Debian's Chromium, headless: an address naming a window
// opens it at once, on the main menu's road, with no splash and the focus where the desktop puts
// it, and any other address starts the program's own road; Back closes the windows opened last,
// one by one, with the focus back each time, and leaves the page only from its first window;
// the answers' module failing to arrive or to compile says so in the result label, and the next
// press answers once it can; and the page's content-security policy holds, with no violation in
// any window, from a server and from disk.
//
// Usage: node visit-test.mjs SITE-FOLDER RECORD-FILE EXAMPLES-FILE
// Prints a line per check and ends with "visit tests: all passed" or the failures; exits 1 on
// any. ONLY=checkName runs that check alone.

import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {keyboardHands} from './keyboard-hands.mjs';
import {startTests} from './page-driver.mjs';

const [siteFolder] = process.argv.slice(2);
const {
    program,
    windows,
    road,
    cube,
    check,
    siteUrl,
    openPage,
    idOf,
    selectorOf,
    waitForWindow,
    tap,
    tapOpen,
    openers,
    answerExample,
    answering,
    examplesOf,
    runChecks
} = await startTests(process.argv.slice(2));
const {openThroughItsRoad} = keyboardHands(windows);

const desktop = {
    width : 1280,
    height : 800
};
const phone = {
    width : 360,
    height : 740,
    deviceScaleFactor : 3,
    isMobile : true,
    hasTouch : true
};

// The windows an address may name: those on the main menu's road, the menu among them.
const linked =
    [...windows.values() ].filter((window) => window.openedBy || window.name === road.mainMenu);

// Every window that shows, by its accessible name, as the page draws it; and whether the page's
// policy refused anything.
function watchPage() {
    window.seenWindows = [];
    window.violations = [];
    new MutationObserver(() => {
        for (const panel of document.querySelectorAll('.window')) {
            const name = panel.getAttribute('aria-label');
            if (!window.seenWindows.some((seen) => seen.name === name)) {
                window.seenWindows.push({name, at : performance.now()});
            }
        }
    }).observe(document, {childList : true, subtree : true});
    document.addEventListener(
        'securitypolicyviolation',
        (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
}

const watching = {
    before : (page) => page.evaluateOnNewDocument(watchPage)
};

async function pageState(page) {
    return page.evaluate(() => ({
                             focus : document.activeElement.id,
                             open : [...document.querySelectorAll('.window') ].map(
                                 (panel) => panel.getAttribute('aria-label')),
                             seen : window.seenWindows,
                             violations : window.violations,
                             hash : location.hash
                         }));
}

// As the page names each window: by its accessible name, or the program's title.
const labelOf = (name) => windows.get(name).accessibleName || program.title;

// The control a window focuses as it opens.
const initialFocus = (name) => idOf(name, windows.get(name).initialFocus);

async function checkLinks() {
    let slowest = 0;
    for (const window of linked) {
        const page =
            await openPage(desktop, {...watching, url : `${siteUrl}index.html#${window.name}`});
        await waitForWindow(page, window.name);
        await page
            .waitForFunction((id) => document.activeElement.id === id, {timeout : 2000},
                             initialFocus(window.name))
            .catch(() => {});
        const state = await pageState(page);
        const shown = state.seen.find((seen) => seen.name === labelOf(window.name));
        slowest = Math.max(slowest, shown?.at ?? Infinity);
        check(shown && shown.at < 500,
              `links: #${window.name} opened it after ${shown?.at.toFixed(0)} ms`);
        check(!state.seen.some((seen) => seen.name === labelOf(road.openingSplash) ||
                                         seen.name === labelOf(road.welcome)),
              `links: #${window.name} went through ${
                  state.seen.map((seen) => seen.name).join(', ')}`);
        check(state.focus === initialFocus(window.name),
              `links: #${window.name} has the focus on "${state.focus}"`);
        await page.close();
    }
    for (const address of ['index.html#Nowhere', `index.html#${road.welcome}`,
                           `index.html#${road.openingSplash}`]) {
        const page = await openPage(desktop, {...watching, url : `${siteUrl}${address}`});
        await waitForWindow(page, road.welcome);
        const state = await pageState(page);
        check(state.seen[0]?.name === labelOf(road.openingSplash),
              `links: ${address} did not start with the splash (${
                  state.seen.map((seen) => seen.name).join(', ')})`);
        await page.close();
    }
    console.log(
        `links: ${linked.length} windows opened straight from their address, the slowest after ${
            slowest.toFixed(0)} ms; others start the road`);
}

async function goBack(page) {
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => new Promise((resolve) => setTimeout(() => resolve(true), 50)));
}

// Back closes the windows in the order they came, each time the focus back where it was: in a
// window still open, and on the phone, where one window shows at a time, on the control that
// opened the closed one.
async function checkBack() {
    const fromMenu =
        answering.filter((name) => windows.get(name).openedBy.window === road.mainMenu);
    const deepest =
        [...windows.values() ].find((window) => windows.get(window.openedBy?.window)?.openedBy);
    for (const [viewport, opening] of [[ desktop, fromMenu.slice(0, 3) ],
                                       [ phone, [ deepest.name ] ]]) {
        const page = await browserPageFrom(viewport);
        for (const name of opening) {
            await openThroughItsRoad(page, name);
        }
        const open = (await pageState(page)).open;
        const closing = open.slice(1).reverse().map(
            (label) => [...windows.values()].find((window) => labelOf(window.name) === label));
        for (const [i, window] of closing.entries()) {
            await goBack(page);
            const state = await pageState(page);
            check(!state.open.includes(labelOf(window.name)) &&
                      state.open.length === open.length - i - 1,
                  `Back: ${window.name} did not close (${state.open.join(', ')})`);
            const opener = idOf(window.openedBy.window, window.openedBy.button);
            const focusHeld =
                viewport === phone
                    ? state.focus === opener
                    : state.open.some((label) => [...windows.values()].some(
                                          (each) => labelOf(each.name) === label &&
                                                    state.focus.startsWith(`${each.name}-`)));
            check(focusHeld, `Back: after ${window.name} closed, the focus is on "${state.focus}"`);
        }
        await page.evaluate(() => history.forward());
        await goBack(page);
        check((await pageState(page)).open.length === 1, 'Back: Forward opened a window again');
        await page.close();
    }
    console.log('Back: closes the windows opened last, one by one, the focus back each time');
}

// A page that a player reached from another: Back from its first window goes back there.
async function browserPageFrom(viewport) {
    const page = await openPage(viewport, {...watching, url : 'about:blank'});
    await page.goto(siteUrl);
    await waitForWindow(page, road.welcome);
    await tap(page, selectorOf(road.welcome, road.start));
    await waitForWindow(page, road.mainMenu);
    return page;
}

async function checkLeavingFromTheFirst() {
    const page = await browserPageFrom(phone);
    await tapOpen(page, cube.name);
    await goBack(page);
    check(page.url().startsWith(siteUrl), 'Back: the page was left with a window still open on it');
    await Promise.all([
        page.waitForNavigation({timeout : 3000}).catch(() => {}),
        page.evaluate(() => history.back()).catch(() => {})
    ]);
    check(page.url() === 'about:blank',
          `Back: from the first window the page stayed (${page.url()})`);
    await page.close();
    console.log('Back: the page is left only from its first window');
}

const isAnswers = (url) => /\/answers(\.[\w-]+)?\.js$/.test(new URL(url).pathname);

// The module's request fails, then succeeds: the message, then the answer on the next press; a
// module that arrives corrupted: the message.
async function checkFailure() {
    for (const fault of ['aborted', 'corrupted']) {
        let failing = true;
        const page = await openPage(desktop, {
            before : async (page) => {
                // A first visit: no worker yet between the page and the network.
                await page.setBypassServiceWorker(true);
                await page.setRequestInterception(true);
                page.on('request', async (request) => {
                    if (!failing || !isAnswers(request.url())) {
                        await request.continue();
                    } else if (fault === 'aborted') {
                        await request.abort();
                    } else {
                        const response = await fetch(request.url());
                        // The module's code, its magic number and all, no longer wasm.
                        const body = (await response.text()).replace('AGFzbQ', 'AAAAAA');
                        await request.respond(
                            {status : 200, contentType : 'text/javascript', body});
                    }
                });
            }
        });
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        const [name] = answering;
        const window = windows.get(name);
        const [row] = examplesOf(name);
        await tapOpen(page, name);
        const shown = await answerExample(page, name, {...row, shown : window.loadFailure});
        check(shown === window.loadFailure, `failure: ${fault}, ${name} shows "${shown}"`);
        // A request that failed is tried again at the next press; a module that arrived broken
        // may stay so in the browser's cache, and says so again.
        if (fault === 'aborted') {
            failing = false;
            const again = await answerExample(page, name, row);
            check(again === row.shown,
                  `failure: ${fault}, ${name} then shows "${again}", not "${row.shown}"`);
        }
        await page.close();
    }
    console.log('failure: the message while the module cannot be had, then the answer');
}

// Every window of the road, from a server and from disk, with no violation of the page's policy,
// and the policy in force: a script the page did not bring does not run.
async function checkPolicy() {
    for (const url
             of [siteUrl, pathToFileURL(path.join(path.resolve(siteFolder), 'index.html')).href]) {
        const where = url.startsWith('file:') ? 'from disk' : 'from a server';
        const page = await openPage(desktop, {...watching, url});
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        await waitForWindow(page, road.mainMenu);
        for (const name of answering) {
            await openThroughItsRoad(page, name);
            const [row] = examplesOf(name);
            const shown = await answerExample(page, name, row);
            check(shown === row.shown, `policy: ${where}, ${name} shows "${shown}"`);
            for (const window of openers(name).reverse()) {
                await page.click(selectorOf(window.name, window.close));
            }
        }
        const injected = await page.evaluate(() => {
            const script = document.createElement('script');
            script.textContent = 'window.injected = true;';
            document.body.append(script);
            return window.injected === true;
        });
        check(!injected, `policy: ${where}, a script of no file of the site ran`);
        const state = await pageState(page);
        const refused =
            state.violations.filter((violation) => !violation.startsWith('script-src-elem inline'));
        check(refused.length === 0, `policy: ${where}, refused ${refused.join('; ')}`);
        await page.close();
        console.log(
            `policy: ${where}, ${refused.length} violations in every window; an inline script ${
                injected ? 'ran' : 'refused'}`);
    }
}

await runChecks('visit tests',
                [ checkLinks, checkBack, checkLeavingFromTheFirst, checkFailure, checkPolicy ]);
