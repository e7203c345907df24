// The linter for the web edition's scripts: eslint's recommended rules, the page's parts as the
// browser's classic scripts (its worker with a worker's globals), the tests and the benchmark as
// node's modules.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        files : [ 'web/page/*.js' ],
        languageOptions : {sourceType : 'script', globals : {...globals.browser}},
    },
    {
        files : [ 'web/page/service-worker.js' ],
        languageOptions : {globals : {...globals.serviceworker}},
    },
    {
        files : [ 'tests/web/*.mjs', 'bench/web/*.mjs' ],
        languageOptions : {sourceType : 'module', globals : {...globals.node, ...globals.browser}},
    },
];
