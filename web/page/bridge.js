// The bridge to the answers: the desktop's C++ compiled to WebAssembly (the site's module),
// loaded once, after the page has shown its first window; ready long before the splash ends.
// Nothing here computes an answer.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    let module = null;

    function load() {
        if (!module) {
            module = new Promise((resolve, reject) => {
                const script = document.createElement('script');
                script.src = 'answers.js';
                script.addEventListener('load', () => resolve(window.GrimhollowAnswers()));
                script.addEventListener('error', reject);
                document.body.append(script);
            });
        }
        return module;
    }

    // The window's answer for what was entered: {text, kept: [{start, length}]}, or null where
    // the result label keeps its text.
    async function answer(windowName, entered) {
        return (await load()).answer(windowName, entered);
    }

    grimhollow.answers = {load, answer};
})();
