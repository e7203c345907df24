// The bridge to the answers: the desktop's C++ compiled to WebAssembly (the site's module),
// loaded once, after the page has shown its first window; ready long before the splash ends.
// Nothing here computes an answer.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    let module = null;

    // A module that does not arrive, or arrives and does not compile, is forgotten, so that the
    // next press loads it afresh.
    function load() {
        if (!module) {
            let script = null;
            module = new Promise((resolve, reject) => {
                         script = document.createElement('script');
                         script.src = 'answers.js';
                         script.addEventListener('load', () => {
                             if (typeof window.GrimhollowAnswers === 'function') {
                                 resolve(window.GrimhollowAnswers());
                             } else {
                                 reject(new Error('the answers did not load'));
                             }
                         });
                         script.addEventListener('error', reject);
                         document.body.append(script);
                     }).catch((error) => {
                script.remove();
                delete window.GrimhollowAnswers;
                module = null;
                throw error;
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
