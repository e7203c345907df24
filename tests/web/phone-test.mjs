// The web edition on phones and at high zoom, in Debian's Chromium, headless: every worked
// example of every window through the phone view by taps and typing, at three portrait phones
// and one landscape, each shown text the desktop's; in every window the smallest text, the
// smallest target and the room between targets measured, nothing past the viewport, the focus
// back on the control that opened a closed window, and the focused box above an on-screen
// keyboard. Then the faces that drew every text, in both views; forced colours and more
// contrast; and what a screen reader meets: prompts before their boxes, the cube's groups by
// name, the splash told as it opens.
//
// Usage: node phone-test.mjs SITE-FOLDER RECORD-FILE EXAMPLES-FILE
// Prints a line per check and ends with "phone tests: all passed" or the failures; exits 1 on
// any. ONLY=checkName runs that check alone.

import path from 'node:path';

import {startTests} from './page-driver.mjs';
const {
    examples,
    windows,
    road,
    cube,
    check,
    openPage,
    idOf,
    selectorOf,
    sizeName,
    settle,
    tap,
    waitForWindow,
    boxesOf,
    tapOpen,
    tapCloseAll,
    answerExample,
    answering,
    examplesOf,
    runChecks
} = await startTests(process.argv.slice(2));

// The smallest sizes a phone view may have, in CSS pixels.
const smallestBoxText = 16;
const smallestText = 14;
const smallestTarget = 44;
const smallestGap = 8;

const phones = [
    {width : 320, height : 568},
    {width : 360, height : 740},
    {width : 412, height : 915},
    {width : 740, height : 360},
].map((size) => ({...size, deviceScaleFactor : 3, isMobile : true, hasTouch : true}));
// The window on top, measured as a player's eye and finger meet it: the smallest text of boxes
// and of everything else, the smallest target, the least room between two targets, and anything
// reaching past the viewport.
async function measureWindow(page, name) {
    return page.evaluate((id, minimums) => {
        const panel = document.getElementById(id).closest('.window');
        // What stays in sight as the page scrolls is measured where it stands in the column;
        // through the element's own style, which the page's policy lets a script set.
        const stuck = [...document.querySelectorAll('.titlebar, .answer') ];
        stuck.forEach((element) => element.style.setProperty('position', 'static', 'important'));
        const shown = (element) => element.getClientRects().length > 0 &&
                                   getComputedStyle(element).visibility !== 'hidden';
        const texts = [...panel.querySelectorAll('*') ].filter(
            (element) => shown(element) && ([...element.childNodes ].some(
                                                (node) => node.nodeType === Node.TEXT_NODE &&
                                                          node.textContent.trim()) ||
                                            element.matches('input[type="text"]')));
        const size = (element) => parseFloat(getComputedStyle(element).fontSize);
        const boxes = texts.filter((element) => element.matches('input'));
        const others = texts.filter((element) => !element.matches('input'));
        const targets =
            [...panel.querySelectorAll('button, input[type="text"], .option, .closebox') ].filter(
                shown);
        const rects = targets.map((element) => element.getBoundingClientRect());
        let gap = Infinity;
        let gapBetween = '';
        for (let i = 0; i < rects.length; ++i) {
            for (let j = i + 1; j < rects.length; ++j) {
                const [a, b] = [ rects[i], rects[j] ];
                const apart = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom,
                                       a.top - b.bottom);
                if (apart < gap) {
                    gap = apart;
                    gapBetween = `${targets[i].id || targets[i].textContent} and ${
                        targets[j].id || targets[j].textContent}`;
                }
            }
        }
        const small = targets.filter((element, i) => rects[i].width < minimums.target - 0.5 ||
                                                     rects[i].height < minimums.target - 0.5);
        const width = document.documentElement.clientWidth;
        const past = [...panel.querySelectorAll('*') ].filter(shown).filter((element) => {
            const rect = element.getBoundingClientRect();
            return rect.right > width + 0.5 || rect.left < -0.5;
        });
        stuck.forEach((element) => element.style.removeProperty('position'));
        return {
            phone : panel.classList.contains('phone'),
            boxText : Math.min(...boxes.map(size)),
            text : Math.min(...others.map(size)),
            smallText : others.filter((element) => size(element) < minimums.text)
                            .map((element) => element.id || element.textContent)
                            .slice(0, 3),
            target : Math.min(...rects.map((rect) => Math.min(rect.width, rect.height))),
            smallTargets : small.map((element) => element.id || element.textContent).slice(0, 3),
            gap,
            gapBetween,
            past : past.map((element) => element.id || element.className).slice(0, 3),
            sideways : document.documentElement.scrollWidth > width,
        };
    }, idOf(name, windows.get(name).controls[0].name), {
        target : smallestTarget,
        text : smallestText
    });
}

function checkMeasures(measured, where, sizes) {
    check(measured.phone, `${where}: not in the phone view`);
    measureTargets(measured, where, sizes);
}

function measureTargets(measured, where, sizes) {
    if (Number.isFinite(measured.boxText)) {
        check(measured.boxText >= smallestBoxText,
              `text sizes: ${where}: box text of ${measured.boxText} px`);
    }
    check(measured.text >= smallestText,
          `text sizes: ${where}: text of ${measured.text} px (${measured.smallText.join(', ')})`);
    if (Number.isFinite(measured.target)) {
        check(measured.target >= smallestTarget - 0.5,
              `targets: ${where}: a target of ${measured.target.toFixed(1)} px (${
                  measured.smallTargets.join(', ')})`);
    }
    if (Number.isFinite(measured.gap)) {
        check(measured.gap >= smallestGap - 0.5,
              `targets: ${where}: ${measured.gap.toFixed(1)} px between ${measured.gapBetween}`);
    }
    check(measured.past.length === 0 && !measured.sideways,
          `viewport: ${where}: past the viewport's edge: ${measured.past.join(', ')}${
              measured.sideways ? ' (the page scrolls sideways)' : ''}`);
    for (const key of ['boxText', 'text', 'target', 'gap']) {
        if (Number.isFinite(measured[key])) {
            sizes[key] = Math.min(sizes[key] ?? Infinity, measured[key]);
        }
    }
}

// The window fits the screen whole, as the splashes and the welcome window do.
async function checkWhole(page, name, where) {
    const {height, screen} = await page.evaluate(
        (id) => ({
            height : document.getElementById(id).closest('.window').getBoundingClientRect().height,
            screen : innerHeight
        }),
        idOf(name, windows.get(name).controls[0].name));
    check(height <= screen + 0.5,
          `whole: ${where}: ${height.toFixed(0)} px tall on a ${screen} px screen`);
}

// The splash takes the focus as it opens, and tells what it says.
async function checkSplashTold(page, where) {
    const told = await page.evaluate(() => {
        const panel = document.activeElement.closest('.window');
        const described = (panel?.getAttribute('aria-describedby') || '')
                              .split(' ')
                              .map((id) => document.getElementById(id)?.textContent || '');
        return {dialog : document.activeElement === panel, described : described.join(' ')};
    });
    const splash = windows.get(road.openingSplash);
    const lines = splash.controls.filter((control) => control.kind === 'label' && control.text);
    check(told.dialog && lines.every((line) => told.described.includes(line.text)),
          `splash told: ${where}: the splash ${
              told.dialog ? 'does not tell all its lines' : 'has not the focus'}`);
}

// In the cube, the button that asks and the answer stay on the screen wherever the lists are
// scrolled.
async function checkCubeAnswerInSight(page, where) {
    for (const at of [0, 0.5, 1]) {
        const out = await page.evaluate((at, ids) => {
            scrollTo(0, (document.documentElement.scrollHeight - innerHeight) * at);
            const bottom = visualViewport.offsetTop + visualViewport.height;
            return ids.filter((id) => {
                const rect = document.getElementById(id).getBoundingClientRect();
                return rect.top < 0 || rect.bottom > bottom + 0.5 || rect.right > innerWidth + 0.5;
            });
        }, at, [ idOf(cube.name, cube.calculate), idOf(cube.name, cube.result) ]);
        check(out.length === 0, `cube answer in sight: ${where}: ${
                                    out.join(', ')} off the screen, scrolled ${at * 100}%`);
    }
}

// The on-screen keyboard takes the lower part of the screen: the focused box stays above it.
async function checkBoxAboveKeyboard(page, name, viewport, where) {
    const boxes = boxesOf(windows.get(name));
    const box = boxes[boxes.length - 1];
    await tap(page, selectorOf(name, box));
    await page.setViewport({...viewport, height : Math.round(viewport.height * 0.5)});
    await settle(page);
    const placed = await page.evaluate((id) => {
        const rect = document.getElementById(id).getBoundingClientRect();
        const bar = document.getElementById(id).closest('.window').querySelector('.titlebar');
        return {
            focused : document.activeElement.id === id,
            top : rect.top,
            bottom : rect.bottom,
            below : bar.getBoundingClientRect().bottom,
            screen : visualViewport.offsetTop + visualViewport.height
        };
    }, idOf(name, box));
    await page.setViewport(viewport);
    await settle(page);
    check(placed.focused && placed.top >= placed.below - 0.5 &&
              placed.bottom <= placed.screen + 0.5,
          `keyboard: ${where}: ${box} at ${placed.top.toFixed(0)}-${
              placed.bottom.toFixed(0)} px, the screen above the keyboard ${
              placed.below.toFixed(0)}-${placed.screen.toFixed(0)} px`);
}

// Every worked example through the phone view: the welcome window's Start, each calculator from
// its GO! by taps and typing, the cube's choices by taps.
async function walkPhone(viewport) {
    const where = sizeName(viewport);
    const sizes = {};
    const page = await openPage(viewport);
    await page.waitForSelector(
        selectorOf(road.openingSplash, windows.get(road.openingSplash).controls[0].name));
    checkMeasures(await measureWindow(page, road.openingSplash), `${where}, splash`, sizes);
    await checkWhole(page, road.openingSplash, `${where}, splash`);
    await checkSplashTold(page, where);
    await waitForWindow(page, road.welcome);
    checkMeasures(await measureWindow(page, road.welcome), `${where}, ${road.welcome}`, sizes);
    await checkWhole(page, road.welcome, `${where}, ${road.welcome}`);
    await tap(page, selectorOf(road.welcome, road.start));
    await waitForWindow(page, road.mainMenu);
    checkMeasures(await measureWindow(page, road.mainMenu), `${where}, ${road.mainMenu}`, sizes);
    let rows = 0;
    for (const name of answering) {
        const window = windows.get(name);
        for (const [i, row] of examplesOf(name).entries()) {
            await tapOpen(page, name);
            const shown = await answerExample(page, name, row);
            check(shown === row.shown, `answers: ${where}, ${name}, ${row.what}: shows "${
                                           shown}", the desktop "${row.shown}"`);
            const inSight = await page.$eval(selectorOf(name, window.result), (label) => {
                const rect = label.getBoundingClientRect();
                return rect.top >= 0 && rect.bottom <= innerHeight + 0.5;
            });
            check(inSight, `answers: ${where}, ${name}, ${row.what}: the answer is off the screen`);
            await checkFacesDrawing(page, `${where}, ${name}, ${row.what}`, i === 0);
            if (i === 0) {
                checkMeasures(await measureWindow(page, name), `${where}, ${name}`, sizes);
                if (name === cube.name) {
                    await checkCubeAnswerInSight(page, where);
                } else {
                    await checkBoxAboveKeyboard(page, name, viewport, `${where}, ${name}`);
                }
            }
            await tapCloseAll(page, name, `${where}, ${name}`);
            ++rows;
        }
    }
    await page.close();
    console.log(`${where}: ${rows} worked examples by taps; smallest box text ${
        sizes.boxText} px, text ${sizes.text.toFixed(1)} px, target ${
        sizes.target.toFixed(1)} px, gap ${sizes.gap.toFixed(1)} px`);
}

// Every text of the window on top drawn by a face the site brought, as Chromium reports the
// faces that drew each node: the answer after every press, and with `whole` every control.
const facesUsed = new Set();
async function checkFacesDrawing(page, where, whole) {
    const client = await page.createCDPSession();
    await client.send('DOM.enable');
    await client.send('CSS.enable');
    const {root} = await client.send('DOM.getDocument', {depth : -1});
    const selector = whole ? '.window:not(.behind) .client *' : '.window:not(.behind) .result';
    const {nodeIds} = await client.send('DOM.querySelectorAll', {nodeId : root.nodeId, selector});
    const strangers = new Set();
    for (const nodeId of nodeIds) {
        const {fonts} = await client.send('CSS.getPlatformFontsForNode', {nodeId});
        for (const font of fonts) {
            facesUsed.add(font.familyName);
            if (!font.isCustomFont) {
                strangers.add(`${font.familyName} (${font.glyphCount} glyphs)`);
            }
        }
    }
    await client.detach();
    check(strangers.size === 0,
          `faces: ${where}: drawn by the device's ${[...strangers].join(', ')}`);
}

// The desktop view at 1280 px: every window's text and every worked answer drawn by the site's
// own faces, as in the phone view.
async function checkDesktopFaces() {
    const page = await openPage({width : 1280, height : 800});
    await waitForWindow(page, road.openingSplash);
    await checkFacesDrawing(page, 'desktop, splash', true);
    await waitForWindow(page, road.welcome);
    await checkFacesDrawing(page, `desktop, ${road.welcome}`, true);
    await tap(page, selectorOf(road.welcome, road.start));
    await waitForWindow(page, road.mainMenu);
    await checkFacesDrawing(page, `desktop, ${road.mainMenu}`, true);
    for (const name of answering) {
        for (const [i, row] of examplesOf(name).entries()) {
            await tapOpen(page, name);
            await answerExample(page, name, row);
            await checkFacesDrawing(page, `desktop, ${name}, ${row.what}`, i === 0);
            await tapCloseAll(page, name, `desktop, ${name}`);
        }
    }
    await page.close();
    console.log(`faces: every text in both views drawn by the site's own: ${
            [...facesUsed].sort().join(', ')}`);
}

// A browser zoomed to 200% and 400% in a 1280 x 800 window has 640 and 320 CSS pixels: each
// window that no longer fits shows its phone view, and nothing scrolls sideways.
async function checkZoom() {
    for (const zoom of [2, 4]) {
        const viewport = {width : 1280 / zoom, height : 800 / zoom, deviceScaleFactor : zoom};
        const where = `${zoom * 100}% zoom`;
        const sizes = {};
        const page = await openPage(viewport);
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        await waitForWindow(page, road.mainMenu);
        for (const window of windows.values()) {
            if (!window.openedBy) {
                continue;
            }
            await tapOpen(page, window.name);
            const measured = await measureWindow(page, window.name);
            const fits = window.width < viewport.width && window.height < viewport.height;
            check(measured.phone !== fits,
                  `zoom: ${where}, ${window.name}: ${
                      measured.phone ? 'the phone view' : 'the desktop view'}`);
            if (measured.phone) {
                measureTargets(measured, `${where}, ${window.name}`, sizes);
            }
            await tapCloseAll(page, window.name, `${where}, ${window.name}`);
        }
        await page.close();
        console.log(`${where}: every window in the phone view, smallest target ${
            sizes.target.toFixed(1)} px`);
    }
}

// The colours of the window on top, as computed: each text's against its own background, the
// panel's edge, and the options' text with whether each is enabled.
async function computedColours(page) {
    return page.evaluate(() => {
        const probe = (colour) => {
            const element = document.createElement('span');
            element.style.color = colour;
            document.body.append(element);
            const computed = getComputedStyle(element).color;
            element.remove();
            return computed;
        };
        const panel = [...document.querySelectorAll('.window:not(.behind)') ].at(-1);
        const texts = [...panel.querySelectorAll('.control') ]
                          .filter((element) => element.textContent.trim())
                          .map((element) => {
                              const style = getComputedStyle(element.matches('.option')
                                                                 ? element.querySelector('span')
                                                                 : element);
                              return {
                                  id : element.id || element.textContent,
                                  colour : style.color,
                                  background : getComputedStyle(element).backgroundColor
                              };
                          });
        const options = [...panel.querySelectorAll('.option') ].map(
            (option) => ({
                disabled : option.querySelector('input').disabled,
                colour : getComputedStyle(option.querySelector('span')).color
            }));
        const edge = getComputedStyle(panel);
        return {
            texts,
            options,
            edge : {width : parseFloat(edge.borderTopWidth), colour : edge.borderTopColor},
            title : getComputedStyle(panel.querySelector('.titlebar') || panel).backgroundColor,
            system :
                {text : probe('CanvasText'), gray : probe('GrayText'), canvas : probe('Canvas')}
        };
    });
}

const rgbOf = (css) => (css.match(/[\d.]+/g) || []).slice(0, 3).map(Number);
const opaque = (css) => !/rgba\(.*, 0\)$/.test(css) && css !== 'transparent';
function contrastOf(a, b) {
    const luminance = (rgb) =>
        rgb.map((c) => c / 255)
            .map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
            .reduce((sum, c, i) => sum + c * [ 0.2126, 0.7152, 0.0722 ][i], 0);
    const [light, dark] = [ luminance(rgbOf(a)), luminance(rgbOf(b)) ].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// A high-contrast theme: the windows' edges and title bars drawn, the cube's disabled options in
// the theme's grey and its enabled ones not. With SHOTS=folder, each window's screenshot goes
// there to be looked at.
async function checkForcedColours() {
    for (const viewport of [phones[1], {width : 1280, height : 800}]) {
        const where = `forced colours, ${sizeName(viewport)}`;
        const page =
            await openPage(viewport, {media : [ {name : 'forced-colors', value : 'active'} ]});
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        await waitForWindow(page, road.mainMenu);
        await tapOpen(page, cube.name);
        await tap(page, selectorOf(cube.name, examples.cube[0].choices[0]));
        const colours = await computedColours(page);
        check(colours.edge.width >= 1 && colours.edge.colour === colours.system.text,
              `${where}: the window's edge is ${colours.edge.width} px of ${colours.edge.colour}`);
        check(colours.title !== colours.system.canvas,
              `${where}: the title bar is the page's ground`);
        const disabled = colours.options.filter((option) => option.disabled);
        const enabled = colours.options.filter((option) => !option.disabled);
        check(disabled.length > 0 &&
                  disabled.every((option) => option.colour === colours.system.gray),
              `${where}: disabled options are not drawn in the theme's grey`);
        check(enabled.length > 0 &&
                  enabled.every((option) => option.colour !== colours.system.gray),
              `${where}: enabled options look disabled`);
        if (process.env.SHOTS) {
            await page.screenshot(
                {path : path.join(process.env.SHOTS, `forced-${viewport.width}.png`)});
        }
        await page.close();
    }
    console.log('forced colours: edges, title bars and disabled options drawn apart');
}

// Where the player asks for more contrast, every text of every window is at least 4.5:1 against
// its background; where not, the table's own colours, the cube's answer among them.
async function checkMoreContrast() {
    for (const more of [true, false]) {
        const page = await openPage(
            {width : 1280, height : 800},
            {media : [ {name : 'prefers-contrast', value : more ? 'more' : 'no-preference'} ]});
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        await waitForWindow(page, road.mainMenu);
        let least = Infinity;
        for (const window of windows.values()) {
            if (!window.openedBy) {
                continue;
            }
            await tapOpen(page, window.name);
            if (answering.includes(window.name)) {
                await answerExample(page, window.name, examplesOf(window.name)[0]);
            }
            const colours = await computedColours(page);
            for (const text of colours.texts.filter((each) => opaque(each.background))) {
                const ratio = contrastOf(text.colour, text.background);
                least = Math.min(least, ratio);
                if (more) {
                    check(ratio >= 4.5,
                          `more contrast: ${window.name}, ${text.id}: ${ratio.toFixed(2)}:1`);
                } else if (text.id === idOf(cube.name, cube.result)) {
                    const control = cube.controls.find((each) => each.name === cube.result);
                    check(
                        contrastOf(text.colour, text.background) ===
                            contrastOf(`rgb(${parseInt(control.colour.slice(1, 3), 16)}, ${
                                           parseInt(control.colour.slice(3, 5), 16)}, ${
                                           parseInt(control.colour.slice(5, 7), 16)})`,
                                       text.background),
                        `contrast: ${cube.name}'s answer is not in the table's colour by default`);
                }
            }
            await tapCloseAll(page, window.name, `contrast, ${window.name}`);
        }
        await page.close();
        console.log(`${
            more ? 'more contrast'
                 : 'the table\'s colours'}: the least contrast of any text ${least.toFixed(2)}:1`);
    }
}

// What a screen reader meets, from Chromium's accessibility tree: each box right after the prompt
// that names it, each GO! beside the text that describes it, the cube's groups by name, and the
// splash, focused as it opens, described by its lines.
function flatten(node, into = []) {
    into.push(node);
    for (const child of node.children || []) {
        flatten(child, into);
    }
    return into;
}

async function readingOf(page) {
    return flatten(await page.accessibility.snapshot({interestingOnly : false}))
        .filter((node) => node.role !== 'InlineTextBox' &&
                          (!['generic', 'none', 'LabelText'].includes(node.role) ||
                           !node.children?.length));
}

async function checkReading() {
    for (const viewport of [phones[1], {width : 1280, height : 800}]) {
        const where = `reading, ${sizeName(viewport)}`;
        const page = await openPage(viewport);
        await waitForWindow(page, road.openingSplash);
        const splash = (await readingOf(page)).find((node) => node.focused);
        check(splash?.role === 'dialog' && /Version/.test(splash.description || ''),
              `${where}: the splash is not focused and told (${splash?.role}: ${
                  splash?.description})`);
        await waitForWindow(page, road.welcome);
        await tap(page, selectorOf(road.welcome, road.start));
        await waitForWindow(page, road.mainMenu);
        const menu = await readingOf(page);
        const buttons = menu.filter((node) => node.role === 'button' && node.description);
        check(buttons.length > 0 &&
                  buttons.every((node) => menu[menu.indexOf(node) - 1]?.name === node.description),
              `${where}: a GO! is not read right after the text that describes it`);
        for (const calculator of examples.calculators) {
            await tapOpen(page, calculator.window);
            const nodes = await readingOf(page);
            const boxes = nodes.filter((node) => node.role === 'textbox');
            check(boxes.length > 0 &&
                      boxes.every((node) => nodes[nodes.indexOf(node) - 1]?.name === node.name),
                  `${where}: in ${calculator.window} a box is not read right after its prompt`);
            await tapCloseAll(page, calculator.window, where);
        }
        await tapOpen(page, cube.name);
        const groups = (await readingOf(page))
                           .filter((node) => node.role === 'radiogroup')
                           .map((node) => node.name);
        const frames =
            cube.controls.filter((control) => control.kind === 'frame' && control.accessibleName)
                .sort((a, b) => a.x - b.x)
                .map((control) => control.accessibleName);
        check(groups.length === 3 && JSON.stringify(groups) === JSON.stringify(frames),
              `${where}: the cube's groups read as ${JSON.stringify(groups)}`);
        await page.close();
    }
    console.log(
        'reading: prompts before boxes, GO! beside its text, the cube\'s groups named, the splash told');
}

async function checkPhones() {
    for (const viewport of phones) {
        await walkPhone(viewport);
    }
}
await runChecks('phone tests', [
    checkPhones, checkDesktopFaces, checkZoom, checkForcedColours, checkMoreContrast, checkReading
]);
