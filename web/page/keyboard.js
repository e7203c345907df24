// Tab and Shift+Tab inside a window, in a ring, as the desktop's toolkit walks it: along the
// window's focus chain, through the controls that are enabled and are Tab stops now. Of an option
// group, the button that had the focus last is the group's one stop; where a choice has disabled
// every stop of a group, each of its enabled buttons is a stop again.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const {focusable, controlOf} = grimhollow.draw;

    function groupOf(view, name) {
        const control = view.controls.get(name);
        return control.kind === 'option' ? control.container || '' : null;
    }

    function optionsOf(view, group) {
        return view.window.tabOrder.filter((name) => groupOf(view, name) === group);
    }

    function createRing(view) {
        const stops = new Set(view.window.tabStops);
        const enabled = (name) => !focusable(view, name).disabled;

        // A focused option becomes its group's one stop.
        function focused(name) {
            const group = groupOf(view, name);
            if (group === null) {
                return;
            }
            for (const each of optionsOf(view, group)) {
                stops.delete(each);
            }
            stops.add(name);
        }

        // Whether a group can still be reached goes by its buttons' own states, whatever the
        // frame around them, as on the desktop.
        function keepGroupsReachable() {
            const groups = new Set(view.window.tabOrder.map((name) => groupOf(view, name)));
            groups.delete(null);
            const ownEnabled = (name) => view.ownEnabled.get(name) !== false;
            for (const group of groups) {
                const options = optionsOf(view, group);
                if (!options.some((name) => ownEnabled(name) && stops.has(name))) {
                    options.forEach((name) => stops.add(name));
                }
            }
        }

        const ring = () => view.window.tabOrder.filter((name) => enabled(name) && stops.has(name));

        // From a control of the chain, to the next of the ring along it: from a control that
        // only a click focuses, Tab goes on from its place.
        function move(event) {
            if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) {
                return;
            }
            event.preventDefault();
            const names = ring();
            if (names.length === 0) {
                return;
            }
            const chain = view.window.tabOrder;
            const at = chain.indexOf(controlOf(view, document.activeElement));
            const step = event.shiftKey ? chain.length - 1 : 1;
            let next = at < 0 ? (event.shiftKey ? names[names.length - 1] : names[0]) : null;
            for (let place = at; !next;) {
                place = (place + step) % chain.length;
                next = names.includes(chain[place]) ? chain[place] : null;
            }
            focusable(view, next).focus();
        }

        return {focused, keepGroupsReachable, ring, move};
    }

    grimhollow.keyboard = {createRing};
})();
