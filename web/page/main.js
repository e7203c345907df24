// The web edition starts as the desktop's program does, with the record's first window; the
// answers' module loads once that window is on the screen.
'use strict';

(() => {
    const {road, answers} = window.grimhollow;
    globalThis.addEventListener('resize', road.placeAll);
    road.start();
    requestAnimationFrame(() => globalThis.setTimeout(answers.load));
})();
