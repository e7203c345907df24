// Draws a window from what the desktop's own code wrote down for it: each control where the
// desktop lays it out, in its font and colours, named as the desktop names it to assistive
// technology, in the window's reading order. What the controls do is the road's (road.js).
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const {shownColour} = grimhollow.contrast;

    const elementId = (window, control) => `${window.name}-${control}`;
    const twiceAsDense = (picture) => picture.replace(/\.(\w+)$/, '@2x.$1');

    // Where the desktop puts the control and its type size go in as properties the view's rules
    // read: the desktop view stands it there, the phone view sets it in a column.
    function styleControl(element, control) {
        element.classList.add('control');
        for (const [property, value] of Object.entries({
                 '--x' : control.x,
                 '--y' : control.y,
                 '--w' : control.width,
                 '--h' : control.height,
                 '--px' : control.font.px
             })) {
            element.style.setProperty(property, `${value}px`);
        }
        element.style.setProperty('--z', String(control.z));
        Object.assign(element.style, {
            backgroundColor : control.background || '',
            fontFamily : `"GH ${control.font.family}", sans-serif`,
            fontWeight : control.font.bold ? 'bold' : 'normal',
        });
        if (control.focusColour) {
            element.style.setProperty('--focus', control.focusColour);
        }
        if (control.border && control.border !== 'none') {
            element.classList.add(control.border);
        }
    }

    function makeButton(control, on) {
        const element = document.createElement('button');
        element.type = 'button';
        element.className = 'button';
        element.textContent = control.text;
        if (control.accessibleName !== control.text) {
            element.setAttribute('aria-label', control.accessibleName);
        }
        element.addEventListener('click', () => on.press(control.name));
        return element;
    }

    function makeBox(control) {
        const element = document.createElement('input');
        element.type = 'text';
        element.className = 'box';
        element.value = control.text;
        element.maxLength = 32767;
        element.inputMode = control.inputMode;
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.setAttribute('autocapitalize', 'off');
        element.setAttribute('autocorrect', 'off');
        return element;
    }

    // The radio button carries the control's id; the label around it is what is drawn.
    function makeOption(window, control, on) {
        const element = document.createElement('label');
        element.className = 'option';
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = elementId(window, control.container || '');
        radio.id = elementId(window, control.name);
        radio.addEventListener('change', () => on.choose(control.name));
        const caption = document.createElement('span');
        caption.textContent = control.text;
        element.append(radio, caption);
        return {element, focusable : radio};
    }

    function makeLabel(window, control, namesBox) {
        const element = document.createElement(namesBox ? 'label' : 'div');
        element.className = `label${control.wrap ? ' wrap' : ''}${control.result ? ' result' : ''}`;
        // A label of signs alone only decorates the layout it stands in.
        if (!control.result && !/[\p{L}\p{N}]/u.test(control.text)) {
            element.classList.add('decorative');
        }
        element.textContent = control.text;
        element.style.textAlign = control.align === 'centre' ? 'center' : control.align;
        element.style.setProperty('--margin', `${control.margin}px`);
        if (control.result) {
            element.setAttribute('role', 'status');
            element.setAttribute('aria-live', 'polite');
            element.setAttribute('aria-atomic', 'true');
            element.setAttribute('aria-describedby', `${elementId(window, control.name)}-what`);
        }
        return element;
    }

    function makeImage(control) {
        const element = document.createElement('img');
        element.src = control.picture;
        element.srcset = `${twiceAsDense(control.picture)} 2x`;
        element.alt = '';
        element.draggable = false;
        return element;
    }

    function makeControl(window, control, controls, on) {
        switch (control.kind) {
        case 'button':
            return {element : makeButton(control, on)};
        case 'box':
            return {element : makeBox(control)};
        case 'option':
            return makeOption(window, control, on);
        case 'label':
            return {
                element : makeLabel(window, control, controls.get(control.buddy)?.kind === 'box')
            };
        case 'image':
            return {element : makeImage(control)};
        default: {
            const element = document.createElement('div');
            element.className = 'picture';
            return {element};
        }
        }
    }

    // Labels name what their table says they name: a box, a group of option buttons, or they
    // describe the push button beside them.
    function relate(view) {
        for (const control of view.window.controls) {
            const buddy = view.controls.get(control.buddy);
            if (!buddy) {
                continue;
            }
            const label = view.made.get(control.name).element;
            const made = view.made.get(buddy.name);
            if (buddy.kind === 'box') {
                label.htmlFor = made.element.id;
            } else if (buddy.kind === 'button') {
                made.element.setAttribute('aria-describedby', label.id);
            } else if (buddy.kind === 'option') {
                view.groups.get(buddy.container || '').setAttribute('aria-labelledby', label.id);
            }
        }
    }

    function makeTitleBar(window, on) {
        const bar = document.createElement('div');
        bar.className = 'titlebar';
        const caption = document.createElement('span');
        caption.className = 'caption';
        caption.textContent = window.caption;
        const closeBox = document.createElement('button');
        closeBox.type = 'button';
        closeBox.className = 'closebox';
        closeBox.textContent = '\u2715';
        closeBox.setAttribute('aria-label', 'Close window');
        closeBox.tabIndex = -1;
        closeBox.addEventListener('click', on.closeBox);
        bar.append(caption, closeBox);
        return bar;
    }

    function makeClient(window) {
        const client = document.createElement('div');
        client.className = 'client';
        client.style.setProperty('--w', `${window.width}px`);
        client.style.setProperty('--h', `${window.height}px`);
        client.style.setProperty('--ground', groundOf(window));
        if (window.picture) {
            client.style.setProperty('--backdrop', `image-set(url("${window.picture}") 1x, url("${
                                                       twiceAsDense(window.picture)}") 2x)`);
            client.append(makeBanner(window));
        }
        return client;
    }

    // What the window's texts stand on, most of them: the phone view's ground once the picture
    // behind them has gone.
    function groundOf(window) {
        const counts = new Map();
        for (const control of window.controls) {
            if (control.kind === 'label' && control.background) {
                counts.set(control.background, (counts.get(control.background) || 0) + 1);
            }
        }
        return [...counts ].sort((a, b) => b[1] - a[1])[0]?.[0] || '';
    }

    // The phone view keeps of the window's picture (its client's backdrop) the band above its
    // first text.
    function makeBanner(window) {
        const shown = window.controls.filter(
            (control) => !['frame', 'picture', 'image'].includes(control.kind));
        const band = Math.min(...shown.map((control) => control.y));
        const banner = document.createElement('div');
        banner.className = 'banner';
        banner.setAttribute('aria-hidden', 'true');
        banner.style.setProperty('--shape', String(window.width / band));
        banner.style.setProperty('--band', String(window.height / band));
        return banner;
    }

    // The page's order is the window's reading order, with two rules that keep together what a
    // reader and the phone view's column take together: a label that names or describes a
    // control comes right before it (before the group, for an option), and the answer right
    // after the button that asks for it.
    function pageOrder(view) {
        const {window, controls} = view;
        const first = new Map();
        const before = new Map();
        for (const name of window.readingOrder) {
            const control = controls.get(name);
            const group = control.kind === 'option' ? `group:${control.container || ''}` : name;
            if (!first.has(group)) {
                first.set(group, name);
            }
        }
        const moved = new Set(window.calculate ? [ window.result ] : []);
        for (const control of window.controls) {
            const buddy = controls.get(control.buddy);
            if (buddy) {
                const at = buddy.kind === 'option' ? first.get(`group:${buddy.container || ''}`)
                                                   : buddy.name;
                before.set(at, [...(before.get(at) || []), control.name ]);
                moved.add(control.name);
            }
        }
        const order = [];
        for (const name of window.readingOrder.filter((each) => !moved.has(each))) {
            order.push(...(before.get(name) || []), name);
            if (name === window.calculate && window.result) {
                order.push(window.result);
            }
        }
        return order;
    }

    // The frame an option stands in: its container, or the frame drawn around it.
    function frameAround(view, option) {
        const container = view.controls.get(option.container);
        if (container?.kind === 'frame') {
            return container;
        }
        const inside = (frame) => frame.kind === 'frame' && option.x >= frame.x &&
                                  option.y >= frame.y &&
                                  option.x + option.width <= frame.x + frame.width &&
                                  option.y + option.height <= frame.y + frame.height;
        return view.window.controls.filter(inside).sort((a, b) => a.width * a.height -
                                                                  b.width * b.height)[0];
    }

    function makeGroup(view, option) {
        const group = document.createElement('div');
        group.setAttribute('role', 'radiogroup');
        group.className = 'group';
        // A group no label names takes the name of its frame, which the phone view shows above
        // it, in the frame's face and the options' colour.
        const frame = frameAround(view, option);
        if (frame?.accessibleName) {
            group.setAttribute('aria-label', frame.accessibleName);
            const heading = document.createElement('div');
            heading.className = 'heading';
            heading.setAttribute('aria-hidden', 'true');
            heading.textContent = frame.accessibleName;
            heading.style.setProperty('--px', `${frame.font.px}px`);
            heading.style.fontFamily = `"GH ${frame.font.family}", sans-serif`;
            heading.style.color = option.colour;
            group.append(heading);
        }
        view.groups.set(option.container || '', group);
        return group;
    }

    // Each control goes into the page in that order, each option in its container's group, the
    // Calculate button and its answer together, so that the phone view can keep them in sight.
    function placeControls(view) {
        let parent = view.client;
        for (const name of pageOrder(view)) {
            const control = view.controls.get(name);
            const {element} = view.made.get(name);
            if (name === view.window.calculate && view.window.result) {
                const answer = document.createElement('div');
                answer.className = 'answer';
                view.client.append(answer);
                parent = answer;
            }
            if (control.kind !== 'option') {
                parent.append(element);
            } else {
                const container = control.container || '';
                if (!view.groups.has(container)) {
                    parent.append(makeGroup(view, control));
                }
                view.groups.get(container).append(element);
            }
            if (name === view.window.result) {
                parent = view.client;
            }
        }
    }

    // A control is enabled while it and every container around it are, as on the desktop;
    // each keeps its own state, so a frame enabled again gives its buttons theirs back.
    function applyEnabled(view) {
        const enabled = (name) => {
            const control = view.controls.get(name);
            return view.ownEnabled.get(name) !== false &&
                   (!control.container || enabled(control.container));
        };
        for (const control of view.window.controls) {
            const {element, focusable} = view.made.get(control.name);
            const on = enabled(control.name);
            if (focusable || 'disabled' in element) {
                (focusable || element).disabled = !on;
            }
            element.classList.toggle('disabled', !on);
            const text = control.kind === 'option' ? element.querySelector('span') : element;
            if (control.kind !== 'frame' && control.kind !== 'picture') {
                text.style.color =
                    shownColour(on ? control.colour : control.disabledColour, control.background);
            }
        }
    }

    // One window: its panel, title bar, client area and controls. `on` says what the road does
    // with a press, a choice and the close box.
    function drawWindow(window, title, on) {
        const view = {
            window,
            controls : new Map(window.controls.map((control) => [control.name, control])),
            made : new Map(),
            groups : new Map(),
            ownEnabled : new Map(),
        };
        view.panel = document.createElement('div');
        view.panel.className = `window ${window.border}`;
        // A window answering from choices alone keeps its answer in sight as its lists scroll.
        view.panel.classList.toggle('choices',
                                    !window.controls.some((control) => control.kind === 'box'));
        view.panel.setAttribute('role', 'dialog');
        view.panel.setAttribute('aria-label', window.accessibleName || title);
        if (window.border !== 'dialog') {
            view.titleBar = makeTitleBar(window, on);
            view.panel.append(view.titleBar);
        }
        view.client = makeClient(window);
        for (const control of window.controls) {
            const made = makeControl(window, control, view.controls, on);
            if (control.kind !== 'option') {
                made.element.id = elementId(window, control.name);
            }
            styleControl(made.element, control);
            view.made.set(control.name, made);
        }
        placeControls(view);
        // A control of the focus chain that is no button or box, the result label, takes the
        // focus from a click alone.
        for (const name of window.tabOrder) {
            const element = focusable(view, name);
            if (!element.matches('button, input')) {
                element.tabIndex = -1;
            }
        }
        const result = view.made.get(window.result);
        if (result) {
            const what = document.createElement('span');
            what.id = `${result.element.id}-what`;
            what.hidden = true;
            what.textContent = view.controls.get(window.result).accessibleDescription;
            view.client.append(what);
            view.result = result.element;
        }
        view.panel.append(view.client);
        relate(view);
        applyEnabled(view);
        // A window with nothing to focus is told by its texts, for a reader to say as it opens.
        if (window.tabOrder.length === 0) {
            const texts = [...view.client.querySelectorAll('.label') ].map((label) => label.id);
            view.panel.setAttribute('aria-describedby', texts.join(' '));
        }
        return view;
    }

    // The element that takes the focus for a control: the radio button of an option.
    function focusable(view, name) {
        const made = view.made.get(name);
        return made && (made.focusable || made.element);
    }

    function controlOf(view, element) {
        for (const [name, made] of view.made) {
            if (made.element === element || made.focusable === element) {
                return name;
            }
        }
        return null;
    }

    function setEnabled(view, changes) {
        for (const {control, enabled} of changes) {
            view.ownEnabled.set(control, enabled);
        }
        applyEnabled(view);
    }

    // What the player has entered: each box's text and each option's state, by control name.
    function entered(view) {
        const inputs = {};
        for (const control of view.window.controls) {
            const element = focusable(view, control.name);
            if (control.kind === 'box') {
                inputs[control.name] = element.value;
            } else if (control.kind === 'option') {
                inputs[control.name] = element.checked;
            }
        }
        return inputs;
    }

    // The whole text, each run of it that must stay on one line in a span that does not wrap;
    // what is read and copied is the text alone. Null keeps the text, set again, so that a
    // screen reader says it again.
    function showAnswer(view, shown) {
        if (!shown) {
            view.result.replaceChildren(...view.result.childNodes);
            return;
        }
        const pieces = [];
        let at = 0;
        for (const {start, length} of shown.kept) {
            pieces.push(shown.text.slice(at, start));
            const kept = document.createElement('span');
            kept.className = 'kept';
            kept.textContent = shown.text.slice(start, start + length);
            pieces.push(kept);
            at = start + length;
        }
        pieces.push(shown.text.slice(at));
        view.result.replaceChildren(...pieces);
    }

    grimhollow.draw = {drawWindow, focusable, controlOf, setEnabled, entered, showAnswer};
})();
