// The web edition in Debian's Chromium, headless: the worked examples through the page, each
// shown text the desktop's, and the answers the desktop keeps; the start-up, lifecycle and exit
// roads, both splashes at their real length; what assistive technology reads, checked against
// the names the desktop gives; axe-core on every window; the page opened from disk. Against what
// the desktop's own windows do (DESKTOP-STATES-FILE): the Tab ring both ways in every window, the
// cube's options after each choice, and each text's colour. And every face the site serves
// holding every character drawn in it. Phones and high zoom are phone-test.mjs's.
//
// Usage: node web-test.mjs SITE-FOLDER RECORD-FILE EXAMPLES-FILE DESKTOP-STATES-FILE
// Prints a line per check and ends with "web tests: all passed" or the failures; exits 1 on any.
// ONLY=checkName runs that check alone.

/* global axe */

import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {createChecks} from './checks.mjs';
import {keyboardHands, selectorOf} from './keyboard-hands.mjs';
import {
    browserOptions,
    programRoad,
    readProgram,
    serve,
    serverUrl,
    siteName
} from './local-site.mjs';
import {heldCharacters} from './woff2-cmap.mjs';

const [siteFolder, recordFile, examplesFile, desktopFile] = process.argv.slice(2);
const site = path.resolve(siteFolder);
const examples = JSON.parse(fs.readFileSync(examplesFile, 'utf8'));
const desktop = JSON.parse(fs.readFileSync(desktopFile, 'utf8'));
const program = readProgram(recordFile);
const windows = new Map(program.windows.map((window) => [window.name, window]));
const desktopWindows = new Map(desktop.windows.map((window) => [window.name, window]));
const road = programRoad(program);
const axeSource =
    fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const {check, runChecks} = createChecks();
const {waitForWindow, pressButton, openThroughItsRoad, closeThroughItsButton, typeInto} =
    keyboardHands(windows);

const server = await serve(site);
const siteUrl = serverUrl(server);

// Pages left open behind others keep their timers: every check has a page of its own.
const browser = await puppeteer.launch(browserOptions([
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows'
]));

// A page of the site. With `fast`, the page's timers run fifty times faster, so that the six
// seconds of each splash pass in a moment; the start-up road checks them at their real length.
// `watch` runs in the page before its own scripts.
async function openPage({
    fast = true,
    url = siteUrl,
    viewport = {
        width : 1280,
        height : 800
    },
    watch = null
} = {}) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `the page raised: ${error.message}`));
    // axe-core goes in as a script of the page's own, which the page's policy would refuse.
    await page.setBypassCSP(true);
    await page.setViewport(viewport);
    if (fast) {
        await page.evaluateOnNewDocument(() => {
            const later = window.setTimeout;
            window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
        });
    }
    if (watch) {
        await page.evaluateOnNewDocument(watch);
    }
    await page.bringToFront();
    await page.goto(url);
    return page;
}

async function openDialogs(page) {
    return page.$$eval('[role="dialog"]',
                       (dialogs) => dialogs.map((dialog) => dialog.getAttribute('aria-label')));
}

// From the splash to the main menu, as a player goes.
async function toMainMenu(page) {
    await waitForWindow(page, road.welcome);
    await page.click(selectorOf(road.welcome, road.start));
    await waitForWindow(page, road.mainMenu);
}

// The window's boxes, top to bottom.
function boxesOf(window) {
    return window.controls.filter((control) => control.kind === 'box')
        .sort((a, b) => a.y - b.y || a.x - b.x)
        .map((control) => control.name);
}

const resultId = (window) => `${window}-${windows.get(window).result}`;

async function shownResult(page, window) {
    return page.$eval(selectorOf(window, windows.get(window).result), (label) => label.textContent);
}

async function calculate(page, window) {
    const before = await page.$eval(selectorOf(window, windows.get(window).calculate),
                                    () => performance.now());
    await page.click(selectorOf(window, windows.get(window).calculate));
    // The answer comes a turn after the click, once the module is there.
    await page.waitForFunction(() => true);
    return before;
}

// A range such as "4 - 20" stays on one line, at the label's width and at every narrower one, so
// that no line starts with a dash read as a minus.
async function checkRangeOnOneLine(page, window, what) {
    const split = await page.$eval(selectorOf(window, windows.get(window).result), (label) => {
        const text = label.textContent;
        const range = /-?\d+ +- +-?\d+/.exec(text);
        if (!range) {
            return null;
        }
        // The text node and offset of a character of the label's text.
        const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
        const nodes = [];
        for (let node = walker.nextNode(), at = 0; node;
             at += node.length, node = walker.nextNode()) {
            nodes.push({node, at});
        }
        const place = (offset) => {
            const {node, at} = nodes.findLast((each) => each.at <= offset);
            return [ node, offset - at ];
        };
        const span = document.createRange();
        span.setStart(...place(range.index));
        span.setEnd(...place(range.index + range[0].length - 1));
        const width = label.clientWidth;
        for (let narrower = width; narrower >= width / 3; --narrower) {
            label.style.width = `${narrower}px`;
            const tops = new Set([...span.getClientRects() ].map((rect) => Math.round(rect.top)));
            if (tops.size !== 1) {
                label.style.width = '';
                return `${range[0]} on ${tops.size} lines at ${narrower} px`;
            }
        }
        label.style.width = '';
        return null;
    });
    check(split === null, `${window}, ${what}: ${split}`);
}

async function checkAnswers() {
    const page = await openPage();
    await toMainMenu(page);
    for (const calculator of examples.calculators) {
        const name = calculator.window;
        for (const row of calculator.rows) {
            await openThroughItsRoad(page, name);
            const boxes = boxesOf(windows.get(name));
            for (let i = 0; i < boxes.length; ++i) {
                await typeInto(page, name, boxes[i], row.typed[i]);
            }
            if (row.choose) {
                await page.click(selectorOf(name, row.choose));
            }
            for (let press = 0; press < 2; ++press) {
                await calculate(page, name);
                await page
                    .waitForFunction((id, text) => document.getElementById(id).textContent === text,
                                     {timeout : 5000}, resultId(name), row.shown)
                    .catch(() => {});
                const shown = await shownResult(page, name);
                check(shown === row.shown,
                      `${name}, ${row.what}: shows "${shown}", the desktop "${row.shown}"`);
            }
            await checkRangeOnOneLine(page, name, row.what);
            const typed = await Promise.all(
                boxes.map((box) => page.$eval(selectorOf(name, box), (input) => input.value)));
            check(JSON.stringify(typed) === JSON.stringify(row.typed),
                  `${name}, ${row.what}: the boxes changed`);
            await closeThroughItsButton(page, name);
        }
    }
    const cube = [...windows.values() ].find((window) => window.kind === 'cube').name;
    for (const row of examples.cube) {
        await openThroughItsRoad(page, cube);
        for (const choice of row.choices) {
            await page.click(selectorOf(cube, choice));
        }
        check(await shownResult(page, cube) === '',
              `${cube}, ${row.what}: an answer before it was asked for`);
        await calculate(page, cube);
        const shown = await shownResult(page, cube);
        check(shown === row.shown,
              `${cube}, ${row.what}: shows "${shown}", the desktop "${row.shown}"`);
        await closeThroughItsButton(page, cube);
    }
    console.log(`answers: ${
        examples.calculators.reduce((sum, c) => sum + c.rows.length,
                                    0)} calculator rows, ${examples.cube.length} cube rows`);
    await page.close();
}

// The opening splash lasts its six seconds, then the welcome window shows and the splash goes.
async function checkStartUpRoad() {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        window.shown = [];
        new MutationObserver((changes) => {
            for (const change of changes) {
                for (const node of change.addedNodes) {
                    if (node.getAttribute?.('role') === 'dialog') {
                        window.shown.push(
                            {added : node.getAttribute('aria-label'), at : performance.now()});
                    }
                }
                for (const node of change.removedNodes) {
                    if (node.getAttribute?.('role') === 'dialog') {
                        window.shown.push(
                            {removed : node.getAttribute('aria-label'), at : performance.now()});
                    }
                }
            }
        }).observe(document, {childList : true, subtree : true});
    });
    await page.goto(siteUrl);
    const welcomeName = windows.get(road.welcome).accessibleName;
    await page.waitForFunction((name) => window.shown.some((each) => each.added === name),
                               {timeout : 15000}, welcomeName);
    const shown = await page.evaluate(() => window.shown);
    const splash = shown[0];
    const welcome = shown.find((each) => each.added === welcomeName);
    const timer = windows.get(road.openingSplash).timer.interval;
    check(splash && splash.added === program.title, 'the splash is the first window');
    check(welcome.at - splash.at >= timer,
          `the welcome window came ${
              Math.round(welcome.at - splash.at)} ms after the splash, before its ${timer} ms`);
    check(shown.some((each) => each.removed === program.title && each.at >= welcome.at),
          'the splash did not go when the welcome window came');
    check((await openDialogs(page)).length === 1, 'a window beside the welcome window');
    console.log(
        `start-up road: welcome window ${Math.round(welcome.at - splash.at)} ms after the splash`);
    await page.close();
}

async function checkLifecycle() {
    const page = await openPage();
    await toMainMenu(page);
    check(JSON.stringify(await openDialogs(page)) ===
              JSON.stringify([ windows.get(road.mainMenu).accessibleName ]),
          'Start leaves the main menu alone');

    // Each window at most once, whichever of its buttons is pressed again.
    for (const window of windows.values()) {
        if (!window.openedBy) {
            continue;
        }
        await openThroughItsRoad(page, window.name);
        if (window.initialFocus) {
            const focused = await page.evaluate(() => document.activeElement.id);
            check(focused === `${window.name}-${window.initialFocus}`,
                  `${window.name} opens with the focus on ${focused}`);
        }
        await pressButton(page, window.openedBy.window, window.openedBy.button);
        const count =
            await page.$$eval(`[role="dialog"] ${selectorOf(window.name, window.controls[0].name)}`,
                              (found) => found.length);
        check(count === 1,
              `${window.name} is open ${count} times after its button was pressed twice`);
        const topmost = await page.evaluate(
            () => [...document.querySelectorAll('[role="dialog"]')]
                      .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0]
                      .getAttribute('aria-label'));
        check(topmost === window.accessibleName, `${window.name} is not brought to the front`);
    }
    const cube = [...windows.values() ].find((window) => window.kind === 'cube');
    check(await page.$eval(selectorOf(cube.name, cube.controls[0].name),
                           (control) => control.closest('.window').classList.contains('tool')),
          'the cube window is not the tool window');

    // Close closes the window alone; opened again, it shows its initial texts.
    for (const calculator of examples.calculators) {
        const name = calculator.window;
        await openThroughItsRoad(page, name);
        const boxes = boxesOf(windows.get(name));
        await typeInto(page, name, boxes[0], '7');
        const before = (await openDialogs(page)).length;
        await closeThroughItsButton(page, name);
        check((await openDialogs(page)).length === before - 1,
              `${name}'s Close closed another window too`);
        await openThroughItsRoad(page, name);
        const texts = await Promise.all(
            boxes.map((box) => page.$eval(selectorOf(name, box), (input) => input.value)));
        check(JSON.stringify(texts) === JSON.stringify(calculator.initialTexts),
              `${name} opened again with ${JSON.stringify(texts)}`);
        check(await shownResult(page, name) === '', `${name} opened again showing an answer`);
    }

    // EXIT leaves the calculators open until the closing splash ends the program.
    await pressButton(page, road.mainMenu, road.menuExit);
    const closing = await openDialogs(page);
    check(closing.includes(program.title) &&
              !closing.includes(windows.get(road.mainMenu).accessibleName),
          'EXIT did not go to the closing splash');
    await page.waitForSelector('.ended button');
    check((await openDialogs(page)).length === 0, 'windows left after the closing splash');
    // Started again, and left by the close box of its last window.
    await page.click('.ended button');
    await toMainMenu(page);
    await page.click(`[aria-label="${windows.get(road.mainMenu).accessibleName}"] .closebox`);
    await page.waitForSelector('.ended button');
    check((await openDialogs(page)).length === 0, 'closing the last window left a window');
    // The welcome window's Exit leaves through the closing splash too.
    await page.click('.ended button');
    await waitForWindow(page, road.welcome);
    await page.click(selectorOf(road.welcome, road.welcomeExit));
    check(JSON.stringify(await openDialogs(page)) === JSON.stringify([ program.title ]),
          'Exit did not go to the closing splash');
    await page.waitForSelector('.ended button');
    console.log('lifecycle roads: checked');
    await page.close();
}

function findNodes(node, test, found = []) {
    if (test(node)) {
        found.push(node);
    }
    for (const child of node.children || []) {
        findNodes(child, test, found);
    }
    return found;
}

// What a screen reader reads: each window a dialog named as on the desktop, its boxes, buttons
// and option buttons named as there, the result described as "Result" and announced only after
// Calculate, and axe-core's rules met.
async function checkWindowAccessibility(page, window) {
    const panel = await page.$(`[role="dialog"][aria-label="${window.accessibleName}"]`);
    const tree = await page.accessibility.snapshot({root : panel, interestingOnly : false});
    check(tree && tree.role === 'dialog' && tree.name === window.accessibleName,
          `${window.name}: the dialog is named "${tree && tree.name}"`);
    for (const control of window.controls) {
        const role = {box : 'textbox', button : 'button', option : 'radio'}[control.kind];
        if (!role) {
            continue;
        }
        const named =
            findNodes(tree, (node) => node.role === role && node.name === control.accessibleName);
        check(named.length >= 1, `${window.name}: no ${role} named "${control.accessibleName}"`);
    }
    const result = window.controls.find((control) => control.name === window.result);
    if (result) {
        const live = await page.$eval(
            selectorOf(window.name, result.name),
            (label) => ({live : label.getAttribute('aria-live'), text : label.textContent}));
        check(live.live === 'polite' && live.text === '',
              `${window.name}: the result is not a quiet polite live region at opening`);
        const status = findNodes(tree, (node) => node.role === 'status');
        check(status.length === 1 && status[0].description === result.accessibleDescription,
              `${window.name}: the result is described as "${status[0] && status[0].description}"`);
    }
    const group = window.controls.find(
        (control) => control.buddy &&
                     window.controls.find((each) => each.name === control.buddy).kind === 'option');
    if (group) {
        check(findNodes(tree, (node) => node.role === 'radiogroup' && node.name === group.text)
                      .length === 1,
              `${window.name}: no option group named "${group.text}"`);
    }
    const violations = await page.evaluate(
        async () =>
            (await axe.run(document))
                .violations
                .filter((violation) =>
                            violation.impact === 'serious' || violation.impact === 'critical')
                .map((violation) => `${violation.id}: ${
                         violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
    check(violations.length === 0, `${window.name}: axe-core finds ${violations.join('; ')}`);
}

// What a screen reader reads: each window a dialog named as on the desktop, its boxes, buttons
// and option buttons named as there, the result described as "Result" and announced only after
// Calculate, and axe-core's rules met.
async function checkAccessibility() {
    const page = await openPage();
    await waitForWindow(page, road.welcome);
    await page.addScriptTag({content : axeSource});
    await checkWindowAccessibility(page, windows.get(road.welcome));
    await toMainMenu(page);
    for (const window of windows.values()) {
        if (window.kind === 'splash' || window.name === road.welcome) {
            continue;
        }
        await openThroughItsRoad(page, window.name);
        await checkWindowAccessibility(page, window);
    }
    // The splashes too.
    const splashPage = await openPage({fast : false});
    await splashPage.waitForSelector('[role="dialog"]');
    await splashPage.addScriptTag({content : axeSource});
    const splashViolations = await splashPage.evaluate(
        async () => (await axe.run(document))
                        .violations
                        .filter((violation) => violation.impact === 'serious' ||
                                               violation.impact === 'critical')
                        .map((violation) => violation.id));
    check(splashViolations.length === 0,
          `the splash: axe-core finds ${splashViolations.join(', ')}`);
    await splashPage.close();

    // The keyboard alone: Tab walks the window in a ring, Space presses the focused button.
    const calculator = windows.get(examples.calculators[0].window);
    await openThroughItsRoad(page, calculator.name);
    const walked = [];
    for (let press = 0; press < calculator.tabStops.length + 2; ++press) {
        walked.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press('Tab');
    }
    check(walked.every((id) => id.startsWith(`${calculator.name}-`)),
          `Tab left ${calculator.name}: ${walked.join(', ')}`);
    check(new Set(walked).size === calculator.tabStops.length, `Tab walked ${walked.join(', ')}`);
    await page.focus(selectorOf(calculator.name, calculator.calculate));
    await page.keyboard.press('Space');
    await page.waitForFunction((id) => document.getElementById(id).textContent !== '', {},
                               resultId(calculator.name));
    const outline = await page.$eval(selectorOf(calculator.name, calculator.calculate),
                                     (button) => getComputedStyle(button).outlineStyle);
    check(outline !== 'none', 'the focused button shows no focus frame after the keyboard moved');
    console.log('accessibility: checked every window');
    await page.close();
}

// Straight from disk, with no server.
async function checkFromDisk() {
    const page = await openPage({url : `file://${path.resolve(site, 'index.html')}`});
    await toMainMenu(page);
    const calculator = examples.calculators[0];
    const name = calculator.window;
    await openThroughItsRoad(page, name);
    const boxes = boxesOf(windows.get(name));
    for (let i = 0; i < boxes.length; ++i) {
        await typeInto(page, name, boxes[i], calculator.rows[0].typed[i]);
    }
    await calculate(page, name);
    await page
        .waitForFunction((id) => document.getElementById(id).textContent !== '', {timeout : 5000},
                         resultId(name))
        .catch(() => {});
    check(await shownResult(page, name) === calculator.rows[0].shown,
          'opened from disk, the page answers otherwise');
    const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts ].filter((font) => font.status === 'loaded').length;
    });
    check(fonts > 0, 'opened from disk, the page loads none of its faces');
    console.log('from disk: answers and faces');
    await page.close();
}

// Where the desktop has no new sentence for what is typed, its label keeps the last answer; the
// page's must too, and must not keep one where the desktop shows another.
async function checkKeptAnswers() {
    const page = await openPage();
    await toMainMenu(page);
    for (const row of desktop.typedTwice) {
        const name = row.window;
        const what = `${JSON.stringify(row.first)} then ${JSON.stringify(row.then)}`;
        await openThroughItsRoad(page, name);
        await typeAll(page, name, row.first);
        await calculate(page, name);
        await page
            .waitForFunction((id, text) => document.getElementById(id).textContent === text,
                             {timeout : 5000}, resultId(name), row.shownFirst)
            .catch(() => {});
        check(await shownResult(page, name) === row.shownFirst,
              `${name}, ${what}: first shows "${await shownResult(page, name)}"`);
        await typeAll(page, name, row.then);
        await calculateAndSettle(page, name);
        const shown = await shownResult(page, name);
        check(shown === row.shownThen,
              `${name}, ${what}: shows "${shown}", the desktop "${row.shownThen}"`);
        await closeThroughItsButton(page, name);
    }
    const kept = desktop.typedTwice.filter((row) => row.shownThen === row.shownFirst).length;
    console.log(`kept answers: ${desktop.typedTwice.length} rows, ${kept} where the label keeps`);
    await page.close();
}

// A click on an answer puts the focus on it, and Tab goes on from the result label's place in
// the window's tab order, as on the desktop.
async function checkTabAfterResult() {
    const page = await openPage();
    await toMainMenu(page);
    for (const calculator of examples.calculators) {
        const name = calculator.window;
        await openThroughItsRoad(page, name);
        await typeAll(page, name, calculator.rows[0].typed);
        await calculateAndSettle(page, name);
        await page.click(`#${resultId(name)}`);
        const clicked = await focusedControl(page, name);
        await page.keyboard.press('Tab');
        const next = await focusedControl(page, name);
        check(clicked === windows.get(name).result && next === calculator.afterResult,
              `${name}: a click on the answer focuses ${clicked}, then Tab ${next}, on the ` +
                  `desktop ${calculator.afterResult}`);
        await closeThroughItsButton(page, name);
    }
    console.log(`Tab after the answer: ${examples.calculators.length} calculators`);
    await page.close();
}

async function typeAll(page, window, texts) {
    const boxes = boxesOf(windows.get(window));
    for (let i = 0; i < boxes.length; ++i) {
        await typeInto(page, window, boxes[i], texts[i] ?? '');
    }
}

// Calculate, then until the result label has changed in any way, or a while has passed with
// nothing changed: a label that keeps its text may still be set again.
async function calculateAndSettle(page, window) {
    await page.evaluate((id) => {
        globalThis.resultChanges = 0;
        new MutationObserver(() => ++globalThis.resultChanges)
            .observe(document.getElementById(id),
                     {childList : true, subtree : true, characterData : true});
    }, resultId(window));
    await calculate(page, window);
    await page.waitForFunction(() => globalThis.resultChanges > 0, {timeout : 2000})
        .catch(() => {});
}

// The opening splash goes by its timer (checkStartUpRoad); the closing one, from a press on the
// welcome window's Exit or the main menu's EXIT to the ended screen, lasts its interval too.
async function checkClosingSplash() {
    const interval = windows.get(road.closingSplash).timer.interval;
    const slack = 3000;
    const roads = [
        {button : road.welcomeExit, window : road.welcome, toWindow : async () => {}},
        {button : road.menuExit, window : road.mainMenu, toWindow : toMainMenu},
    ];
    const lasted = await Promise.all(roads.map((each) => closingSplashLasts(each, interval)));
    roads.forEach((each, i) => {
        check(lasted[i] >= interval,
              `${each.window}'s ${each.button}: ended ${lasted[i]} ms after the press, before the ${
                  interval} ms of the closing splash`);
        check(lasted[i] < interval + slack,
              `${each.window}'s ${each.button}: ended ${lasted[i]} ms after the press`);
    });
    console.log(
        `closing splash: ended ${lasted.join(' ms and ')} ms after the press (${interval} ms)`);
}

async function closingSplashLasts({button, window, toWindow}, interval) {
    const page = await openPage({
        fast : false,
        watch : () => {
            document.addEventListener('click', () => (globalThis.pressedAt = performance.now()),
                                      true);
            new MutationObserver(() => {
                if (!globalThis.endedAt && document.querySelector('.ended')) {
                    globalThis.endedAt = performance.now();
                }
            }).observe(document, {childList : true, subtree : true});
        }
    });
    await waitForWindow(page, road.welcome);
    await toWindow(page);
    await page.click(selectorOf(window, button));
    await page.waitForSelector('.ended', {timeout : interval + 15000});
    const {pressedAt, endedAt} = await page.evaluate(
        () => ({pressedAt : globalThis.pressedAt, endedAt : globalThis.endedAt}));
    await page.close();
    return Math.round(endedAt - pressedAt);
}

// The control the focus is on, by its name in the window; anything else by its element.
async function focusedControl(page, window) {
    const id =
        await page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
    return id.startsWith(`${window}-`) ? id.slice(window.length + 1) : `<${id}>`;
}

async function pressTab(page, backwards) {
    if (backwards) {
        await page.keyboard.down('Shift');
    }
    await page.keyboard.press('Tab');
    if (backwards) {
        await page.keyboard.up('Shift');
    }
}

// From where the focus is, a key at a time until it comes back, as the desktop's were walked.
async function walkRing(page, window, backwards, longest) {
    const ring = [];
    const start = await focusedControl(page, window);
    for (let name = start; ring.length < longest && !ring.includes(name);) {
        ring.push(name);
        await pressTab(page, backwards);
        name = await focusedControl(page, window);
        if (name === start) {
            break;
        }
    }
    return ring;
}

// Forward, then back, against the desktop's walks from the same state.
async function checkRings(page, window, walked, what) {
    for (const [backwards, key] of [[ false, 'forward' ], [ true, 'backward' ]]) {
        const ring = await walkRing(page, window, backwards, walked[key].length + 2);
        check(JSON.stringify(ring) === JSON.stringify(walked[key]),
              `${window}${what}: ${backwards ? 'Shift+Tab' : 'Tab'} walks ${ring.join(', ')}; ` +
                  `the desktop ${walked[key].join(', ')}`);
    }
}

// Tab and Shift+Tab from each window's opening focus walk the desktop's rings.
async function checkTabRings() {
    const page = await openPage();
    await waitForWindow(page, road.welcome);
    let walked = 0;
    for (const window of windows.values()) {
        const rings = desktopWindows.get(window.name);
        if (rings.forward.length === 0) {
            continue;
        }
        if (window.name === road.welcome) {
            await checkRings(page, window.name, rings, '');
            await toMainMenu(page);
        } else {
            await openThroughItsRoad(page, window.name);
            await checkRings(page, window.name, rings, '');
            if (window.close) {
                await closeThroughItsButton(page, window.name);
            }
        }
        ++walked;
    }
    console.log(`Tab rings: ${walked} windows, both ways`);
    await page.close();
}

// What the page shows of the options and frames: each enabled, each option checked, and the
// colour of each text.
async function pageStates(page, window, names) {
    return page.evaluate((window, names) => {
        const states = {};
        for (const {name, kind} of names) {
            const element = document.getElementById(`${window}-${name}`);
            if (kind === 'option') {
                const wrapper = element.closest('label');
                const caption = [...wrapper.querySelectorAll('*') ].find(
                                    (each) => each !== element && each.textContent !== '') ||
                                wrapper;
                states[name] = {
                    enabled :
                        !element.matches(':disabled') && !wrapper.classList.contains('disabled'),
                    checked : element.checked,
                    colour : getComputedStyle(caption).color
                };
            } else {
                states[name] = {
                    enabled :
                        !element.matches(':disabled') && !element.classList.contains('disabled')
                };
            }
        }
        return states;
    }, window, names);
}

function rgb(hex) {
    const [r, g, b] = [ 1, 3, 5 ].map((at) => parseInt(hex.slice(at, at + 2), 16));
    return `rgb(${r}, ${g}, ${b})`;
}

function checkCubeStep(step, states, colours, what) {
    for (const [name, wanted] of Object.entries(step.options)) {
        const shown = states[name];
        check(shown.enabled === wanted.enabled && shown.checked === wanted.checked,
              `${what}: ${name} is ${JSON.stringify({...shown, colour : undefined})}, on the ` +
                  `desktop ${JSON.stringify(wanted)}`);
        const colour = rgb(colours[name][wanted.enabled ? 'enabled' : 'disabled']);
        check(shown.colour === colour,
              `${what}: ${name}${wanted.enabled ? '' : ', disabled,'} drawn in ${
                  shown.colour}, on the desktop ${colour}`);
    }
    for (const [name, enabled] of Object.entries(step.frames)) {
        check(states[name].enabled === enabled,
              `${what}: the frame ${name} is ${states[name].enabled ? 'enabled' : 'disabled'}`);
    }
}

// The cube through the desktop's run of choices: after each, every option's and frame's state
// and colour, the Tab rings where the desktop walked them, and what Calculate shows.
async function checkCubeStates() {
    const cube = desktop.cube.window;
    const names = windows.get(cube).controls.filter((control) => control.kind === 'option' ||
                                                                 control.kind === 'frame');
    const colours = desktopWindows.get(cube).colours;
    const page = await openPage();
    await toMainMenu(page);
    await openThroughItsRoad(page, cube);
    for (const [index, step] of desktop.cube.steps.entries()) {
        const what = `${cube}, choice ${index + 1} (${step.choose})`;
        await page.click(selectorOf(cube, step.choose));
        checkCubeStep(step, await pageStates(page, cube, names), colours, what);
        if (step.forward) {
            await checkRings(page, cube, step, ` after choice ${index + 1} (${step.choose})`);
        }
        await calculateAndSettle(page, cube);
        const shown = await shownResult(page, cube);
        check(shown === step.shown, `${what}: shows "${shown}", the desktop "${step.shown}"`);
    }
    console.log(`cube states: ${desktop.cube.steps.length} choices`);
    await page.close();
}

// Each text of the open window in the colour the desktop draws it in, enabled.
async function checkWindowColours(page, window) {
    const colours = desktopWindows.get(window.name).colours;
    const controls = window.controls.filter((control) => colours[control.name]);
    const shown = await page.evaluate((window, controls) => {
        const found = {};
        for (const {name, kind} of controls) {
            const element = document.getElementById(`${window}-${name}`);
            const drawn = kind === 'option'
                              ? [...element.closest('label').querySelectorAll('*') ].find(
                                    (each) => each !== element && each.textContent !== '')
                              : element;
            found[name] = drawn ? getComputedStyle(drawn).color : 'nothing';
        }
        return found;
    }, window.name, controls.map(({name, kind}) => ({name, kind})));
    for (const {name} of controls) {
        const colour = rgb(colours[name].enabled);
        check(shown[name] === colour,
              `${window.name}: ${name} drawn in ${shown[name]}, on the desktop ${colour}`);
    }
    return controls.length;
}

// The splashes at their real length, so that each is there long enough to be read; then every
// other window.
async function checkColours() {
    let checked = 0;
    const slow = await openPage({fast : false});
    await waitForWindow(slow, road.openingSplash);
    checked += await checkWindowColours(slow, windows.get(road.openingSplash));
    await waitForWindow(slow, road.welcome);
    await slow.click(selectorOf(road.welcome, road.welcomeExit));
    await waitForWindow(slow, road.closingSplash);
    checked += await checkWindowColours(slow, windows.get(road.closingSplash));
    await slow.close();

    const page = await openPage();
    await waitForWindow(page, road.welcome);
    checked += await checkWindowColours(page, windows.get(road.welcome));
    await toMainMenu(page);
    for (const window of windows.values()) {
        if (window.kind === 'splash' || window.name === road.welcome) {
            continue;
        }
        await openThroughItsRoad(page, window.name);
        checked += await checkWindowColours(page, window);
    }
    console.log(`colours: ${checked} texts as the desktop draws them`);
    await page.close();
}

// Every text a window's result label may show: the cube's formula table, a calculator's worked
// examples with the error among them, and what the desktop showed for the texts typed twice.
function answersOf(window) {
    if (window.kind === 'cube') {
        return desktop.cube.answers;
    }
    const rows = examples.calculators.find((each) => each.window === window.name)?.rows || [];
    const twice = desktop.typedTwice.filter((row) => row.window === window.name);
    return [
        ...rows.map((row) => row.shown), ...twice.flatMap((row) => [row.shownFirst, row.shownThen])
    ];
}

// Every text the worked examples type into that box of the window.
function typedInto(window, box) {
    const at = boxesOf(window).indexOf(box);
    const rows = examples.calculators.find((each) => each.window === window.name)?.rows || [];
    return rows.map((row) => row.typed[at]);
}

function faceOf(control) {
    return `GH ${control.font.family}|${control.font.bold ? 'bold' : 'normal'}`;
}

// For each family and weight, every character the record says is drawn in it.
function charactersByFace() {
    const faces = new Map();
    for (const window of windows.values()) {
        for (const control of window.controls) {
            const shown = faces.get(faceOf(control)) || new Set();
            faces.set(faceOf(control), shown);
            for (const character of control.shows) {
                shown.add(character);
            }
        }
    }
    return faces;
}

// Each control whose texts the tests know apart from the record, with those texts: every answer
// a result label showed on the desktop or the cube can give, every text typed into a box.
function knownTexts() {
    const known = [];
    for (const window of windows.values()) {
        for (const control of window.controls) {
            if (control.name === window.result) {
                known.push({window, control, texts : answersOf(window)});
            } else if (control.kind === 'box') {
                known.push({window, control, texts : typedInto(window, control.name)});
            }
        }
    }
    return known;
}

// The faces as the site's stylesheet names them: family and weight to the file served.
async function servedFaces() {
    const css = await (await fetch(new URL(siteName(site, 'fonts.css'), siteUrl))).text();
    const faces = new Map();
    for (const [, rule] of css.matchAll(/@font-face\s*\{([^}]*)\}/g)) {
        const family = /font-family:\s*"([^"]+)"/.exec(rule)[1];
        const weight = /font-weight:\s*(\w+)/.exec(rule)[1];
        const url = /url\("([^"]+)"\)/.exec(rule)[1];
        faces.set(`${family}|${weight}`, url);
    }
    return faces;
}

// Each face as served holds each character drawn in it, read from the face's own character map:
// a missing one would be drawn in some other face of the browser's. What the record says a
// control shows, and apart from it every answer and typed text the tests know, each in the face
// of the control that draws it and in that control's `shows`.
async function checkFaces() {
    const served = await servedFaces();
    const held = new Map();
    for (const [face, url] of served) {
        const response = await fetch(new URL(url, siteUrl));
        held.set(face, heldCharacters(Buffer.from(await response.arrayBuffer())));
    }
    const lacking =
        (characters,
         holds) => [...new Set(characters)].filter((character) => !holds(character)).join('');
    let characters = 0;
    for (const [face, shown] of charactersByFace()) {
        if (!check(held.has(face), `${face}: the site serves no such face`)) {
            continue;
        }
        const missing = lacking(shown, (character) => held.get(face).has(character.codePointAt(0)));
        check(!missing, `${face} (${served.get(face)}) lacks ${JSON.stringify(missing)}`);
        characters += shown.size;
    }
    let texts = 0;
    for (const {window, control, texts : known} of knownTexts()) {
        const face = held.get(faceOf(control));
        for (const text of known) {
            const unheld = lacking(text, (character) => face?.has(character.codePointAt(0)));
            check(!unheld, `${window.name}, ${control.name}: its face ${faceOf(control)} lacks ${
                               JSON.stringify(unheld)} of "${text}"`);
            const unlisted = lacking(text, (character) => control.shows.includes(character));
            check(!unlisted, `${window.name}, ${control.name}: the record's shows lacks ${
                                 JSON.stringify(unlisted)} of "${text}"`);
        }
        texts += known.length;
    }
    console.log(`faces: ${served.size} served, holding the ${characters} characters drawn in them` +
                ` and every character of ${texts} answers and typed texts`);
}

await runChecks('web tests',
                [
                    checkAnswers, checkKeptAnswers, checkTabAfterResult, checkStartUpRoad,
                    checkClosingSplash, checkLifecycle, checkTabRings, checkCubeStates,
                    checkColours, checkFaces, checkAccessibility, checkFromDisk
                ],
                browser, () => server.close());
