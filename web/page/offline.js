// Where a page may have a worker (served, not opened from disk), the site's worker keeps the
// whole site for a visit with no network. Quietly: a page whose worker cannot register (an old
// browser, a private window, a host that refuses it) works as it does without one.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});

    function register() {
        try {
            navigator.serviceWorker.register('service-worker.js').catch(() => {});
        } catch {
            // No worker for this page: it needs the network, as without one.
        }
    }

    function start() {
        if (!['http:', 'https:'].includes(location.protocol) || !('serviceWorker' in navigator)) {
            return;
        }
        // After the page's own loads, so that the set's download never delays them.
        if (document.readyState === 'complete') {
            register();
        } else {
            window.addEventListener('load', register, {once : true});
        }
    }

    grimhollow.offline = {start};
    start();
})();
