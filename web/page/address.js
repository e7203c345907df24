// The page's address and the browser's history follow the windows: each window opened beside the
// first adds a history entry named by it, so that Back (a phone's Back gesture) closes the window
// opened last as its Close button does, and the page is left only from its first window. An address
// naming a window of the main menu's road, index.html#<window>, opens it there straight away, as a
// player's presses from the main menu would; any other starts the program's own road.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const {road} = grimhollow;
    const record = window.grimhollowRecord;
    const windows = new Map(record.windows.map((each) => [each.name, each]));
    const openers = new Set(record.windows.map((each) => each.openedBy?.window).filter(Boolean));

    let entries = 0;  // history entries above the first, as the page last wrote them
    let skipping = 0; // steps back the page took itself, whose popstate it ignores
    let queued = false;

    // The windows that lead to a window, from the one that no window opens: none where the
    // window is not on that road.
    function roadTo(name) {
        const chain = [];
        for (let window = windows.get(name); window;
             window = windows.get(window.openedBy?.window)) {
            chain.unshift(window);
            if (!window.openedBy) {
                return openers.has(window.name) ? chain : [];
            }
        }
        return [];
    }

    // Once a press has done all its steps, the history holds an entry for each window open above
    // the first: more entries pushed, or the extra ones stepped back over.
    function follow() {
        queued = false;
        const wanted = road.depth();
        const names = road.opened();
        while (entries < wanted) {
            ++entries;
            globalThis.history.pushState({entries}, '', `#${encodeURIComponent(names[entries])}`);
        }
        if (entries > wanted) {
            ++skipping;
            globalThis.history.go(wanted - entries);
            entries = wanted;
        }
    }

    road.watch(() => {
        if (!queued) {
            queued = true;
            queueMicrotask(follow);
        }
    });

    // Back closes windows down to the entry reached; Forward reopens none.
    globalThis.addEventListener('popstate', (event) => {
        if (skipping > 0) {
            // A press may have opened a window while the step back was on its way.
            --skipping;
            entries = event.state?.entries ?? 0;
            follow();
            return;
        }
        const reached = event.state?.entries ?? 0;
        if (reached >= entries) {
            return;
        }
        entries = reached;
        while (road.depth() > reached) {
            road.closeLast();
        }
    });

    function start() {
        const chain = roadTo(decodeURIComponent(globalThis.location.hash.slice(1)));
        if (chain.length === 0) {
            globalThis.history.replaceState({entries : 0}, '');
            road.start();
            return;
        }
        globalThis.history.replaceState({entries : 0}, '', `#${encodeURIComponent(chain[0].name)}`);
        road.openWindow(chain[0].name);
        for (const window of chain.slice(1)) {
            road.press(window.openedBy.window, window.openedBy.button);
        }
    }

    grimhollow.address = {start};
})();
