// What the page's tests share: the site served on the loopback, Debian's Chromium headless, a
// page of the site whose timers run fifty times faster, and a player's hands on it: taps (or
// clicks, without a touch screen) where the control shows, typing, and the worked examples the
// desktop's window tests read. Each test file names its checks and runs them with runChecks.

import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {createChecks} from './checks.mjs';
import {idOf, selectorOf} from './keyboard-hands.mjs';
import {browserOptions, programRoad, readProgram, serve, serverUrl} from './local-site.mjs';

export async function startTests([ siteFolder, recordFile, examplesFile ]) {
    const examples = JSON.parse(fs.readFileSync(examplesFile, 'utf8'));
    const program = readProgram(recordFile);
    const windows = new Map(program.windows.map((window) => [window.name, window]));
    const road = programRoad(program);
    const cube = [...windows.values() ].find((window) => window.kind === 'cube');

    const {check, runChecks : runAll} = createChecks();

    const server = await serve(path.resolve(siteFolder));
    const browser = await puppeteer.launch(browserOptions([
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
        '--disable-backgrounding-occluded-windows'
    ]));

    // A page of the site at the viewport, its timers fifty times faster so that the splashes pass
    // in a moment, and any error it raises a failure.
    // `before` runs once the page is made, before it loads; `url` is the site's own by default.
    async function openPage(viewport, {media = [], url = serverUrl(server), before = null} = {}) {
        const page = await browser.newPage();
        page.on('pageerror', (error) => check(false, `the page raised: ${error.message}`));
        await page.setViewport(viewport);
        // Through the protocol: puppeteer's own list of media features lacks forced colours.
        const client = await page.createCDPSession();
        await client.send('Emulation.setEmulatedMedia', {features : media});
        await page.evaluateOnNewDocument(() => {
            const later = window.setTimeout;
            window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
        });
        if (before) {
            await before(page);
        }
        await page.bringToFront();
        await page.goto(url);
        return page;
    }

    const sizeName = (viewport) => `${viewport.width} x ${viewport.height}`;

    // Two frames later, the page has followed a change of the viewport.
    async function settle(page) {
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
                                                  () => requestAnimationFrame(resolve))));
    }

    // A tap where a player's thumb finds the control: scrolled to the middle of the screen, clear
    // of the title bar and the answer held at the bottom.
    async function tap(page, selector) {
        const {x, y} = await page.$eval(selector, (element) => {
            element.scrollIntoView({block : 'center'});
            const rect = (element.closest('.option') || element).getBoundingClientRect();
            return {x : rect.left + rect.width / 2, y : rect.top + rect.height / 2};
        });
        if (page.viewport().hasTouch) {
            await page.touchscreen.tap(x, y);
        } else {
            await page.mouse.click(x, y);
        }
    }

    async function waitForWindow(page, name) {
        await page.waitForSelector(
            `.window:not(.behind) ${selectorOf(name, windows.get(name).controls[0].name)}`);
    }

    // The window's boxes, top to bottom, as the worked examples list what is typed.
    function boxesOf(window) {
        return window.controls.filter((control) => control.kind === 'box')
            .sort((a, b) => a.y - b.y || a.x - b.x)
            .map((control) => control.name);
    }

    // The windows that lead to a window, from the main menu.
    function openers(name) {
        const chain = [];
        for (let window = windows.get(name); window.openedBy;
             window = windows.get(window.openedBy.window)) {
            chain.unshift(window);
        }
        return chain;
    }

    async function tapOpen(page, name) {
        for (const window of openers(name)) {
            await tap(page, selectorOf(window.openedBy.window, window.openedBy.button));
            await waitForWindow(page, window.name);
        }
    }

    // Closes the window with its Close button: the window below shows again, with the focus back on
    // the control that opened the closed one.
    async function tapClose(page, name, what) {
        const window = windows.get(name);
        await tap(page, selectorOf(name, window.close));
        await page.waitForFunction((id) => !document.getElementById(id), {},
                                   idOf(name, window.close));
        const {openedBy} = window;
        const focus = await page.evaluate(() => ({
                                              id : document.activeElement.id,
                                              shown : !document.activeElement.closest('.behind')
                                          }));
        check(focus.id === idOf(openedBy.window, openedBy.button) && focus.shown,
              `focus back: ${what}: after ${name} closed, the focus is on "${
                  focus.id}", not on its opener`);
    }

    async function tapCloseAll(page, name, what) {
        for (const window of openers(name).reverse()) {
            await tapClose(page, window.name, what);
        }
    }

    async function typeInto(page, window, box, text) {
        const selector = selectorOf(window, box);
        await tap(page, selector);
        await page.$eval(selector, (input) => input.select());
        await page.keyboard.press('Backspace');
        await page.keyboard.type(text);
    }

    async function shownResult(page, window) {
        return page.$eval(selectorOf(window, windows.get(window).result),
                          (label) => label.textContent);
    }

    async function tapCalculate(page, window, expected) {
        await tap(page, selectorOf(window, windows.get(window).calculate));
        await page
            .waitForFunction((id, text) => document.getElementById(id).textContent === text,
                             {timeout : 5000}, idOf(window, windows.get(window).result), expected)
            .catch(() => {});
        return shownResult(page, window);
    }

    // A worked example entered by taps and typing, and its answer as the window shows it.
    async function answerExample(page, name, row) {
        if (row.choices) {
            for (const choice of row.choices) {
                await tap(page, selectorOf(name, choice));
            }
        } else {
            const boxes = boxesOf(windows.get(name));
            for (let box = 0; box < boxes.length; ++box) {
                await typeInto(page, name, boxes[box], row.typed[box]);
            }
            if (row.choose) {
                await tap(page, selectorOf(name, row.choose));
            }
        }
        return tapCalculate(page, name, row.shown);
    }

    // The windows that answer, and each one's worked examples: the calculators' rows and the
    // cube's.
    const answering = [...examples.calculators.map((calculator) => calculator.window), cube.name ];
    const examplesOf = (name) =>
        name === cube.name
            ? examples.cube
            : examples.calculators.find((calculator) => calculator.window === name).rows;

    const siteUrl = serverUrl(server);

    const runChecks = (label, checks) => runAll(label, checks, browser, () => server.close());

    return {
        examples,
        program,
        windows,
        road,
        cube,
        check,
        browser,
        siteUrl,
        openPage,
        idOf,
        selectorOf,
        sizeName,
        settle,
        tap,
        waitForWindow,
        boxesOf,
        openers,
        tapOpen,
        tapClose,
        tapCloseAll,
        typeInto,
        shownResult,
        tapCalculate,
        answerExample,
        answering,
        examplesOf,
        runChecks
    };
}
