// A soak of the web page, as tests/reliability/ProgramSoak.cpp soaks the desktop: random clicks,
// typing, pastes, editing keys, Tab, Space and Enter, close boxes and the splash timers' ticks,
// from a fixed seed, in Debian's Chromium, headless. After every event it checks the page against
// a model of the program's rules as the window record states them (what each button and timer
// does, what a choice enables, the focus chain, the result labels), and every answer shown
// against the exact reference (grimhollow-web-reference). No window or control is named here.
// The boxes' texts go to the reference as their exact UTF-16 units; a lone surrogate typed or
// pasted reaches a box as U+FFFD, as the browser's input and clipboard make it.
//
// Usage: node soak-web.mjs SITE-FOLDER RECORD-FILE REFERENCE-PROGRAM [events, default 10000]
//        [seed, default 1]
// Prints its figures; exits 1 at the first broken rule, naming the event, the rule and the last
// text typed, and when a window that answers showed no answer in the whole run.
// SOAK_TRACE=1 prints every event.

import {spawn} from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

import {browserOptions, readProgram, serve, serverUrl} from './local-site.mjs';

// Texts that sit at the edges of what the readers accept, and past them: the desktop soak's.
const adversarialTexts = [
    '17,270,791',
    '19,235,252',
    '32767',
    '32767.5',
    '-32768',
    '-32768.5',
    '-32769',
    '2.5',
    '3.5',
    '-2.5',
    '1E309',
    '1.7976931348623157E+308',
    '3.4028235E+38',
    '3.5E38',
    '1e-400',
    '4.9E-324',
    '8192',
    '8199',
    '0',
    '-0',
    '+5',
    '.5',
    '5.',
    '1.5E3',
    '1e-2',
    '1,,2',
    ',5',
    '1.2.3',
    '-',
    'e5',
    '   ',
    '12abc',
    '\u00e9',
    '\u20ac5',
    '\u{1D7D8}',
    '\u0661\u0662',
    '\uff15',
    '\u00a05',
    '\u00005',
    '1e99999999999999999999',
    '9'.repeat(900),
    'Nothing',
    'NaN',
    'inf',
    '0x10'
];

// The limits of the number types, and a few texts players type around them.
const limitTexts = [
    '32767',
    '-32768',
    '32767.4',
    '-32768.5',
    '8191',
    '8192',
    '0',
    '-0',
    '1',
    '8',
    '9',
    '0.5',
    '2.5',
    '17,270,791',
    '3.4028235E+38',
    '1.7976931348623157E+308',
    '1e-400',
    '4.9E-324',
    ' 7 ',
    '+12'
];

// NUL, Tab, DEL, no-break space, minus sign, both halves of a surrogate pair alone, BOM,
// full-width zero, zero-width space.
const oddUnits = [ 0, 9, 0x7f, 0xa0, 0x2212, 0xd835, 0xdfd8, 0xfeff, 0xff10, 0x200b ];

const editingKeys = [ 'Backspace', 'Delete', 'Home', 'End', 'ArrowLeft', 'ArrowRight' ];
const arrowKeys = [ 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown' ];

// Timers this long or longer wait for the soak's ticks; shorter ones run.
const heldTimer = 1000;
// How long an answer may take to show while the answers' module is still loading.
const answerWait = 10000;

class SoakFailure extends Error {}

// ---- A seeded generator: mulberry32 over a mixed seed, so that every run from a seed is the same.

function createRandom(seed) {
    let state = Math.imul((seed ^ 0x9e3779b9) >>> 0, 0x85ebca6b) >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const pick = (count) => Math.floor(next() * count);
    const chance = (p) => next() < p;
    const of = (list) => list[pick(list.length)];
    const weighted = (weights) => {
        let roll = next() * weights.reduce((sum, each) => sum + each, 0);
        for (let i = 0; i < weights.length; ++i) {
            roll -= weights[i];
            if (roll < 0) {
                return i;
            }
        }
        return weights.length - 1;
    };
    return {pick, chance, of, weighted};
}

// ---- What the record says: each window's controls, deeds, choices and focus chain.

function deedsOf(window, control) { return window.reactions[control] || []; }

function readRules(program) {
    const rules = new Map();
    for (const window of program.windows) {
        const controls = new Map(window.controls.map((control) => [control.name, control]));
        const ofKind = (kind) => window.controls.filter((control) => control.kind === kind)
                                     .map((control) => control.name);
        const calculates =
            Object.keys(window.reactions)
                .filter((control) =>
                            deedsOf(window, control).some((deed) => deed.step === 'calculate'));
        rules.set(window.name, {
            window,
            controls,
            buttons : ofKind('button'),
            boxes : ofKind('box'),
            options : ofKind('option'),
            calculates,
            answers : calculates.length > 0 && Boolean(window.result),
            ringless : window.tabOrder.length === 0,
            weight : window.kind === 'splash' || window.kind === 'guide' ? 1 : 4,
        });
    }
    return rules;
}

const elementId = (window, control) => `${window}-${control}`;

// Every control's element id, with what the page's probes need to know of it.
function knownIds(rules) {
    const ids = [];
    for (const [name, rule] of rules) {
        for (const control of rule.window.controls) {
            ids.push({
                id : elementId(name, control.name),
                window : name,
                control : control.name,
                kind : control.kind,
                result : control.name === rule.window.result
            });
        }
    }
    return ids;
}

const groupOf = (rule, name) => {
    const control = rule.controls.get(name);
    return control.kind === 'option' ? control.container || '' : null;
};

// ---- Texts to type: the desktop soak's kinds.

// Kind 9, the empty text, clears a selected box.
function randomText(random) {
    const kind = random.pick(10);
    let text = '';
    if (kind <= 1) {
        text = random.of(adversarialTexts);
    } else if (kind <= 6) {
        text = numberForm(random);
    } else if (kind === 7) {
        for (let i = random.pick(12); i > 0; --i) {
            text += String.fromCharCode(0x20 + random.pick(0x5f));
        }
    } else if (kind === 8) {
        for (let i = random.pick(8); i > 0; --i) {
            text += String.fromCharCode(random.of(oddUnits));
        }
    }
    return text;
}

// A number form with random parts.
function numberForm(random) {
    let text = '';
    if (random.chance(0.3)) {
        text += random.chance(0.5) ? '-' : '+';
    }
    const digits = random.pick(8);
    for (let i = 0; i < digits; ++i) {
        text += String(random.pick(10));
        if (i + 1 < digits && random.chance(0.15)) {
            text += ',';
        }
    }
    if (random.chance(0.3)) {
        text += '.';
        for (let i = random.pick(6); i > 0; --i) {
            text += String(random.pick(10));
        }
    }
    if (random.chance(0.1)) {
        text += random.chance(0.5) ? 'E' : 'e';
        if (random.chance(0.5)) {
            text += random.chance(0.5) ? '-' : '+';
        }
        text += String(random.chance(0.8) ? random.pick(10) : random.pick(400));
    }
    return text;
}

// A number as players type them, which mostly reads in every box.
function readableNumber(random) {
    const kind = random.pick(20);
    if (kind < 8) {
        return String(random.pick(10));
    }
    if (kind < 12) {
        return String(random.pick(1000));
    }
    if (kind < 14) {
        let text = String(1 + random.pick(999));
        for (let group = random.pick(3); group >= 0; --group) {
            text += `,${String(random.pick(1000)).padStart(3, '0')}`;
        }
        return text;
    }
    if (kind < 17) {
        let text = `${random.pick(200)}.`;
        for (let i = 1 + random.pick(3); i > 0; --i) {
            text += String(random.pick(10));
        }
        return text;
    }
    if (kind === 17) {
        return `-${1 + random.pick(100)}`;
    }
    if (kind === 18) {
        return `${1 + random.pick(9)}${random.chance(0.5) ? 'E' : '.5e'}${
            random.chance(0.3) ? '-' : ''}${random.pick(4)}`;
    }
    return random.of(limitTexts);
}

// A text's UTF-16 units, for the page: the DevTools protocol's JSON would turn a lone surrogate
// into U+FFFD on its way.
const unitsOf = (text) => Array.from({length : text.length}, (_, i) => text.charCodeAt(i));
const decodeText = (sent) => (typeof sent === 'string' ? sent : String.fromCharCode(...sent.units));
const shown = (text, room = 60) =>
    JSON.stringify(text.length > room ? `${text.slice(0, room - 3)}...` : text);

// ---- The exact reference, a request a line.

function startReference(program) {
    const child = spawn(program, [], {stdio : [ 'pipe', 'pipe', 'inherit' ]});
    const waiting = [];
    readline.createInterface({input : child.stdout}).on('line', (line) => waiting.shift()(line));
    child.on('exit', (code) => {
        for (const resolve of waiting.splice(0)) {
            resolve(JSON.stringify({error : `the reference stopped (${code})`}));
        }
    });
    const ask = (request) => new Promise((resolve) => {
        waiting.push((line) => resolve(JSON.parse(line)));
        child.stdin.write(`${JSON.stringify(request)}\n`);
    });
    return {ask, close : () => child.stdin.end()};
}

// ---- The page's probes: held timers, counted beeps, and the whole state in one call.

// Runs in the page before its own scripts.
function installProbes(ids, held) {
    const known = new Map(ids.map((each) => [each.id, each]));
    const timers = new Map();
    let lastTimer = 1e9;
    let beeps = 0;
    const later = globalThis.setTimeout;
    const cancel = globalThis.clearTimeout;
    globalThis.setTimeout = function(run, ms, ...rest) {
        if (Number(ms) >= held) {
            timers.set(++lastTimer, {run, rest, ms : Number(ms)});
            return lastTimer;
        }
        return later.call(globalThis, run, ms, ...rest);
    };
    globalThis.clearTimeout = function(id) {
        if (!timers.delete(id)) {
            cancel.call(globalThis, id);
        }
    };
    const oscillator = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function(...rest) {
        ++beeps;
        return oscillator.apply(this, rest);
    };

    globalThis.soakTick = (id) => {
        const timer = timers.get(id);
        timers.delete(id);
        timer.run(...timer.rest);
    };
    globalThis.soakClipboard = (units) =>
        navigator.clipboard.writeText(String.fromCharCode(...units));

    const encode = (text) => (text.isWellFormed() ? text : {
        units : Array.from({length : text.length}, (_, i) => text.charCodeAt(i))
    });
    const panelNames = new WeakMap();
    const windowOf = (element) => {
        const panel = element?.closest?.('.window');
        if (!panel) {
            return null;
        }
        if (!panelNames.has(panel)) {
            const named = [...panel.querySelectorAll('[id]') ].find((each) => known.has(each.id));
            panelNames.set(panel, named ? known.get(named.id).window : '?');
        }
        return panelNames.get(panel);
    };
    // What a click at the point lands on: a control, a close box, the ended screen, a window's
    // bare client or title bar, or the bare page.
    const landing = (x, y) => {
        const element = document.elementFromPoint(x, y);
        if (!element) {
            return {};
        }
        if (element.closest('.closebox')) {
            return {closeBox : windowOf(element)};
        }
        if (element.closest('.ended')) {
            return {ended : true};
        }
        const option = element.closest('label.option');
        const named = option ? option.querySelector('input') : element.closest('[id]');
        const control = named && known.get(named.id);
        if (control) {
            return {window : control.window, control : control.control};
        }
        return {window : windowOf(element)};
    };
    const viewport = () => [document.documentElement.clientWidth, window.innerHeight];
    const spotOf = (element) => {
        const box = element.getBoundingClientRect();
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        const [width, height] = viewport();
        if (box.width < 1 || box.height < 1 || x < 0 || y < 0 || x >= width || y >= height) {
            return null;
        }
        return {x, y, lands : landing(x, y)};
    };
    const keptOf = (label) => {
        const kept = [];
        let at = 0;
        for (const node of label.childNodes) {
            if (node.nodeType === Node.ELEMENT_NODE && node.matches('span.kept')) {
                kept.push({start : at, text : encode(node.textContent)});
            }
            at += node.textContent.length;
        }
        return kept;
    };
    const controlState = (element, about) => {
        const drawn =
            about.kind === 'option' ? element.closest('label.option') || element : element;
        const drawnDisabled = drawn.classList.contains('disabled');
        const state = {
            enabled : 'disabled' in element ? !element.disabled : !drawnDisabled,
            drawnDisabled,
            spot : spotOf(drawn)
        };
        if (about.kind === 'box') {
            state.value = encode(element.value);
        } else if (about.kind === 'option') {
            state.checked = element.checked;
        }
        if (about.result) {
            state.text = encode(element.textContent);
            state.kept = keptOf(element);
        }
        return state;
    };
    // The caption's centre, or where along it the window shows past those over it.
    const captionSpot = (panel, caption) => {
        const name = windowOf(panel);
        const box = caption.getBoundingClientRect();
        const [width, height] = viewport();
        const y = box.top + box.height / 2;
        for (let step = 0; step < 12; ++step) {
            const x = box.left + box.width * (0.5 + (step % 2 ? 1 : -1) * Math.ceil(step / 2) / 13);
            const lands = x >= 0 && x < width && y >= 0 && y < height ? landing(x, y) : {};
            if (lands.window === name && !lands.control && !lands.closeBox) {
                return {x, y, lands};
            }
        }
        return spotOf(caption);
    };
    const panelState = (panel) => {
        const closeBox = panel.querySelector('.titlebar .closebox');
        const caption = panel.querySelector('.titlebar .caption');
        return {
            name : windowOf(panel),
            role : panel.getAttribute('role'),
            z : Number(panel.style.zIndex),
            inactive : panel.classList.contains('inactive'),
            box : (({left, top, width, height}) =>
                       ({left, top, width, height}))(panel.getBoundingClientRect()),
            closeBox : closeBox && spotOf(closeBox),
            caption : caption && captionSpot(panel, caption),
        };
    };
    const focusState = () => {
        const active = document.activeElement;
        return {
            id : active && known.has(active.id) ? active.id : null,
            control :
                active && known.has(active.id)
                    ? {window : known.get(active.id).window, control : known.get(active.id).control}
                    : null,
            window : windowOf(active),
            panel : Boolean(active?.classList?.contains('window')),
            ended : Boolean(active?.closest?.('.ended')) && active.tagName === 'BUTTON',
            what : active ? `${active.tagName.toLowerCase()}${active.id ? `#${active.id}` : ''}${
                                active.className ? `.${active.className}` : ''}`
                                                 : 'nothing',
        };
    };
    globalThis.soakState = () => {
        const controls = {};
        for (const element of document.querySelectorAll('#desktop [id]')) {
            const about = known.get(element.id);
            if (about) {
                controls[element.id] = controlState(element, about);
            }
        }
        const ended = document.querySelector('.ended');
        const again = ended?.querySelector('button');
        return {
            windows : [...document.querySelectorAll('.window') ].map(panelState),
            controls,
            focus : focusState(),
            ended : ended && {role : ended.getAttribute('role'), again : again && spotOf(again)},
            timers : [...timers ].map(([ id, timer ]) => ({id, ms : timer.ms})),
            viewport : viewport(),
            beeps,
        };
    };
}

async function readState(page) {
    const state = await page.evaluate(() => globalThis.soakState());
    for (const control of Object.values(state.controls)) {
        if (control.value !== undefined) {
            control.value = decodeText(control.value);
        }
        if (control.text !== undefined) {
            control.text = decodeText(control.text);
            control.kept =
                control.kept.map((run) => ({start : run.start, text : decodeText(run.text)}));
        }
    }
    return state;
}

// ---- The model: the windows open, bottom to top, and what the rules make of each.

function createModel() {
    return {
        stack : [],
        fresh : new Set(),       // opened anew in this event
        timers : new Map(),      // window -> its held timer's id, or 'waiting' until seen
        own : new Map(),         // window -> control -> its own enabled state
        stops : new Map(),       // window -> the Tab stops now
        focusMemory : new Map(), // window -> where its focus was
        calculations : [],       // this event's Calculate presses
        ended : false,
        beeps : 0,
        ends : 0,
        sessions : 1,
        windowsOpened : 0,
        openedAgain : 0,
    };
}

function raise(model, name) {
    model.stack = model.stack.filter((each) => each !== name).concat(name);
}

function openWindow(soak, name) {
    const {model, rules} = soak;
    if (!model.stack.includes(name)) {
        const rule = rules.get(name);
        model.fresh.add(name);
        model.own.set(name, new Map());
        model.stops.set(name, new Set(rule.window.tabStops));
        model.focusMemory.delete(name);
        if (rule.window.timer) {
            model.timers.set(name, 'waiting');
        }
        ++model.windowsOpened;
    } else {
        ++model.openedAgain;
    }
    raise(model, name);
    model.returnedTo = name;
}

function closeWindow(soak, name) {
    const {model} = soak;
    if (!model.stack.includes(name)) {
        return;
    }
    model.stack = model.stack.filter((each) => each !== name);
    model.timers.delete(name);
    model.fresh.delete(name);
    if (model.stack.length === 0) {
        endProgram(soak);
    } else {
        model.returnedTo = model.stack.at(-1);
    }
}

function endProgram(soak) {
    const {model} = soak;
    model.stack = [];
    model.timers.clear();
    model.fresh.clear();
    model.ended = true;
    ++model.ends;
}

// What the record says the control does, step by step; a Calculate remembers what was entered.
function performDeeds(soak, name, control, state) {
    const rule = soak.rules.get(name);
    for (const deed of deedsOf(rule.window, control)) {
        if (soak.model.ended) {
            break;
        }
        if (deed.step === 'open') {
            openWindow(soak, deed.window);
        } else if (deed.step === 'beep') {
            ++soak.model.beeps;
        } else if (deed.step === 'close') {
            closeWindow(soak, name);
        } else if (deed.step === 'calculate') {
            soak.model.calculations.push(enteredAt(soak, name, state));
        } else if (deed.step === 'end') {
            endProgram(soak);
        }
    }
}

function enteredAt(soak, name, state) {
    const rule = soak.rules.get(name);
    const control = (each) => state.controls[elementId(name, each)];
    const boxes = Object.fromEntries(rule.boxes.map((box) => [box, control(box).value]));
    const chosen = rule.options.filter((option) => control(option).checked);
    const result = control(rule.window.result);
    return {window : name, boxes, chosen, before : {text : result.text, kept : result.kept}};
}

// Enabled as the record's choices left it: the control's own state and every container's.
function expectedEnabled(soak, name, control) {
    const rule = soak.rules.get(name);
    const own = soak.model.own.get(name);
    for (let each = control; each; each = rule.controls.get(each).container) {
        if (own.get(each) === false) {
            return false;
        }
    }
    return true;
}

// A choice applies its record entry; a group left with no enabled stop gets all its buttons back
// as stops.
function applyChoice(soak, name, option) {
    const rule = soak.rules.get(name);
    const changes = rule.window.choosing?.[option];
    if (!changes) {
        return;
    }
    const own = soak.model.own.get(name);
    for (const {control, enabled} of changes) {
        own.set(control, enabled);
    }
    const stops = soak.model.stops.get(name);
    const groups = new Set(rule.options.map((each) => groupOf(rule, each)));
    for (const group of groups) {
        const members = rule.window.tabOrder.filter((each) => groupOf(rule, each) === group);
        if (!members.some((each) => own.get(each) !== false && stops.has(each))) {
            members.forEach((each) => stops.add(each));
        }
    }
}

// A focused option is its group's one stop.
function noteFocus(soak, state) {
    const top = soak.model.stack.at(-1);
    const focused = controlFocused(state);
    if (!top || !focused || focused.window !== top) {
        return;
    }
    soak.model.focusMemory.set(top, focused.control);
    const rule = soak.rules.get(top);
    const group = groupOf(rule, focused.control);
    if (group !== null) {
        const stops = soak.model.stops.get(top);
        rule.options.filter((each) => groupOf(rule, each) === group)
            .forEach((each) => stops.delete(each));
        stops.add(focused.control);
    }
}

// The window and control of the focused element, by its id; null where no control has it.
function controlFocused(state) { return state.focus.control; }

// Where Tab or Shift+Tab goes from the control: the next along the focus chain of the ring, the
// chain's enabled stops; from a control of the chain that is no stop (the result label, which a
// click focuses), the first stop after its place.
function expectedTab(soak, name, state, backwards) {
    const rule = soak.rules.get(name);
    const stops = soak.model.stops.get(name);
    const chain = rule.window.tabOrder;
    const inRing = (each) => stops.has(each) && expectedEnabled(soak, name, each);
    const ring = chain.filter(inRing);
    const focused = controlFocused(state);
    if (ring.length === 0) {
        return focused?.control ?? null;
    }
    const at = focused && focused.window === name ? chain.indexOf(focused.control) : -1;
    if (at < 0) {
        return backwards ? ring[ring.length - 1] : ring[0];
    }
    const step = backwards ? -1 : 1;
    for (let walked = 1;; ++walked) {
        const each = chain[(((at + step * walked) % chain.length) + chain.length) % chain.length];
        if (inRing(each)) {
            return each;
        }
    }
}

// ---- The player's hands.

async function clickSpot(soak, spot) { await soak.page.mouse.click(spot.x, spot.y); }

// Printable ASCII as keys; every other character as the keyboard's text alone.
async function typeText(soak, text) {
    soak.lastText = text;
    for (const run of text.match(/[\x20-\x7e]+|[^\x20-\x7e]/gu) || []) {
        if (/^[\x20-\x7e]/.test(run)) {
            await soak.page.keyboard.type(run);
        } else {
            await soak.page.keyboard.sendCharacter(run);
        }
    }
}

async function withControl(soak, key) {
    await soak.page.keyboard.down('Control');
    await soak.page.keyboard.press(key);
    await soak.page.keyboard.up('Control');
}

// A real paste: the text on the clipboard, then Ctrl+V.
async function pasteText(soak, text) {
    soak.lastText = text;
    await soak.page.evaluate((units) => globalThis.soakClipboard(units), unitsOf(text));
    await withControl(soak, 'KeyV');
}

// ---- The events.

// A click at a control's centre reaches whatever is on top there: the model follows the landing.
// Where another window covers it, the player mostly makes room first: brings its window to the
// front by its caption where that shows, or drags the covering window aside.
async function clickControl(soak, event, name, control) {
    const id = elementId(name, control);
    const lands = (await currentState(soak, event)).controls[id]?.spot?.lands;
    if (lands && (lands.window !== name || lands.control !== control) && soak.random.chance(0.8)) {
        const caption = event.state.windows.find((panel) => panel.name === name)?.caption;
        if (caption?.lands.window === name) {
            await clickLanding(soak, event, event.state, caption);
        } else if (lands.window) {
            await dragAside(soak, event, lands.window);
        }
    }
    const state = await currentState(soak, event);
    const spot = state.controls[id]?.spot;
    if (!spot) {
        ++soak.figures.unreachable;
        return;
    }
    await clickLanding(soak, event, state, spot);
}

// The window dragged by its caption to a random place; pressing on its title bar brings it to the
// front.
async function dragAside(soak, event, name) {
    const state = await currentState(soak, event);
    const panel = state.windows.find((each) => each.name === name);
    const spot = panel?.caption;
    if (!spot || spot.lands.window !== name) {
        return;
    }
    // Somewhere the whole window still shows, where it fits.
    const [width, height] = state.viewport;
    const left = soak.random.pick(Math.max(1, Math.floor(width - panel.box.width)));
    const top = soak.random.pick(Math.max(1, Math.floor(height - panel.box.height)));
    const mouse = soak.page.mouse;
    event.steps.push(`${name} dragged`);
    ++soak.figures.drags;
    await mouse.move(spot.x, spot.y);
    await mouse.down();
    await mouse.move(spot.x + left - panel.box.left, spot.y + top - panel.box.top, {steps : 3});
    await mouse.up();
    event.settled = false;
    raise(soak.model, name);
    soak.model.returnedTo = null;
}

async function clickLanding(soak, event, state, spot) {
    const lands = spot.lands;
    event.steps.push(lands.control ? `${lands.window}.${lands.control}`
                     : lands.closeBox ? `${lands.closeBox} close box`
                                      : `${lands.window || 'the page'}`);
    await clickSpot(soak, spot);
    event.settled = false;
    const name = lands.window || lands.closeBox;
    if (!name || !soak.model.stack.includes(name)) {
        return;
    }
    raise(soak.model, name);
    soak.model.returnedTo = null;
    if (lands.closeBox) {
        closeWindow(soak, name);
        return;
    }
    if (!lands.control) {
        return;
    }
    const kind = soak.rules.get(name).controls.get(lands.control).kind;
    const enabled = state.controls[elementId(name, lands.control)].enabled;
    if (enabled && soak.rules.get(name).window.tabOrder.includes(lands.control)) {
        // A control of the focus chain takes the focus from a click (the result label too), which
        // the window remembers, whatever the click goes on to open.
        soak.model.focusMemory.set(name, lands.control);
    }
    if (kind === 'button' && enabled) {
        performDeeds(soak, name, lands.control, state);
    } else if (kind === 'option' && enabled) {
        event.choices.push({window : name, option : lands.control});
    }
}

// The state now: the event's own start, or read again after a step of it moved something.
async function currentState(soak, event) {
    if (!event.settled) {
        event.state = await readState(soak.page);
        event.settled = true;
    }
    return event.state;
}

async function focusedBox(soak, event) {
    const state = await currentState(soak, event);
    const focused = controlFocused(state);
    if (!focused || !soak.model.stack.includes(focused.window) ||
        soak.rules.get(focused.window).controls.get(focused.control).kind !== 'box' ||
        !state.controls[state.focus.id].enabled) {
        return null;
    }
    return focused;
}

async function tickTimer(soak, event, name) {
    event.kind = 'timer tick';
    const id = soak.model.timers.get(name);
    soak.model.timers.delete(name);
    await soak.page.evaluate((timer) => globalThis.soakTick(timer), id);
    event.settled = false;
    performDeeds(soak, name, soak.rules.get(name).window.timer.control, event.state);
}

async function clickButton(soak, event, name, roll) {
    const rule = soak.rules.get(name);
    const ask = rule.calculates[0];
    const button = ask && roll >= 10 ? ask : soak.random.of(rule.buttons);
    event.kind = button === ask ? 'calculate click' : 'button click';
    await clickControl(soak, event, name, button);
}

async function clickOption(soak, event, name) {
    event.kind = 'option click';
    await clickControl(soak, event, name, soak.random.of(soak.rules.get(name).options));
}

// Every box of the window gets a number it reads, so that the next click answers.
async function fillIn(soak, event, name) {
    event.kind = 'fill in';
    const rule = soak.rules.get(name);
    for (const box of rule.boxes) {
        await clickControl(soak, event, name, box);
        const focused = await focusedBox(soak, event);
        if (focused) {
            event.typedIn.add(focused.window);
            await withControl(soak, 'KeyA');
            await typeText(soak, readableNumber(soak.random));
            event.settled = false;
        }
    }
    if (rule.options.length && soak.random.chance(0.8)) {
        await clickControl(soak, event, name, soak.random.of(rule.options));
    }
}

// A paste, editing keys or typing, in the box clicked.
async function editBox(soak, event, name) {
    const rule = soak.rules.get(name);
    const how = soak.random.pick(4);
    const text = randomText(soak.random);
    const replace = how !== 1 && soak.random.chance(0.5);
    event.kind = [ 'paste', 'edit keys', 'typing', 'typing' ][how];
    await clickControl(soak, event, name, soak.random.of(rule.boxes));
    const focused = await focusedBox(soak, event);
    if (!focused) {
        return;
    }
    event.typedIn.add(focused.window);
    event.settled = false;
    if (replace) {
        await withControl(soak, 'KeyA');
    }
    if (how === 0) {
        await pasteText(soak, text);
    } else if (how === 1) {
        for (let i = soak.random.pick(6); i >= 0; --i) {
            await soak.page.keyboard.press(soak.random.of(editingKeys));
        }
        if (soak.random.chance(0.3)) {
            await withControl(soak, 'KeyA');
        }
    } else {
        await typeText(soak, text);
    }
}

// Tab, Shift+Tab, Space, Enter or an arrow, at the focus: the window on top has it.
async function pressAtFocus(soak, event) {
    const state = event.state;
    const kind =
        [ 'tab', 'tab', 'shift tab', 'space', 'space', 'enter', 'arrow' ][soak.random.pick(7)];
    event.kind = kind;
    const top = soak.model.stack.at(-1);
    event.window = top;
    const focused = controlFocused(state);
    const control = focused && focused.window === top
                        ? soak.rules.get(top).controls.get(focused.control)
                        : null;
    const enabled = control && state.controls[state.focus.id].enabled;
    if (kind === 'tab' || kind === 'shift tab') {
        event.tab = {window : top, expected : expectedTab(soak, top, state, kind === 'shift tab')};
        await pressKey(soak, 'Tab', kind === 'shift tab');
    } else if (kind === 'arrow') {
        if (control?.kind === 'option') {
            event.choices.push({window : top, group : groupOf(soak.rules.get(top), control.name)});
        }
        await pressKey(soak, soak.random.of(arrowKeys));
    } else {
        const key = kind === 'space' ? 'Space' : 'Enter';
        await pressKey(soak, key);
        if (enabled && control.kind === 'button') {
            performDeeds(soak, top, control.name, state);
        } else if (enabled && control.kind === 'option' && key === 'Space') {
            event.choices.push({window : top, option : control.name});
        } else if (control?.kind === 'box' && key === 'Space') {
            event.typedIn.add(top);
            soak.lastText = ' ';
        }
    }
    event.settled = false;
}

async function pressKey(soak, key, shift = false) {
    if (shift) {
        await soak.page.keyboard.down('Shift');
    }
    await soak.page.keyboard.press(key);
    if (shift) {
        await soak.page.keyboard.up('Shift');
    }
}

// The title bar's close box, its caption, which brings the window to the front, or a drag of it;
// a window without a title bar gets a Tab.
async function titleBar(soak, event, name) {
    const panel = event.state.windows.find((each) => each.name === name);
    if (!panel?.closeBox) {
        event.kind = 'splash tab';
        await pressAtFocusKey(soak, event, 'Tab');
        return;
    }
    event.kind =
        [ 'close box', 'close box', 'caption click', 'title bar drag' ][soak.random.pick(4)];
    if (event.kind === 'title bar drag') {
        await dragAside(soak, event, name);
        return;
    }
    const spot = event.kind === 'close box' ? panel.closeBox : panel.caption;
    if (!spot) {
        ++soak.figures.unreachable;
        return;
    }
    await clickLanding(soak, event, event.state, spot);
}

async function pressAtFocusKey(soak, event, key) {
    const top = soak.model.stack.at(-1);
    event.window = top;
    event.tab = {window : top, expected : expectedTab(soak, top, event.state, false)};
    await pressKey(soak, key);
    event.settled = false;
}

// The calculators and the cube, where the player spends the time, weigh four times more.
function pickWindow(soak) {
    const open = soak.model.stack;
    return open[soak.random.weighted(open.map((name) => soak.rules.get(name).weight))];
}

async function perform(soak, event) {
    const name = event.window;
    const rule = soak.rules.get(name);
    const roll = soak.random.pick(100);
    const timed = typeof soak.model.timers.get(name) === 'number';
    if (timed && roll < 40) {
        await tickTimer(soak, event, name);
    } else if (roll < 30 && rule.buttons.length) {
        await clickButton(soak, event, name, roll);
    } else if (roll < 40 && rule.options.length) {
        await clickOption(soak, event, name);
    } else if (roll < 55 && rule.boxes.length) {
        await fillIn(soak, event, name);
    } else if (roll < 80 && rule.boxes.length) {
        await editBox(soak, event, name);
    } else if (roll < 97) {
        await pressAtFocus(soak, event);
    } else {
        await titleBar(soak, event, name);
    }
}

// ---- The checks.

function check(condition, rule) {
    if (!condition) {
        throw new SoakFailure(rule);
    }
}

// Each window at most once, the open ones exactly the model's, stacked in the model's order, the
// one on top active; the ended screen exactly when the program ended; the beeps counted.
function checkLifecycle(soak, state) {
    const {model} = soak;
    const names = state.windows.map((panel) => panel.name);
    check(!names.includes('?'), 'a window the record does not know is open');
    check(new Set(names).size === names.length, `a window is open twice: ${names.join(', ')}`);
    const order = [...state.windows ].sort((a, b) => a.z - b.z).map((panel) => panel.name);
    check(JSON.stringify(order) === JSON.stringify(model.stack),
          `the windows open, bottom to top, are [${order.join(', ')}], expected [${
              model.stack.join(', ')}]`);
    const zs = state.windows.map((panel) => panel.z);
    check(new Set(zs).size === zs.length, `two windows stack at one height: ${zs.join(', ')}`);
    for (const panel of state.windows) {
        check(panel.role === 'dialog', `${panel.name} is not a dialog`);
        check(panel.inactive === (panel.name !== model.stack.at(-1)),
              `${panel.name} is ${panel.inactive ? 'inactive' : 'active'} at ${
                  order.indexOf(panel.name) + 1} of ${order.length}`);
    }
    check(Boolean(state.ended) === model.ended,
          model.ended ? 'the program ended but the ended screen is not shown'
                      : 'the ended screen shows while windows are open');
    if (model.ended) {
        check(state.ended.role === 'alert', 'the ended screen is not an alert');
        check(Boolean(state.ended.again), 'the ended screen has no button to start again');
    }
    check(state.beeps === model.beeps, `${state.beeps} beeps, expected ${model.beeps}`);
}

// One held timer for each open window whose record sets one, until it ticks, and no other.
function checkTimers(soak, state) {
    const {model, rules} = soak;
    const mine = new Map(
        [...model.timers ].filter(([, id ]) => typeof id === 'number').map(([ name,
                                                                              id ]) => [id, name]));
    for (const timer of state.timers) {
        if (mine.has(timer.id)) {
            continue;
        }
        const waiting = [...model.timers ].find(
            ([ name, id ]) =>
                id === 'waiting' && rules.get(name).window.timer.interval === timer.ms);
        check(waiting, `a timer of ${timer.ms} ms is set that no open window's record sets`);
        model.timers.set(waiting[0], timer.id);
        mine.set(timer.id, waiting[0]);
    }
    for (const [name, id] of model.timers) {
        check(id !== 'waiting', `${name} opened without its timer`);
        check(state.timers.some((timer) => timer.id === id),
              `${name}'s timer was cleared while it was open`);
    }
}

// The focus in the window on top, at a control of its ring; where the record or the window's
// memory puts it after an opening or a return; or on the ended screen's button.
function checkFocus(soak, event, state) {
    const {model} = soak;
    const focus = state.focus;
    if (model.ended) {
        check(focus.ended, `the focus is on ${focus.what}, not the ended screen's button`);
        return;
    }
    const top = model.stack.at(-1);
    const rule = soak.rules.get(top);
    if (rule.ringless) {
        // No control to hold it: the window's panel does.
        check(focus.window === top,
              `the focus is on ${focus.what}, not in ${top}, the window on top`);
        return;
    }
    const focused = controlFocused(state);
    check(focused && focused.window === top && rule.window.tabOrder.includes(focused.control),
          `the focus is on ${focus.what}, not at a control of ${top}'s ring`);
    check(state.controls[focus.id].enabled, `the focus is on ${focus.what}, disabled`);
    const initial = rule.window.initialFocus;
    if (model.fresh.has(top) && initial && expectedEnabled(soak, top, initial)) {
        check(focused.control === initial,
              `${top} opened with the focus on ${focused.control}, not ${initial}`);
    }
    const remembered = model.focusMemory.get(top);
    if (!model.fresh.has(top) && model.returnedTo === top && remembered &&
        expectedEnabled(soak, top, remembered)) {
        check(focused.control === remembered,
              `${top} came back to the front with the focus on ${focused.control}, not ${
                  remembered}, where it was`);
    }
    if (event.tab && event.tab.window === top && model.stack.at(-1) === top) {
        check(focused.control === event.tab.expected,
              `Tab went to ${focused.control}, the ring's next is ${event.tab.expected}`);
    }
}

// Each control enabled as the record's choices leave it, drawn so.
function checkEnabled(soak, state) {
    for (const name of soak.model.stack) {
        for (const control of soak.rules.get(name).window.controls) {
            const shownState = state.controls[elementId(name, control.name)];
            check(shownState, `${name}.${control.name} is not on the page`);
            const expected = expectedEnabled(soak, name, control.name);
            check(shownState.enabled === expected && shownState.drawnDisabled === !expected,
                  `${name}.${control.name} is ${shownState.enabled ? 'enabled' : 'disabled'}${
                      shownState.drawnDisabled
                          ? ', drawn disabled'
                          : ''}; the choices make it ${expected ? 'enabled' : 'disabled'}`);
        }
    }
}

// A window opened anew shows its initial texts, no choice and an empty result.
function checkInitialTexts(soak, name, state) {
    const rule = soak.rules.get(name);
    for (const control of rule.window.controls) {
        const now = state.controls[elementId(name, control.name)];
        if (control.kind === 'box') {
            check(now.value === control.text, `${name} opened with ${control.name} holding ${
                                                  shown(now.value)}, not ${shown(control.text)}`);
        } else if (control.kind === 'option') {
            check(!now.checked, `${name} opened with ${control.name} chosen`);
        } else if (control.name === rule.window.result) {
            check(now.text === control.text && now.kept.length === 0,
                  `${name} opened showing ${shown(now.text)}`);
        }
    }
}

// Boxes change only by the player's typing in their window, options only by a choice in their
// group, results only by a Calculate.
function checkTexts(soak, event, before, state) {
    for (const name of soak.model.stack) {
        if (soak.model.fresh.has(name)) {
            checkInitialTexts(soak, name, state);
            continue;
        }
        const rule = soak.rules.get(name);
        const was = (control) => before.controls[elementId(name, control)];
        const now = (control) => state.controls[elementId(name, control)];
        if (!event.typedIn.has(name)) {
            for (const box of rule.boxes) {
                check(was(box).value === now(box).value,
                      `${name}.${box} changed from ${shown(was(box).value)} to ${
                          shown(now(box).value)} without the player typing in it`);
            }
        }
        checkChoices(soak, event, name, was, now);
        if (rule.window.result && !event.calculated.has(name)) {
            const result = rule.window.result;
            check(was(result).text === now(result).text &&
                      JSON.stringify(was(result).kept) === JSON.stringify(now(result).kept),
                  `${name}'s result changed from ${shown(was(result).text)} to ${
                      shown(now(result).text)} without a Calculate`);
        }
    }
}

// A choice checks its option and unchecks the others of its group; nothing else changes, and a
// disabled option keeps its state.
function checkChoices(soak, event, name, was, now) {
    const rule = soak.rules.get(name);
    const choices = event.choices.filter((choice) => choice.window === name);
    const groups = new Set(choices.map((choice) => choice.group ?? groupOf(rule, choice.option)));
    for (const option of rule.options) {
        if (!groups.has(groupOf(rule, option))) {
            check(was(option).checked === now(option).checked,
                  `${name}.${option} was ${now(option).checked ? 'chosen' : 'unchosen'} by no ` +
                      `choice of its group`);
        }
    }
    for (const group of groups) {
        const checked =
            rule.options.filter((option) => groupOf(rule, option) === group && now(option).checked);
        check(checked.length <= 1, `${name} has ${checked.join(' and ')} chosen at once`);
    }
    const last = choices.filter((choice) => choice.option).at(-1);
    if (last) {
        check(now(last.option).checked, `${name}.${last.option} was clicked but not chosen`);
    }
}

// The newly chosen options, in the record's order: their choosing entries apply.
function applyChoices(soak, before, state) {
    for (const name of soak.model.stack) {
        const rule = soak.rules.get(name);
        for (const option of rule.options) {
            const id = elementId(name, option);
            const was = soak.model.fresh.has(name) ? false : before.controls[id]?.checked;
            if (state.controls[id].checked && !was) {
                applyChoice(soak, name, option);
            }
        }
    }
}

// The result label shows exactly the reference's answer for what was entered at the click, or
// keeps its text where the reference keeps it; each kept run is the answer's own text, and a
// range stays on one line.
async function checkAnswers(soak, event) {
    for (const entered of soak.model.calculations) {
        if (!soak.model.stack.includes(entered.window)) {
            continue;
        }
        const reply = await soak.reference.ask(
            {window : entered.window, boxes : entered.boxes, chosen : entered.chosen});
        check(!reply.error, `the reference refused ${entered.window}: ${reply.error}`);
        const counts = soak.figures.answers.get(entered.window);
        counts[reply.kind] = (counts[reply.kind] || 0) + 1;
        event.calculated.add(entered.window);
        const expected = reply.answer === null ? entered.before.text : reply.answer;
        const id = elementId(entered.window, soak.rules.get(entered.window).window.result);
        let result = soak.state.controls[id];
        if (result.text !== expected) {
            result = await waitForAnswer(soak, id, expected);
        }
        check(result.text === expected,
              `${entered.window} shows ${shown(result.text, 200)} where the reference shows ${
                  shown(expected, 200)}, for ${describeEntered(entered)}`);
        if (reply.answer === null) {
            check(JSON.stringify(result.kept) === JSON.stringify(entered.before.kept),
                  `${entered.window} kept its text but not its kept runs`);
        } else {
            checkKept(soak, entered, result);
        }
    }
}

// The answers' module may still be loading: the answer comes once it is there.
async function waitForAnswer(soak, id, expected) {
    const came =
        await soak.page
            .waitForFunction((element, units) => document.getElementById(element)?.textContent ===
                                                 String.fromCharCode(...units),
                             {timeout : answerWait}, id, unitsOf(expected))
            .then(() => true, () => false);
    if (came) {
        ++soak.figures.lateAnswers;
    }
    soak.state = await readState(soak.page);
    return soak.state.controls[id];
}

function checkKept(soak, entered, result) {
    const what =
        `${entered.window}'s answer ${shown(result.text, 200)}, for ${describeEntered(entered)}`;
    for (const run of result.kept) {
        check(result.text.slice(run.start, run.start + run.text.length) === run.text,
              `${what}: its kept run ${shown(run.text)} is not its text at ${run.start}`);
    }
    // No line breaks between digits: a range stays on one line when one run holds its dash with
    // the digits either side of it, and the second number's sign.
    for (const range of result.text.matchAll(/(-?\d+)( +- +)(-?\d+)/g)) {
        const [, first, dash, second] = range;
        const start = range.index + first.length - 1;
        const end = start + 1 + dash.length + (second.startsWith('-') ? 2 : 1);
        check(result.kept.some((run) => run.start <= start && run.start + run.text.length >= end),
              `${what}: the range ${shown(range[0])} is not kept on one line: its dash and the ` +
                  `digits either side of it are in no one run of ${
                      JSON.stringify(result.kept.map((run) => run.text))}`);
    }
    if (result.kept.length) {
        ++soak.figures.keptRuns;
    }
}

function describeEntered(entered) {
    const boxes = Object.entries(entered.boxes).map(([ box, text ]) => `${box}=${shown(text)}`);
    return [...boxes, ...entered.chosen ].join(' ') || 'nothing entered';
}

// ---- One event and its checks.

async function step(soak, index) {
    const before = soak.state;
    const {model} = soak;
    model.fresh.clear();
    model.calculations = [];
    model.returnedTo = null;
    const name = pickWindow(soak);
    const event = {
        index,
        window : name,
        kind : '',
        state : before,
        settled : true,
        steps : [],
        typedIn : new Set(),
        choices : [],
        calculated : new Set(),
        tab : null,
    };
    soak.event = event;
    await perform(soak, event);
    soak.figures.kinds.set(event.kind, (soak.figures.kinds.get(event.kind) || 0) + 1);
    soak.state = await readState(soak.page);
    if (process.env.SOAK_TRACE) {
        console.log(`${index} ${event.kind} in ${name}: ${event.steps.join(', ')} -> [${
            model.stack.join(', ')}] focus ${soak.state.focus.what}`);
    }
    await checkAnswers(soak, event);
    checkAfter(soak, event, before);
    countTyping(soak, event, before);
    if (model.ended) {
        await startAgain(soak, event);
    }
}

function checkAfter(soak, event, before) {
    const state = soak.state;
    checkPageErrors(soak);
    checkLifecycle(soak, state);
    checkTimers(soak, state);
    checkFocus(soak, event, state);
    checkTexts(soak, event, before, state);
    applyChoices(soak, before, state);
    checkEnabled(soak, state);
    noteFocus(soak, state);
}

function checkPageErrors(soak) {
    check(soak.pageErrors.length === 0, `the page raised: ${soak.pageErrors.join('; ')}`);
}

function countTyping(soak, event, before) {
    for (const name of event.typedIn) {
        if (soak.model.fresh.has(name) || !soak.model.stack.includes(name)) {
            continue;
        }
        const changed = soak.rules.get(name).boxes.some(
            (box) => before.controls[elementId(name, box)].value !==
                     soak.state.controls[elementId(name, box)].value);
        soak.figures.boxesChanged += changed ? 1 : 0;
    }
}

// The ended screen's button starts the program again, at the record's first window.
async function startAgain(soak, event) {
    await clickSpot(soak, soak.state.ended.again);
    const {model} = soak;
    model.ended = false;
    model.fresh.clear();
    ++model.sessions;
    openWindow(soak, soak.program.firstWindow);
    const before = soak.state;
    soak.state = await readState(soak.page);
    checkAfter(soak,
               {...event, typedIn : new Set(), choices : [], calculated : new Set(), tab : null},
               before);
}

// ---- Figures.

function printFigures(soak, seconds) {
    const {model, figures} = soak;
    const events = soak.events;
    console.log(`soak-web: ${events} events from seed ${soak.seed}, ${model.sessions} program ` +
                `sessions, ${model.ends} ends, ${model.beeps} beeps, in ${seconds.toFixed(1)} s (${
                    (seconds * 1000 / Math.max(events, 1)).toFixed(1)} ms an event)`);
    for (const [kind, count] of [...figures.kinds].sort()) {
        console.log(`  ${kind.padEnd(16)} ${count}`);
    }
    console.log(`  windows opened ${model.windowsOpened}, opened again while open ${
        model.openedAgain}, typing events that changed a box ${
        figures.boxesChanged}, windows dragged ${
        figures.drags}, clicks with no spot on the screen ${figures.unreachable}`);
    console.log(`  answers checked against the reference (${figures.keptRuns} with kept runs, ${
        figures.lateAnswers} waited for the module):`);
    for (const [name, counts] of figures.answers) {
        const count = (kind) => String(counts[kind] || 0).padStart(6);
        console.log(`    ${name.padEnd(22)} answer ${count('answer')}  error ${
            count('error')}  request ${count('request')}  kept ${count('kept')}`);
    }
}

// ---- The run.

async function openSite(soak, url) {
    const browser = await puppeteer.launch(browserOptions([
        '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling',
        '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'
    ]));
    await browser.defaultBrowserContext().overridePermissions(
        new URL(url).origin, [ 'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write' ]);
    const page = await browser.newPage();
    page.on('pageerror', (error) => soak.pageErrors.push(error.message));
    await page.setViewport({width : 1280, height : 900});
    await page.evaluateOnNewDocument(installProbes, knownIds(soak.rules), heldTimer);
    await page.goto(url);
    await page.waitForFunction(() => document.querySelector('.window'));
    soak.browser = browser;
    soak.page = page;
}

async function checkReferenceKnows(soak) {
    for (const [name, rule] of soak.rules) {
        if (rule.answers) {
            const boxes = Object.fromEntries(rule.boxes.map((box) => [box, '']));
            const reply = await soak.reference.ask({window : name, boxes, chosen : []});
            check(!reply.error, `the reference has no answers for ${name}: ${reply.error}`);
            soak.figures.answers.set(name, {});
        }
    }
}

async function run(soak) {
    await checkReferenceKnows(soak);
    openWindow(soak, soak.program.firstWindow);
    soak.state = await readState(soak.page);
    checkAfter(soak, {typedIn : new Set(), choices : [], calculated : new Set(), tab : null},
               soak.state);
    for (soak.events = 0; soak.events < soak.wanted; ++soak.events) {
        await step(soak, soak.events);
    }
    // A run that never reached a window's answers checked none of them.
    const silent =
        [...soak.figures.answers ].filter(([, counts ]) => !counts.answer).map(([ name ]) => name);
    return silent;
}

function failureText(soak, error) {
    const event = soak.event;
    const where = event ? `event ${event.index} (${event.kind} in ${event.window}${
                              event.steps.length ? `: ${event.steps.join(', ')}` : ''})`
                                                 : 'the start';
    return `${where}: ${error.message} (last text ${shown(soak.lastText)})`;
}

async function main() {
    const [siteFolder, recordFile, referenceProgram, events = '10000', seed = '1'] =
        process.argv.slice(2);
    if (!referenceProgram) {
        console.log('usage: node soak-web.mjs SITE-FOLDER RECORD-FILE REFERENCE-PROGRAM [events] ' +
                    '[seed]');
        process.exit(2);
    }
    const program = readProgram(recordFile);
    const soak = {
        program,
        rules : readRules(program),
        random : createRandom(Number(seed)),
        seed,
        wanted : Number(events),
        events : 0,
        model : createModel(),
        reference : startReference(path.resolve(referenceProgram)),
        pageErrors : [],
        lastText : '',
        figures : {
            kinds : new Map(),
            answers : new Map(),
            boxesChanged : 0,
            unreachable : 0,
            drags : 0,
            keptRuns : 0,
            lateAnswers : 0
        },
    };
    const server = await serve(path.resolve(siteFolder));
    const started = performance.now();
    let clean = true;
    try {
        await openSite(soak, serverUrl(server));
        const silent = await run(soak);
        printFigures(soak, (performance.now() - started) / 1000);
        for (const name of silent) {
            console.log(`FAILED: ${name} showed no answer in ${soak.events} events, so none was ` +
                        `checked`);
            clean = false;
        }
    } catch (error) {
        printFigures(soak, (performance.now() - started) / 1000);
        console.log(`FAILED at ${
            error instanceof SoakFailure ? failureText(soak, error)
                                         : `${failureText(soak, error)}\n${error.stack}`}`);
        clean = false;
    } finally {
        await soak.browser?.close();
        server.close();
        soak.reference.close();
    }
    process.exit(clean ? 0 : 1);
}

await main();
