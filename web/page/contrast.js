// The colour a text is drawn in: the table's, or, where the player asks for more contrast and the
// table's has less than 4.5:1 against the text's background, the nearest one toward black or
// white that has it.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});

    // A colour as red, green and blue from 0 to 1, and its relative luminance.
    const channels = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255);
    const luminance = (rgb) =>
        rgb.map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
            .reduce((sum, c, i) => sum + c * [ 0.2126, 0.7152, 0.0722 ][i], 0);
    const contrast = (a, b) => {
        const [light, dark] = [ luminance(a), luminance(b) ].sort((x, y) => y - x);
        return (light + 0.05) / (dark + 0.05);
    };
    const hex = (rgb) =>
        `#${rgb.map((c) => Math.round(c * 255).toString(16).padStart(2, '0')).join('')}`;

    const moreContrast = globalThis.matchMedia('(prefers-contrast: more)');
    function shownColour(colour, background) {
        if (!moreContrast.matches || !colour || !background ||
            contrast(channels(colour), channels(background)) >= 4.5) {
            return colour || '';
        }
        const from = channels(colour);
        let best = null;
        for (const toward of [0, 1]) {
            for (let step = 1; step <= 20; ++step) {
                const mixed = from.map((c) => c + (toward - c) * step / 20);
                if (contrast(mixed, channels(background)) >= 4.5) {
                    best = !best || step < best.step ? {step, mixed} : best;
                    break;
                }
            }
        }
        return best ? hex(best.mixed) : colour;
    }

    grimhollow.contrast = {shownColour};
})();
