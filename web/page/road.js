// The program's road on the page, as the desktop's window record states it: every window at most
// once, what each button and timer does step by step, the focus where the desktop puts it, and
// the end of the program. No window or control is named here: the record says it all.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const {drawWindow, focusable, controlOf, setEnabled, entered, showAnswer} = grimhollow.draw;
    const {createRing} = grimhollow.keyboard;
    const {place, isPhone, keepInSight, makeDraggable} = grimhollow.placement;

    const record = window.grimhollowRecord;
    const windows = new Map(record.windows.map((each) => [each.name, each]));
    const desktop = document.getElementById('desktop');
    const open = new Map(); // name -> the open window's view
    let topmost = 0;
    let ending = false;
    let onTop = null;    // the window on top, as last stacked
    const watchers = []; // told after each window opens or closes
    const changed = () => watchers.forEach((watcher) => watcher());

    const topView = () => [...open.values()].reduce(
        (top, each) =>
            (!top || Number(each.panel.style.zIndex) > Number(top.panel.style.zIndex) ? each : top),
        null);

    // A window on top in the phone view is the only one shown: the others wait behind it, each
    // scrolled where it was left.
    function stack() {
        const top = topView();
        for (const each of open.values()) {
            const behind = Boolean(top) && isPhone(top) && each !== top;
            each.panel.classList.toggle('behind', behind);
            each.panel.inert = behind;
        }
        if (top !== onTop) {
            if (onTop && open.get(onTop.window.name) === onTop) {
                onTop.scrolled = globalThis.scrollY;
            }
            onTop = top;
            if (top && isPhone(top)) {
                globalThis.scrollTo(0, top.scrolled || 0);
            }
        }
    }

    function activate(name) {
        const view = open.get(name);
        if (!view || view.panel.style.zIndex === String(topmost)) {
            return;
        }
        view.panel.style.zIndex = String(++topmost);
        for (const [other, each] of open) {
            each.panel.classList.toggle('inactive', other !== name);
        }
        stack();
    }

    // Where the window's focus was, or where a new window puts it.
    function focusWindow(view) {
        const last = view.focused && view.panel.contains(view.focused) && !view.focused.disabled
                         ? view.focused
                         : null;
        const first =
            focusable(view, view.window.initialFocus) || focusable(view, view.ring.ring()[0]);
        const focused = last || first || view.panel;
        focused.focus({preventScroll : true});
        keepInSight(focused);
    }

    function listen(view) {
        view.panel.addEventListener('keydown', view.ring.move);
        view.panel.addEventListener('pointerdown', () => activate(view.window.name), true);
        view.panel.addEventListener('focusin', (event) => {
            view.focused = event.target;
            const name = controlOf(view, event.target);
            if (name) {
                view.ring.focused(name);
            }
            activate(view.window.name);
            keepInSight(event.target);
        });
        view.panel.addEventListener('mousedown', (event) => keepFocus(view, event));
    }

    // A press where no enabled control takes the focus leaves the window's focus where it was, as
    // on the desktop.
    function keepFocus(view, event) {
        const pressed = event.target.closest(
            '.client button, .client input, .client label, .client [tabindex]');
        const control = pressed?.matches('label') ? pressed.control : pressed;
        if (!control || control.disabled) {
            event.preventDefault();
            focusWindow(view);
        }
    }

    function build(window) {
        const view = drawWindow(window, record.title, {
            press : (control) => react(window.name, control),
            choose : (option) => choose(window.name, option),
            closeBox : () => closeWindow(window.name),
        });
        view.ring = createRing(view);
        // A window with no control to focus holds the focus itself, so that keys stay in it.
        if (window.tabOrder.length === 0) {
            view.panel.tabIndex = -1;
        }
        listen(view);
        if (view.titleBar) {
            makeDraggable(view);
        }
        return view;
    }

    // Opening an open window only brings it to the front.
    function openWindow(name) {
        let view = open.get(name);
        if (!view) {
            const window = windows.get(name);
            view = build(window);
            open.set(name, view);
            desktop.append(view.panel);
            place(view);
            if (window.timer) {
                view.timer = globalThis.setTimeout(() => react(name, window.timer.control),
                                                   window.timer.interval);
            }
        }
        activate(name);
        focusWindow(view);
        changed();
    }

    function closeWindow(name) {
        const view = open.get(name);
        if (!view) {
            return;
        }
        globalThis.clearTimeout(view.timer);
        view.panel.remove();
        open.delete(name);
        changed();
        if (open.size === 0 && !ending) {
            endProgram();
            return;
        }
        // As a desktop does, the window now on top gets the focus back, where it was.
        stack();
        const next = topView();
        if (next) {
            activate(next.window.name);
            focusWindow(next);
        }
    }

    // Every window vanishes at once. A page cannot close its tab, so it says that the program
    // has ended and offers to start it again.
    function endProgram() {
        ending = true;
        for (const name of [...open.keys()]) {
            closeWindow(name);
        }
        ending = false;
        const ended = document.createElement('div');
        ended.className = 'ended';
        ended.setAttribute('role', 'alert');
        const message = document.createElement('p');
        message.textContent = `${record.title} has ended.`;
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = `Start ${record.title} again`;
        again.addEventListener('click', () => {
            ended.remove();
            start();
        });
        ended.append(message, again);
        desktop.append(ended);
        again.focus();
    }

    // The answer the desktop's own code gives for what is entered, the whole text set again.
    async function calculate(name) {
        const view = open.get(name);
        const shown = await grimhollow.answers.answer(name, entered(view))
                          .catch(() => ({text : view.window.loadFailure, kept : []}));
        if (open.get(name) === view) {
            showAnswer(view, shown);
            keepInSight(view.result);
        }
    }

    const steps = {
        open : (name, deed) => openWindow(deed.window),
        beep : () => grimhollow.sound.beep(),
        close : (name) => closeWindow(name),
        calculate : (name) => calculate(name),
        end : () => endProgram(),
    };

    // What the record says the window's button or timer does, step by step.
    function react(name, control) {
        for (const deed of windows.get(name).reactions[control] || []) {
            steps[deed.step](name, deed);
        }
    }

    function choose(name, option) {
        const view = open.get(name);
        const changes = view.window.choosing?.[option];
        if (changes) {
            setEnabled(view, changes);
            view.ring.keepGroupsReachable();
        }
    }

    function placeAll() {
        open.forEach(place);
        stack();
    }

    function start() { openWindow(record.firstWindow); }

    // The button pressed as a player presses it: focused first, so that its window keeps the
    // focus there once the window it opens closes.
    function press(name, control) {
        focusable(open.get(name), control).focus({preventScroll : true});
        react(name, control);
    }

    // The windows open beside the first, the last opened last.
    const depth = () => Math.max(0, open.size - 1);
    const opened = () => [...open.keys()];
    const last = () => opened().at(-1);
    const closeLast = () => closeWindow(last());

    grimhollow.road = {
        start,
        placeAll,
        openWindow,
        press,
        depth,
        opened,
        closeLast,
        watch : (watcher) => watchers.push(watcher)
    };
})();
