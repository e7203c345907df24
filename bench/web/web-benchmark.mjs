// The web edition's figures, in Debian's Chromium, headless, from a static server on the
// loopback: the weight of everything the page loads at 1x; navigation to the splash's first
// paint beside a plain page with one line of text, the web's bare window; a Calculate click to
// its answer painted, in every calculator; and Lighthouse's performance and accessibility scores.
// It prints table rows for scripts/benchmark.sh and asserts nothing.
//
// Usage: node web-benchmark.mjs SITE-FOLDER RECORD-FILE [runs, default 21]

import lighthouse from 'lighthouse';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {
    browserOptions,
    programRoad,
    readProgram,
    serve,
    serverUrl
} from '../../tests/web/local-site.mjs';

const site = path.resolve(process.argv[2]);
const program = readProgram(process.argv[3]);
const road = programRoad(program);
const runs = Number(process.argv[4] || 21);

// The web's bare window: a page with one line of text, beside the site.
const plain = fs.mkdtempSync(path.join(os.tmpdir(), 'plain-page-'));
fs.writeFileSync(
    path.join(plain, 'index.html'),
    '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Plain</title></head>' +
        '<body><p>One line of text.</p></body></html>');

const siteServer = await serve(site);
const plainServer = await serve(plain);
const siteUrl = serverUrl(siteServer);
const plainUrl = serverUrl(plainServer);

const browser = await puppeteer.launch(browserOptions());

function median(values) {
    const sorted = [...values ].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function row(measure, value, unit, beside = '', besideValue = null, goal = '') {
    const shown = (number) =>
        (number === null
             ? ''
             : `${number.toFixed(unit === 'KB' || unit === 'ms' ? 1 : 0)} ${unit}`.trim());
    const ratio = besideValue ? (value / besideValue).toFixed(2) : '';
    const met = goal ? (goal.met ? 'met' : 'MISSED') : '';
    console.log(`| ${measure.padEnd(50)} | ${shown(value).padStart(14)} | ${beside.padEnd(22)} | ` +
                `${shown(besideValue).padStart(14)} | ${ratio.padStart(6)} | ${
                    (goal.text || '').padEnd(9)} | ${met.padEnd(6)} |`);
}

// Everything the page loads at 1x, as the server sends it: the page's requests while every window
// is opened once, so that each face and picture a window shows is among them.
async function measureWeight() {
    const page = await browser.newPage();
    // Counted by the browser as each load finishes: reading each body back in a handler of the
    // page's responses lost those still arriving as the page closed.
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    const ours = new Set();
    let bytes = 0;
    client.on('Network.responseReceived', ({requestId, response}) => {
        if (response.url.startsWith(siteUrl)) {
            ours.add(requestId);
        }
    });
    client.on('Network.loadingFinished', ({requestId, encodedDataLength}) => {
        if (ours.has(requestId)) {
            bytes += encodedDataLength;
        }
    });
    await page.evaluateOnNewDocument(() => {
        const later = window.setTimeout;
        window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
    });
    await page.goto(siteUrl, {waitUntil : 'networkidle0'});
    await page.waitForSelector(`#${road.welcome}-${road.start}`);
    await page.click(`#${road.welcome}-${road.start}`);
    for (const window of program.windows) {
        if (window.openedBy && window.openedBy.window === road.mainMenu) {
            await page.focus(`#${road.mainMenu}-${window.openedBy.button}`);
            await page.keyboard.press('Space');
        }
    }
    await page.evaluate(() => document.fonts.ready);
    await new Promise((resolve) => setTimeout(resolve, 500));
    await page.close();
    return bytes / 1000;
}

// Navigation to the first paint with content: the splash's, or the plain page's line.
async function firstPaint(url) {
    const page = await browser.newPage();
    await page.goto(url, {waitUntil : 'load'});
    const paint = await page.evaluate(
        () => new Promise((resolve) => {
            const found = performance.getEntriesByName('first-contentful-paint')[0];
            if (found) {
                resolve(found.startTime);
                return;
            }
            new PerformanceObserver(
                (list) => resolve(list.getEntriesByName('first-contentful-paint')[0].startTime))
                .observe({type : 'paint', buffered : true});
        }));
    await page.close();
    return paint;
}

// From the click's event to the frame that paints its answer, over alternating inputs.
async function clickToAnswer(calculator, clicks = 200) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        const later = window.setTimeout;
        window.setTimeout = (run, ms, ...rest) => later(run, (ms || 0) / 50, ...rest);
    });
    await page.goto(siteUrl);
    await page.waitForSelector(`#${road.welcome}-${road.start}`);
    await page.click(`#${road.welcome}-${road.start}`);
    const window = program.windows.find((each) => each.name === calculator);
    const buttons = [];
    for (let at = window; at.openedBy;
         at = program.windows.find((each) => each.name === at.openedBy.window)) {
        buttons.unshift(`#${at.openedBy.window}-${at.openedBy.button}`);
    }
    for (const button of buttons) {
        await page.focus(button);
        await page.keyboard.press('Space');
    }
    await page.waitForSelector(`#${calculator}-${window.calculate}`);
    const boxes = window.controls.filter((control) => control.kind === 'box')
                      .sort((a, b) => a.y - b.y || a.x - b.x)
                      .map((control) => `${calculator}-${control.name}`);
    const times = await page.evaluate(async (name, calculate, resultLabel, boxes, clicks) => {
        const button = document.getElementById(`${name}-${calculate}`);
        const result = document.getElementById(`${name}-${resultLabel}`);
        const measured = [];
        for (let click = 0; click < clicks; ++click) {
            // Two inputs, so that every click changes the answer.
            boxes.forEach((id, index) => {
                document.getElementById(id).value = String((click % 2 ? 3 : 7) + index);
            });
            // The answer is there as the click's own task ends, and painted with the next frame.
            const set = new Promise((resolve) => {
                new MutationObserver((changes, observer) => {
                    observer.disconnect();
                    resolve(performance.now());
                }).observe(result, {childList : true, characterData : true, subtree : true});
            });
            let clicked = 0;
            button.addEventListener('click', (event) => { clicked = event.timeStamp; },
                                    {once : true});
            let frames = 0;
            let answered = false;
            const counting = () => {
                if (!answered) {
                    ++frames;
                    requestAnimationFrame(counting);
                }
            };
            requestAnimationFrame(counting);
            button.click();
            const at = await set;
            answered = true;
            measured.push({ms : at - clicked, frames});
            await new Promise((resolve) => requestAnimationFrame(resolve));
        }
        return measured;
    }, calculator, window.calculate, window.result, boxes, clicks);
    await page.close();
    return times;
}

async function lighthouseScores() {
    const port = Number(new URL(browser.wsEndpoint()).port);
    const result = await lighthouse(siteUrl, {
        port,
        output : 'json',
        logLevel : 'error',
        onlyCategories : [ 'performance', 'accessibility' ],
        formFactor : 'desktop',
        screenEmulation :
            {mobile : false, width : 1280, height : 800, deviceScaleFactor : 1, disabled : false},
        throttlingMethod : 'provided'
    });
    return {
        performance : result.lhr.categories.performance.score * 100,
        accessibility : result.lhr.categories.accessibility.score * 100
    };
}

try {
    const weight = await measureWeight();
    row('web: everything the page loads at 1x', weight, 'KB', '', null,
        {text : '<= 300 KB', met : weight <= 300});
    const splash = [];
    const line = [];
    for (let run = 0; run < runs; ++run) {
        splash.push(await firstPaint(siteUrl));
        line.push(await firstPaint(plainUrl));
    }
    const first = median(splash);
    row(`web: navigation to the splash's first paint, ${runs} runs`, first, 'ms',
        'plain page, one line', median(line), {text : '<= 150 ms', met : first <= 150});
    for (const window of program.windows.filter((each) => each.kind === 'calculator')) {
        const clicks = await clickToAnswer(window.name);
        const times = clicks.map((click) => click.ms);
        const sorted = [...times ].sort((a, b) => a - b);
        const p99 = sorted[Math.floor(sorted.length * 0.99)];
        // A frame began between the click and its answer only if the answer missed the next one.
        const late = clicks.filter((click) => click.frames > 0).length;
        row(`web: click to answer ${window.name} p50`, median(times), 'ms');
        row(`web: click to answer ${window.name} p99`, p99, 'ms', '', null,
            {text : '<= 16 ms', met : p99 <= 16});
        row(`web: clicks whose answer missed the next frame, ${window.name}`, late, '', '', null,
            {text : '0', met : late === 0});
    }
    const scores = await lighthouseScores();
    row('web: Lighthouse 12.2.3 performance score', scores.performance, '');
    row('web: Lighthouse 12.2.3 accessibility score', scores.accessibility, '');
} finally {
    await browser.close();
    siteServer.close();
    plainServer.close();
    fs.rmSync(plain, {recursive : true, force : true});
}
