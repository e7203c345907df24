// Where a window stands on the page: where the desktop puts it, or centred; scaled down to a
// narrow viewport as far as its smallest text stays readable, then scrolling sideways in its own
// panel; and moved by dragging its title bar.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const margin = 8;
    // The smallest text a window may scale down to, in CSS pixels.
    const smallestText = 9;

    const viewportWidth = () => document.documentElement.clientWidth;

    function fit(view) {
        const window = view.window;
        const room = viewportWidth() - 2 * margin;
        const smallest = Math.min(...window.controls.map((control) => control.font.px));
        const scale = Math.min(1, Math.max(room / window.width, smallestText / smallest));
        view.client.style.zoom = scale === 1 ? '' : String(scale);
        const panelWidth =
            Math.min(window.width * scale + (window.border === 'dialog' ? 2 : 0), viewportWidth());
        view.panel.style.width = `${panelWidth}px`;
        return panelWidth;
    }

    function place(view) {
        const width = fit(view);
        const height = view.panel.offsetHeight;
        const wanted = view.window.place;
        let left = (viewportWidth() - width) / 2;
        let top = (globalThis.innerHeight - height) / 2;
        if (wanted && wanted.left + width <= viewportWidth()) {
            left = wanted.left;
            top = wanted.top;
        }
        view.panel.style.left = `${Math.max(0, Math.round(left))}px`;
        view.panel.style.top = `${Math.max(0, Math.round(top))}px`;
    }

    function makeDraggable(view) {
        const bar = view.titleBar;
        bar.addEventListener('pointerdown', (event) => {
            if (event.target.closest('.closebox')) {
                return;
            }
            const start = {
                x : event.clientX,
                y : event.clientY,
                left : view.panel.offsetLeft,
                top : view.panel.offsetTop
            };
            bar.setPointerCapture(event.pointerId);
            const move = (moved) => {
                const left = start.left + moved.clientX - start.x;
                const top = start.top + moved.clientY - start.y;
                view.panel.style.left =
                    `${Math.max(0, Math.min(left, viewportWidth() - view.panel.offsetWidth))}px`;
                view.panel.style.top = `${Math.max(0, top)}px`;
            };
            const stop = () => {
                bar.removeEventListener('pointermove', move);
                bar.removeEventListener('pointerup', stop);
                bar.removeEventListener('pointercancel', stop);
            };
            bar.addEventListener('pointermove', move);
            bar.addEventListener('pointerup', stop);
            bar.addEventListener('pointercancel', stop);
        });
    }

    grimhollow.placement = {place, makeDraggable};
})();
