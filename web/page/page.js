// The web edition's windows: each one drawn from what the desktop's own code wrote down for it
// (windows.js), and run by the desktop's rules where a page can follow them. The answers come
// from the desktop's C++ compiled to WebAssembly (answers.js); nothing here computes one.
'use strict';

(() => {
    const program = GRIMHOLLOW;
    const road = program.road;
    const windows = new Map(program.windows.map((window) => [window.name, window]));
    const desktop = document.getElementById('desktop');
    const margin = 8;
    // The smallest text a window may scale down to, in CSS pixels.
    const smallestText = 9;

    const open = new Map(); // name -> the open window's state
    let topmost = 0;
    let ending = false;
    let answers = null;
    let audio = null;

    // The answers' module, loaded after the page has shown its first window; ready long before
    // the splash ends.
    function Answers() {
        if (!answers) {
            answers = new Promise((resolve, reject) => {
                const script = document.createElement('script');
                script.src = 'answers.js';
                script.addEventListener('load', () => resolve(GrimhollowAnswers()));
                script.addEventListener('error', reject);
                document.body.append(script);
            });
        }
        return answers;
    }

    // A short tone: the system alert of a page. Browsers let it sound only after a gesture.
    function Beep() {
        try {
            audio = audio || new AudioContext();
            if (audio.state !== 'running') {
                audio.resume();
                if (audio.state !== 'running') {
                    return;
                }
            }
            const tone = audio.createOscillator();
            const volume = audio.createGain();
            tone.frequency.value = 880;
            volume.gain.setValueAtTime(0.2, audio.currentTime);
            volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
            tone.connect(volume).connect(audio.destination);
            tone.start();
            tone.stop(audio.currentTime + 0.15);
        } catch (error) {
            // No sound on this page: the program goes on without its beep.
        }
    }

    function Id(window, control) { return `${window.name}-${control}`; }

    function Css(element, control) {
        Object.assign(element.style, {
            left : `${control.x}px`,
            top : `${control.y}px`,
            width : `${control.width}px`,
            height : `${control.height}px`,
            zIndex : String(control.z),
            color : control.colour || '',
            backgroundColor : control.background || '',
            fontFamily : `"GH ${control.font.family}", sans-serif`,
            fontSize : `${control.font.px}px`,
            fontWeight : control.font.bold ? 'bold' : 'normal',
        });
        if (control.focusColour) {
            element.style.setProperty('--focus', control.focusColour);
        }
    }

    // One control of a window, as the desktop made it.
    function MakeControl(window, control, state) {
        const id = Id(window, control.name);
        let element;
        switch (control.kind) {
        case 'button':
            element = document.createElement('button');
            element.type = 'button';
            element.className = 'button';
            element.textContent = control.text;
            if (control.accessibleName !== control.text) {
                element.setAttribute('aria-label', control.accessibleName);
            }
            element.addEventListener('click', () => Pressed(window, control.name, state));
            break;
        case 'box':
            element = document.createElement('input');
            element.type = 'text';
            element.className = 'box';
            element.value = control.text;
            element.maxLength = 32767;
            element.autocomplete = 'off';
            element.spellcheck = false;
            element.setAttribute('autocapitalize', 'off');
            element.setAttribute('autocorrect', 'off');
            break;
        case 'option': {
            element = document.createElement('label');
            element.className = 'option';
            const radio = document.createElement('input');
            radio.type = 'radio';
            radio.name = `${window.name}-${control.container || ''}`;
            radio.id = id;
            radio.addEventListener('change', () => Chosen(window, control.name, state));
            const caption = document.createElement('span');
            caption.textContent = control.text;
            element.append(radio, caption);
            state.radios.set(control.name, {radio, label : element, control});
            break;
        }
        case 'label':
            element = document.createElement(state.labelled.has(control.name) ? 'label' : 'div');
            element.className =
                `label${control.wrap ? ' wrap' : ''}${control.result ? ' result' : ''}`;
            element.textContent = control.text;
            element.style.textAlign = control.align === 'centre' ? 'center' : control.align;
            element.style.padding = `${control.margin}px`;
            if (control.result) {
                element.setAttribute('role', 'status');
                element.setAttribute('aria-live', 'polite');
                element.setAttribute('aria-atomic', 'true');
                element.setAttribute('aria-describedby', `${id}-what`);
                state.result = element;
            }
            break;
        case 'image':
            element = document.createElement('img');
            element.src = control.picture;
            element.srcset = `${TwiceAsDense(control.picture)} 2x`;
            element.alt = '';
            element.draggable = false;
            break;
        default:
            element = document.createElement('div');
            element.className = 'picture';
            break;
        }
        if (control.kind !== 'option') {
            element.id = id;
        }
        if (control.border && control.border !== 'none') {
            element.classList.add(control.border);
        }
        Css(element, control);
        return element;
    }

    function TwiceAsDense(picture) { return picture.replace(/\.(\w+)$/, '@2x.$1'); }

    // Labels name what their table says they name: a box, a group of option buttons, or they
    // describe the push button beside them.
    function Relate(window, state, made) {
        for (const control of window.controls) {
            if (!control.buddy) {
                continue;
            }
            const label = made.get(control.name);
            const buddy = window.controls.find((each) => each.name === control.buddy);
            if (buddy.kind === 'box') {
                label.htmlFor = Id(window, buddy.name);
            } else if (buddy.kind === 'button') {
                made.get(buddy.name).setAttribute('aria-describedby', label.id);
            } else if (buddy.kind === 'option') {
                const group = state.groups.get(buddy.container || '');
                group.setAttribute('aria-labelledby', label.id);
            }
        }
    }

    function Build(window) {
        const state = {window, radios : new Map(), groups : new Map(), labelled : new Set()};
        for (const control of window.controls) {
            if (control.buddy &&
                window.controls.find((each) => each.name === control.buddy).kind === 'box') {
                state.labelled.add(control.name);
            }
        }
        const panel = document.createElement('div');
        panel.className = `window ${window.border}`;
        panel.setAttribute('role', 'dialog');
        panel.setAttribute('aria-label', window.accessibleName || program.title);
        state.panel = panel;

        if (window.border !== 'dialog') {
            const bar = document.createElement('div');
            bar.className = 'titlebar';
            const caption = document.createElement('span');
            caption.className = 'caption';
            caption.textContent = window.caption;
            const closebox = document.createElement('button');
            closebox.type = 'button';
            closebox.className = 'closebox';
            closebox.textContent = '\u2715';
            closebox.setAttribute('aria-label', 'Close window');
            closebox.tabIndex = -1;
            closebox.addEventListener('click', () => CloseWindow(window.name));
            bar.append(caption, closebox);
            panel.append(bar);
            Draggable(bar, state);
        }

        const client = document.createElement('div');
        client.className = 'client';
        client.style.width = `${window.width}px`;
        client.style.height = `${window.height}px`;
        if (window.picture) {
            client.style.backgroundImage =
                `image-set(url("${window.picture}") 1x, url("${TwiceAsDense(window.picture)}") 2x)`;
        }
        state.client = client;

        // The page reads its controls in tab order; where they stand comes from the desktop.
        const made = new Map();
        for (const control of window.controls) {
            made.set(control.name, MakeControl(window, control, state));
        }
        const placed = new Set();
        const place = (name) => {
            if (placed.has(name)) {
                return;
            }
            placed.add(name);
            const control = window.controls.find((each) => each.name === name);
            if (control.kind === 'option') {
                const container = control.container || '';
                if (!state.groups.has(container)) {
                    const group = document.createElement('div');
                    group.setAttribute('role', 'radiogroup');
                    group.className = 'group';
                    state.groups.set(container, group);
                    client.append(group);
                }
                state.groups.get(container).append(made.get(name));
                return;
            }
            client.append(made.get(name));
        };
        window.tabOrder.forEach(place);
        window.controls.forEach((control) => place(control.name));
        if (state.result) {
            const what = document.createElement('span');
            what.id = `${state.result.id}-what`;
            what.hidden = true;
            what.textContent = window.controls.find((each) => each.result).accessibleDescription;
            client.append(what);
        }
        // A window too wide for the viewport scrolls sideways here, under its title bar.
        const scroller = document.createElement('div');
        scroller.className = 'scroller';
        scroller.append(client);
        panel.append(scroller);
        Relate(window, state, made);
        panel.addEventListener('keydown', (event) => KeepTabInside(event, state));
        panel.addEventListener('pointerdown', () => Activate(window.name), true);
        panel.addEventListener('focusin', (event) => {
            state.focused = event.target;
            Activate(window.name);
        });
        return state;
    }

    // The controls Tab stops at, in order: an option group is one stop, at its chosen button or,
    // with none chosen, its first.
    function Tabbable(state) {
        const all = [...state.client.querySelectorAll('button, input') ].filter(
            (element) => !element.disabled);
        const groups = new Map();
        for (const element of all) {
            if (element.type === 'radio' && (!groups.has(element.name) || element.checked)) {
                groups.set(element.name, element);
            }
        }
        return all.filter((element) =>
                              element.type !== 'radio' || groups.get(element.name) === element);
    }

    // The desktop walks a window's controls in a ring: Tab from the last comes back to the first.
    function KeepTabInside(event, state) {
        if (event.key !== 'Tab') {
            return;
        }
        const ring = Tabbable(state);
        if (ring.length === 0) {
            event.preventDefault();
            return;
        }
        const focused = document.activeElement;
        const inGroup = (element) => focused && focused.type === 'radio' &&
                                     element.type === 'radio' && element.name === focused.name;
        const first = ring[0];
        const last = ring[ring.length - 1];
        if (!event.shiftKey && (focused === last || inGroup(last))) {
            event.preventDefault();
            first.focus();
        } else if (event.shiftKey && (focused === first || inGroup(first))) {
            event.preventDefault();
            last.focus();
        } else if (!state.client.contains(focused)) {
            event.preventDefault();
            (event.shiftKey ? last : first).focus();
        }
    }

    function Draggable(bar, state) {
        bar.addEventListener('pointerdown', (event) => {
            if (event.target.closest('.closebox')) {
                return;
            }
            const start = {
                x : event.clientX,
                y : event.clientY,
                left : state.panel.offsetLeft,
                top : state.panel.offsetTop
            };
            bar.setPointerCapture(event.pointerId);
            const move = (moved) => {
                const left = start.left + moved.clientX - start.x;
                const top = start.top + moved.clientY - start.y;
                state.panel.style.left = `${
                    Math.max(0, Math.min(left, document.documentElement.clientWidth -
                                                   state.panel.offsetWidth))}px`;
                state.panel.style.top = `${Math.max(0, top)}px`;
            };
            const stop = () => {
                bar.removeEventListener('pointermove', move);
                bar.removeEventListener('pointerup', stop);
                bar.removeEventListener('pointercancel', stop);
            };
            bar.addEventListener('pointermove', move);
            bar.addEventListener('pointerup', stop);
            bar.addEventListener('pointercancel', stop);
        });
    }

    // A window keeps its layout, scaled down to a narrow viewport, but not so far that its
    // smallest text would be too small to read; past that it scrolls sideways in its panel.
    function Fit(state) {
        const window = state.window;
        const room = document.documentElement.clientWidth - 2 * margin;
        const smallest = Math.min(...window.controls.map((control) => control.font.px));
        const scale = Math.min(1, Math.max(room / window.width, smallestText / smallest));
        state.client.style.zoom = scale === 1 ? '' : String(scale);
        const panelWidth = Math.min(window.width * scale + (window.border === 'dialog' ? 2 : 0),
                                    document.documentElement.clientWidth);
        state.panel.style.width = `${panelWidth}px`;
        return panelWidth;
    }

    function Place(state) {
        const width = Fit(state);
        const viewport = {
            width : document.documentElement.clientWidth,
            height : window.innerHeight
        };
        const height = state.panel.offsetHeight;
        const place = state.window.place;
        let left = (viewport.width - width) / 2;
        let top = (viewport.height - height) / 2;
        if (place && place.left + width <= viewport.width) {
            left = place.left;
            top = place.top;
        }
        state.panel.style.left = `${Math.max(0, Math.round(left))}px`;
        state.panel.style.top = `${Math.max(0, Math.round(top))}px`;
    }

    function Activate(name) {
        const state = open.get(name);
        if (!state || state.panel.style.zIndex === String(topmost)) {
            return;
        }
        state.panel.style.zIndex = String(++topmost);
        for (const [other, each] of open) {
            each.panel.classList.toggle('inactive', other !== name);
        }
    }

    // Each window at most once: opening an open window only brings it to the front.
    function OpenWindow(name) {
        let state = open.get(name);
        if (!state) {
            const window = windows.get(name);
            if (!window) {
                return null;
            }
            state = Build(window);
            open.set(name, state);
            desktop.append(state.panel);
            Place(state);
            if (window.timer) {
                state.timer = setTimeout(() => TimerTick(name), window.timer);
            }
        }
        Activate(name);
        // Where the window's focus was, or where a new window puts it.
        const first = state.window.initialFocus &&
                      document.getElementById(Id(state.window, state.window.initialFocus));
        (state.focused || first || state.panel).focus({preventScroll : true});
        return state;
    }

    function CloseWindow(name) {
        const state = open.get(name);
        if (!state) {
            return;
        }
        clearTimeout(state.timer);
        state.panel.remove();
        open.delete(name);
        if (open.size === 0 && !ending) {
            EndProgram();
            return;
        }
        // As a desktop does, the window now on top gets the focus back.
        let next = null;
        for (const each of open.values()) {
            if (!next || Number(each.panel.style.zIndex) > Number(next.panel.style.zIndex)) {
                next = each;
            }
        }
        if (next) {
            Activate(next.window.name);
            const focusable = Tabbable(next);
            (focusable[0] || next.panel).focus({preventScroll : true});
        }
    }

    // Every window vanishes at once. A page cannot close its tab, so it says that the program
    // has ended and offers to start it again.
    function EndProgram() {
        ending = true;
        for (const name of [...open.keys()]) {
            CloseWindow(name);
        }
        ending = false;
        const ended = document.createElement('div');
        ended.className = 'ended';
        ended.setAttribute('role', 'alert');
        const message = document.createElement('p');
        message.textContent = `${program.title} has ended.`;
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = `Start ${program.title} again`;
        again.addEventListener('click', () => {
            ended.remove();
            OpenWindow(road.openingSplash);
        });
        ended.append(message, again);
        desktop.append(ended);
        again.focus();
    }

    function LeaveThroughClosingSplash(name) {
        Beep();
        OpenWindow(road.closingSplash);
        CloseWindow(name);
    }

    function TimerTick(name) {
        if (name === road.closingSplash) {
            EndProgram();
            return;
        }
        OpenWindow(road.welcome);
        Beep();
        CloseWindow(name);
    }

    function Pressed(window, button, state) {
        if (window.name === road.welcome && button === road.start) {
            OpenWindow(road.mainMenu);
            CloseWindow(window.name);
        } else if ((window.name === road.welcome && button === road.welcomeExit) ||
                   (window.name === road.mainMenu && button === road.menuExit)) {
            LeaveThroughClosingSplash(window.name);
        } else if (button === window.close) {
            CloseWindow(window.name);
        } else if (button === window.calculate) {
            Calculate(window, state);
        } else {
            for (const other of windows.values()) {
                if (other.openedBy && other.openedBy.window === window.name &&
                    other.openedBy.button === button) {
                    OpenWindow(other.name);
                }
            }
        }
    }

    // The answer the desktop's own code gives for what is entered, or none where the result
    // stays as it is; the whole text is set again, so that a screen reader says it again.
    async function Calculate(window, state) {
        const module = await Answers();
        module.ccall('gh_begin', 'number', [ 'string' ], [ window.name ]);
        for (const box of state.client.querySelectorAll('input[type="text"]')) {
            module.ccall('gh_box', null, [ 'string', 'string' ],
                         [ box.id.slice(window.name.length + 1), box.value ]);
        }
        for (const [name, {radio}] of state.radios) {
            if (radio.checked) {
                module.ccall('gh_checked', null, [ 'string' ], [ name ]);
            }
        }
        const answer = module.ccall('gh_answer', 'number', [], []);
        if (answer) {
            const runs = [];
            for (let run = 0; run < module.ccall('gh_kept_runs', 'number', [], []); ++run) {
                runs.push([
                    module.ccall('gh_kept_run_start', 'number', [ 'number' ], [ run ]),
                    module.ccall('gh_kept_run_length', 'number', [ 'number' ], [ run ])
                ]);
            }
            ShowAnswer(state.result, module.UTF8ToString(answer), runs);
        } else if (state.result.textContent) {
            state.result.replaceChildren(...state.result.childNodes);
        }
    }

    // The whole text, each run of it that must stay on one line in a span that does not wrap;
    // the runs come in bytes of the text's UTF-8. What is read and copied is the text alone.
    function ShowAnswer(result, text, runs) {
        const bytes = new TextEncoder().encode(text);
        const decoder = new TextDecoder();
        const pieces = [];
        let at = 0;
        for (const [start, length] of runs) {
            pieces.push(decoder.decode(bytes.subarray(at, start)));
            const kept = document.createElement('span');
            kept.className = 'kept';
            kept.textContent = decoder.decode(bytes.subarray(start, start + length));
            pieces.push(kept);
            at = start + length;
        }
        pieces.push(decoder.decode(bytes.subarray(at)));
        result.replaceChildren(...pieces);
    }

    // A first ingredient enables exactly its partners; a partner's frame is enabled while it
    // holds one. Disabled buttons keep their selection.
    function Chosen(window, name, state) {
        const admitted = program.cubePartners[name];
        if (window.kind !== 'cube' || !admitted) {
            return;
        }
        for (const [partner, {radio, label}] of state.radios) {
            if (partner in program.cubePartners) {
                continue;
            }
            radio.disabled = !admitted.includes(partner);
            label.classList.toggle('disabled', radio.disabled);
            label.querySelector('span').style.color =
                radio.disabled ? state.radios.get(partner).control.disabledColour : '';
        }
    }

    window.addEventListener('resize', () => {
        for (const state of open.values()) {
            Place(state);
        }
    });

    OpenWindow(road.openingSplash);
    requestAnimationFrame(() => setTimeout(Answers));
})();
