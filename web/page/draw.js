// Draws a window from what the desktop's own code wrote down for it: each control where the
// desktop lays it out, in its font and colours, named as the desktop names it to assistive
// technology, in the window's reading order. What the controls do is the road's (road.js).
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});

    const elementId = (window, control) => `${window.name}-${control}`;
    const twiceAsDense = (picture) => picture.replace(/\.(\w+)$/, '@2x.$1');

    function styleControl(element, control) {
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
        element.textContent = control.text;
        element.style.textAlign = control.align === 'centre' ? 'center' : control.align;
        element.style.padding = `${control.margin}px`;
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
        client.style.width = `${window.width}px`;
        client.style.height = `${window.height}px`;
        if (window.picture) {
            client.style.backgroundImage =
                `image-set(url("${window.picture}") 1x, url("${twiceAsDense(window.picture)}") 2x)`;
        }
        return client;
    }

    // The controls go into the page in reading order, each option in its container's group,
    // the group where its first option is read; where each stands comes from the desktop.
    function placeControls(view) {
        for (const name of view.window.readingOrder) {
            const control = view.controls.get(name);
            const {element} = view.made.get(name);
            if (control.kind !== 'option') {
                view.client.append(element);
                continue;
            }
            const container = control.container || '';
            if (!view.groups.has(container)) {
                const group = document.createElement('div');
                group.setAttribute('role', 'radiogroup');
                group.className = 'group';
                view.groups.set(container, group);
                view.client.append(group);
            }
            view.groups.get(container).append(element);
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
                text.style.color = on ? (control.kind === 'option' ? '' : control.colour || '')
                                      : control.disabledColour;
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
        // A window too wide for the viewport scrolls sideways here, under its title bar.
        const scroller = document.createElement('div');
        scroller.className = 'scroller';
        scroller.append(view.client);
        view.panel.append(scroller);
        relate(view);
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
