// The web edition in Debian's Chromium, headless: the worked examples through the page, each
// shown text the desktop's; the start-up, lifecycle and exit roads; what assistive technology
// reads, checked against the names the desktop gives; axe-core on every window; a phone's
// viewport; and the page opened from disk.
//
// Usage: node web-test.mjs SITE-FOLDER EXAMPLES-FILE
// Prints a line per check and ends with "web tests: all passed" or the failures; exits 1 on any.

import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {BrowserOptions, ReadProgram, Serve, ServerUrl} from './local-site.mjs';

const [siteFolder, examplesFile] = process.argv.slice(2);
const site = path.resolve(siteFolder);
const examples = JSON.parse(fs.readFileSync(examplesFile, 'utf8'));
const program = ReadProgram(site);
const windows = new Map(program.windows.map((window) => [window.name, window]));
const road = program.road;
const axeSource =
    fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const failures = [];
function Check(condition, what) {
    if (!condition) {
        failures.push(what);
        console.log(`FAIL: ${what}`);
    }
    return condition;
}

const server = await Serve(site);
const siteUrl = ServerUrl(server);

// Pages left open behind others keep their timers: every check has a page of its own.
const browser = await puppeteer.launch(BrowserOptions([
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows'
]));

// A page of the site. With `fast`, the page's timers run fifty times faster, so that the six
// seconds of each splash pass in a moment; the start-up road checks them at their real length.
async function OpenPage(
    {fast = true, url = siteUrl, viewport = { width: 1280, height: 800 }} = {}) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => Check(false, `the page raised: ${error.message}`));
    await page.setViewport(viewport);
    if (fast) {
        await page.evaluateOnNewDocument(() => {
            const later = window.setTimeout;
            window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
        });
    }
    await page.bringToFront();
    await page.goto(url);
    return page;
}

const Selector = (window, control) => `#${CSS_escape(`${window}-${control}`)}`;
function CSS_escape(id) { return id.replace(/([^\w-])/g, '\\$1'); }

async function OpenDialogs(page) {
    return page.$$eval('[role="dialog"]',
                       (dialogs) => dialogs.map((dialog) => dialog.getAttribute('aria-label')));
}

async function WaitForWindow(page, name) {
    await page.waitForSelector(
        `[role="dialog"] ${Selector(name, windows.get(name).controls[0].name)}`);
}

// From the splash to the main menu, as a player goes.
async function ToMainMenu(page) {
    await WaitForWindow(page, road.welcome);
    await page.click(Selector(road.welcome, road.start));
    await WaitForWindow(page, road.mainMenu);
}

// The button pressed from the keyboard: focused, which brings its window to the front as a
// click would, and Space. Windows open centred, over each other, as on the desktop.
async function Press(page, window, button) {
    await page.focus(Selector(window, button));
    await page.keyboard.press('Space');
}

// Opens the window through the buttons that open it, from the main menu.
async function OpenThroughItsRoad(page, name) {
    const window = windows.get(name);
    if (window.openedBy) {
        if (!(await page.$(Selector(window.openedBy.window, window.openedBy.button)))) {
            await OpenThroughItsRoad(page, window.openedBy.window);
        }
        await Press(page, window.openedBy.window, window.openedBy.button);
    }
    await WaitForWindow(page, name);
}

async function CloseThroughItsButton(page, name) {
    await page.click(Selector(name, windows.get(name).close));
    await page.waitForFunction((id) => !document.getElementById(id), {},
                               `${name}-${windows.get(name).close}`);
}

// The window's boxes, top to bottom.
function Boxes(window) {
    return window.controls.filter((control) => control.kind === 'box')
        .sort((a, b) => a.y - b.y || a.x - b.x)
        .map((control) => control.name);
}

async function TypeInto(page, window, box, text) {
    const selector = Selector(window, box);
    await page.focus(selector);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

async function Result(page, window) {
    const result = windows.get(window).controls.find((control) => control.result);
    return page.$eval(Selector(window, result.name), (label) => label.textContent);
}

async function Calculate(page, window) {
    const before =
        await page.$eval(Selector(window, windows.get(window).calculate), () => performance.now());
    await page.click(Selector(window, windows.get(window).calculate));
    // The answer is set within the click's own turn, once the module is there.
    await page.waitForFunction(() => true);
    return before;
}

// A range such as "4 - 20" stays on one line, at the label's width and at every narrower one, so
// that no line starts with a dash read as a minus.
async function CheckRangeOnOneLine(page, window, what) {
    const result = windows.get(window).controls.find((control) => control.result);
    const split = await page.$eval(Selector(window, result.name), (label) => {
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
        const Place = (offset) => {
            const {node, at} = nodes.findLast((each) => each.at <= offset);
            return [ node, offset - at ];
        };
        const span = document.createRange();
        span.setStart(...Place(range.index));
        span.setEnd(...Place(range.index + range[0].length - 1));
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
    Check(split === null, `${window}, ${what}: ${split}`);
}

async function CheckAnswers() {
    const page = await OpenPage();
    await ToMainMenu(page);
    for (const calculator of examples.calculators) {
        const name = calculator.window;
        for (const row of calculator.rows) {
            await OpenThroughItsRoad(page, name);
            const boxes = Boxes(windows.get(name));
            for (let i = 0; i < boxes.length; ++i) {
                await TypeInto(page, name, boxes[i], row.typed[i]);
            }
            if (row.choose) {
                await page.click(Selector(name, row.choose));
            }
            for (let press = 0; press < 2; ++press) {
                await Calculate(page, name);
                await page
                    .waitForFunction((id, text) => document.getElementById(id).textContent === text,
                                     {timeout : 5000}, `${name}-lblResult`, row.shown)
                    .catch(() => {});
                const shown = await Result(page, name);
                Check(shown === row.shown,
                      `${name}, ${row.what}: shows "${shown}", the desktop "${row.shown}"`);
            }
            await CheckRangeOnOneLine(page, name, row.what);
            const typed = await Promise.all(
                boxes.map((box) => page.$eval(Selector(name, box), (input) => input.value)));
            Check(JSON.stringify(typed) === JSON.stringify(row.typed),
                  `${name}, ${row.what}: the boxes changed`);
            await CloseThroughItsButton(page, name);
        }
    }
    const cube = [...windows.values() ].find((window) => window.kind === 'cube').name;
    for (const row of examples.cube) {
        await OpenThroughItsRoad(page, cube);
        for (const choice of row.choices) {
            await page.click(Selector(cube, choice));
        }
        Check(await Result(page, cube) === '',
              `${cube}, ${row.what}: an answer before it was asked for`);
        await Calculate(page, cube);
        const shown = await Result(page, cube);
        Check(shown === row.shown,
              `${cube}, ${row.what}: shows "${shown}", the desktop "${row.shown}"`);
        await CloseThroughItsButton(page, cube);
    }
    console.log(`answers: ${
        examples.calculators.reduce((sum, c) => sum + c.rows.length,
                                    0)} calculator rows, ${examples.cube.length} cube rows`);
    await page.close();
}

// The opening splash lasts its six seconds, then the welcome window shows and the splash goes.
async function CheckStartUpRoad() {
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
    const timer = windows.get(road.openingSplash).timer;
    Check(splash && splash.added === program.title, 'the splash is the first window');
    Check(welcome.at - splash.at >= timer,
          `the welcome window came ${
              Math.round(welcome.at - splash.at)} ms after the splash, before its ${timer} ms`);
    Check(shown.some((each) => each.removed === program.title && each.at >= welcome.at),
          'the splash did not go when the welcome window came');
    Check((await OpenDialogs(page)).length === 1, 'a window beside the welcome window');
    console.log(
        `start-up road: welcome window ${Math.round(welcome.at - splash.at)} ms after the splash`);
    await page.close();
}

async function CheckLifecycle() {
    const page = await OpenPage();
    await ToMainMenu(page);
    Check(JSON.stringify(await OpenDialogs(page)) ===
              JSON.stringify([ windows.get(road.mainMenu).accessibleName ]),
          'Start leaves the main menu alone');

    // Each window at most once, whichever of its buttons is pressed again.
    for (const window of windows.values()) {
        if (!window.openedBy) {
            continue;
        }
        await OpenThroughItsRoad(page, window.name);
        if (window.initialFocus) {
            const focused = await page.evaluate(() => document.activeElement.id);
            Check(focused === `${window.name}-${window.initialFocus}`,
                  `${window.name} opens with the focus on ${focused}`);
        }
        await Press(page, window.openedBy.window, window.openedBy.button);
        const count =
            await page.$$eval(`[role="dialog"] ${Selector(window.name, window.controls[0].name)}`,
                              (found) => found.length);
        Check(count === 1,
              `${window.name} is open ${count} times after its button was pressed twice`);
        const topmost = await page.evaluate(
            () => [...document.querySelectorAll('[role="dialog"]')]
                      .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0]
                      .getAttribute('aria-label'));
        Check(topmost === window.accessibleName, `${window.name} is not brought to the front`);
    }
    const cube = [...windows.values() ].find((window) => window.kind === 'cube');
    Check(await page.$eval(Selector(cube.name, cube.controls[0].name),
                           (control) => control.closest('.window').classList.contains('tool')),
          'the cube window is not the tool window');

    // Close closes the window alone; opened again, it shows its initial texts.
    for (const calculator of examples.calculators) {
        const name = calculator.window;
        await OpenThroughItsRoad(page, name);
        const boxes = Boxes(windows.get(name));
        await TypeInto(page, name, boxes[0], '7');
        const before = (await OpenDialogs(page)).length;
        await CloseThroughItsButton(page, name);
        Check((await OpenDialogs(page)).length === before - 1,
              `${name}'s Close closed another window too`);
        await OpenThroughItsRoad(page, name);
        const texts = await Promise.all(
            boxes.map((box) => page.$eval(Selector(name, box), (input) => input.value)));
        Check(JSON.stringify(texts) === JSON.stringify(calculator.initialTexts),
              `${name} opened again with ${JSON.stringify(texts)}`);
        Check(await Result(page, name) === '', `${name} opened again showing an answer`);
    }

    // EXIT leaves the calculators open until the closing splash ends the program.
    await Press(page, road.mainMenu, road.menuExit);
    const closing = await OpenDialogs(page);
    Check(closing.includes(program.title) &&
              !closing.includes(windows.get(road.mainMenu).accessibleName),
          'EXIT did not go to the closing splash');
    await page.waitForSelector('.ended button');
    Check((await OpenDialogs(page)).length === 0, 'windows left after the closing splash');
    // Started again, and left by the close box of its last window.
    await page.click('.ended button');
    await ToMainMenu(page);
    await page.click(`[aria-label="${windows.get(road.mainMenu).accessibleName}"] .closebox`);
    await page.waitForSelector('.ended button');
    Check((await OpenDialogs(page)).length === 0, 'closing the last window left a window');
    // The welcome window's Exit leaves through the closing splash too.
    await page.click('.ended button');
    await WaitForWindow(page, road.welcome);
    await page.click(Selector(road.welcome, road.welcomeExit));
    Check(JSON.stringify(await OpenDialogs(page)) === JSON.stringify([ program.title ]),
          'Exit did not go to the closing splash');
    await page.waitForSelector('.ended button');
    console.log('lifecycle roads: checked');
    await page.close();
}

function Find(node, test, found = []) {
    if (test(node)) {
        found.push(node);
    }
    for (const child of node.children || []) {
        Find(child, test, found);
    }
    return found;
}

// What a screen reader reads: each window a dialog named as on the desktop, its boxes, buttons
// and option buttons named as there, the result described as "Result" and announced only after
// Calculate, and axe-core's rules met.
async function CheckWindowAccessibility(page, window) {
    const panel = await page.$(`[role="dialog"][aria-label="${window.accessibleName}"]`);
    const tree = await page.accessibility.snapshot({root : panel, interestingOnly : false});
    Check(tree && tree.role === 'dialog' && tree.name === window.accessibleName,
          `${window.name}: the dialog is named "${tree && tree.name}"`);
    for (const control of window.controls) {
        const role = {box : 'textbox', button : 'button', option : 'radio'}[control.kind];
        if (!role) {
            continue;
        }
        const named =
            Find(tree, (node) => node.role === role && node.name === control.accessibleName);
        Check(named.length >= 1, `${window.name}: no ${role} named "${control.accessibleName}"`);
    }
    const result = window.controls.find((control) => control.result);
    if (result) {
        const live = await page.$eval(
            Selector(window.name, result.name),
            (label) => ({live : label.getAttribute('aria-live'), text : label.textContent}));
        Check(live.live === 'polite' && live.text === '',
              `${window.name}: the result is not a quiet polite live region at opening`);
        const status = Find(tree, (node) => node.role === 'status');
        Check(status.length === 1 && status[0].description === result.accessibleDescription,
              `${window.name}: the result is described as "${status[0] && status[0].description}"`);
    }
    const group = window.controls.find(
        (control) => control.buddy &&
                     window.controls.find((each) => each.name === control.buddy).kind === 'option');
    if (group) {
        Check(
            Find(tree, (node) => node.role === 'radiogroup' && node.name === group.text).length ===
                1,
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
    Check(violations.length === 0, `${window.name}: axe-core finds ${violations.join('; ')}`);
}

// What a screen reader reads: each window a dialog named as on the desktop, its boxes, buttons
// and option buttons named as there, the result described as "Result" and announced only after
// Calculate, and axe-core's rules met.
async function CheckAccessibility() {
    const page = await OpenPage();
    await WaitForWindow(page, road.welcome);
    await page.addScriptTag({content : axeSource});
    await CheckWindowAccessibility(page, windows.get(road.welcome));
    await ToMainMenu(page);
    for (const window of windows.values()) {
        if (window.kind === 'splash' || window.name === road.welcome) {
            continue;
        }
        await OpenThroughItsRoad(page, window.name);
        await CheckWindowAccessibility(page, window);
    }
    // The splashes too.
    const splashPage = await OpenPage({fast : false});
    await splashPage.waitForSelector('[role="dialog"]');
    await splashPage.addScriptTag({content : axeSource});
    const splashViolations = await splashPage.evaluate(
        async () => (await axe.run(document))
                        .violations
                        .filter((violation) => violation.impact === 'serious' ||
                                               violation.impact === 'critical')
                        .map((violation) => violation.id));
    Check(splashViolations.length === 0,
          `the splash: axe-core finds ${splashViolations.join(', ')}`);
    await splashPage.close();

    // The keyboard alone: Tab walks the window in a ring, Space presses the focused button.
    const calculator = windows.get(examples.calculators[0].window);
    await OpenThroughItsRoad(page, calculator.name);
    const walked = [];
    for (let press = 0; press < calculator.tabOrder.length + 2; ++press) {
        walked.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press('Tab');
    }
    Check(walked.every((id) => id.startsWith(`${calculator.name}-`)),
          `Tab left ${calculator.name}: ${walked.join(', ')}`);
    Check(new Set(walked).size === calculator.tabOrder.length, `Tab walked ${walked.join(', ')}`);
    await page.focus(Selector(calculator.name, calculator.calculate));
    await page.keyboard.press('Space');
    await page.waitForFunction((id) => document.getElementById(id).textContent !== '', {},
                               `${calculator.name}-lblResult`);
    const outline = await page.$eval(Selector(calculator.name, calculator.calculate),
                                     (button) => getComputedStyle(button).outlineStyle);
    Check(outline !== 'none', 'the focused button shows no focus frame after the keyboard moved');
    console.log('accessibility: checked every window');
    await page.close();
}

async function CheckFit(page, window) {
    const measured = await page.evaluate((name, first) => {
        const panel = document.getElementById(`${name}-${first}`).closest('.window');
        const client = panel.querySelector('.client');
        const scroller = panel.querySelector('.scroller');
        const zoom = Number(client.style.zoom || 1);
        const sizes = [...client.querySelectorAll('*') ]
                          .map((element) => parseFloat(getComputedStyle(element).fontSize))
                          .filter(Boolean);
        return {
            pageWidth : document.documentElement.scrollWidth,
            viewport : document.documentElement.clientWidth,
            zoom,
            smallest : Math.min(...sizes) * zoom,
            scrolls : scroller.scrollWidth > scroller.clientWidth,
            right : panel.getBoundingClientRect().right
        };
    }, window.name, window.controls[0].name);
    Check(measured.pageWidth <= measured.viewport,
          `${window.name}: the page scrolls sideways (${measured.pageWidth} px)`);
    Check(measured.smallest >= 9 - 0.01,
          `${window.name}: text of ${measured.smallest.toFixed(1)} px`);
    Check(measured.right <= measured.viewport + 0.5,
          `${window.name}: its panel reaches past the viewport`);
    Check(measured.scrolls === window.width * measured.zoom > measured.viewport,
          `${window.name}: scrolls ${measured.scrolls} at ${measured.zoom.toFixed(2)}`);
    console.log(`360 px: ${window.name} at ${measured.zoom.toFixed(2)}${
        measured.scrolls ? ', scrolling in its panel' : ''}`);
}

// A phone: the page never scrolls sideways, a window keeps its layout scaled to the width but
// never below 9 px text, a window still too wide scrolls in its own panel, and taps work.
async function CheckSmallScreen() {
    const page = await OpenPage({
        viewport :
            {width : 360, height : 740, isMobile : true, hasTouch : true, deviceScaleFactor : 2}
    });
    await WaitForWindow(page, road.welcome);
    await CheckFit(page, windows.get(road.welcome));
    await page.tap(Selector(road.welcome, road.start));
    await WaitForWindow(page, road.mainMenu);
    for (const window of windows.values()) {
        if (window.kind === 'splash' || window.name === road.welcome) {
            continue;
        }
        await OpenThroughItsRoad(page, window.name);
        await CheckFit(page, window);
    }
    // Every box takes every character a number may hold from a phone's keyboard.
    const boxes =
        await page.$$eval('input[type="text"]', (inputs) => inputs.map((input) => input.inputMode));
    Check(boxes.length > 0 && boxes.every((mode) => mode === '' || mode === 'text'),
          'a box asks for a keyboard without all of a number\'s characters');
    await page.close();
}

// Straight from disk, with no server.
async function CheckFromDisk() {
    const page = await OpenPage({url : `file://${path.resolve(site, 'index.html')}`});
    await ToMainMenu(page);
    const calculator = examples.calculators[0];
    const name = calculator.window;
    await OpenThroughItsRoad(page, name);
    const boxes = Boxes(windows.get(name));
    for (let i = 0; i < boxes.length; ++i) {
        await TypeInto(page, name, boxes[i], calculator.rows[0].typed[i]);
    }
    await Calculate(page, name);
    await page
        .waitForFunction((id) => document.getElementById(id).textContent !== '', {timeout : 5000},
                         `${name}-lblResult`)
        .catch(() => {});
    Check(await Result(page, name) === calculator.rows[0].shown,
          'opened from disk, the page answers otherwise');
    const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts ].filter((font) => font.status === 'loaded').length;
    });
    Check(fonts > 0, 'opened from disk, the page loads none of its faces');
    console.log('from disk: answers and faces');
    await page.close();
}

try {
    const only = process.env.ONLY;
    for (const check of [CheckAnswers, CheckStartUpRoad, CheckLifecycle, CheckAccessibility,
                         CheckSmallScreen, CheckFromDisk]
             .filter((each) => !only || each.name === only)) {
        try {
            await check();
        } catch (error) {
            Check(false, `${check.name} stopped: ${error.message}`);
        }
        for (const page of await browser.pages()) {
            await page.close();
        }
    }
} finally {
    await browser.close();
    server.close();
}
if (failures.length) {
    console.log(`web tests: FAILED, ${failures.length} failures`);
    process.exit(1);
}
console.log('web tests: all passed');
