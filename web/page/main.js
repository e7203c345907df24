// The web edition starts as the desktop's program does, with the record's first window, or where
// its address points; the answers' module loads once that window is on the screen, and a load
// that fails is tried again at the next press.
'use strict';

(() => {
    const {road, address, answers} = window.grimhollow;
    globalThis.addEventListener('resize', road.placeAll);
    address.start();
    requestAnimationFrame(() => globalThis.setTimeout(() => answers.load().catch(() => {})));
})();
