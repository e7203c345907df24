// Where a window stands on the page. Where it fits the viewport at its own size, it is the
// desktop's window: where the desktop puts it, or centred, moved by dragging its title bar, and
// on a touch screen scaled up, where that still fits, until its targets take a finger and its
// text reads as the phone view's.
// Where it does not fit, it is the phone view: the window takes the viewport's width, one column
// in the page's order (page.css), its controls at a finger's size, the focused one in sight.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    const margin = 8;
    // The smallest a target may be for a finger, in CSS pixels.
    const fingerTarget = 44;
    const readableText = 14;
    const coarse = globalThis.matchMedia('(pointer: coarse)');

    const viewportWidth = () => document.documentElement.clientWidth;
    const viewportHeight = () => globalThis.innerHeight;

    // How much a touch screen scales the desktop's window up: until its smallest target takes a
    // finger and its smallest text reads as the phone view's does.
    function touchScale(window) {
        const targets =
            window.controls.filter((control) => ['button', 'box', 'option'].includes(control.kind));
        const texts = window.controls.filter((control) => control.text);
        return Math.max(1, ...targets.map((control) => fingerTarget / control.height),
                        ...texts.map((control) => readableText / control.font.px));
    }

    // The desktop's window, at its own size times `scale`, if that fits the viewport.
    function desktopView(view, scale) {
        view.panel.classList.remove('phone', 'bannerless');
        view.client.style.zoom = scale === 1 ? '' : String(scale);
        const width = view.panel.offsetWidth;
        const height = view.panel.offsetHeight;
        return width <= viewportWidth() - 2 * margin && height <= viewportHeight() - 2 * margin
                   ? {width, height}
                   : null;
    }

    // The picture's band stays where the window still fits the screen with it, or scrolls anyway.
    function phoneView(view) {
        view.panel.classList.add('phone');
        view.panel.classList.remove('bannerless');
        view.client.style.zoom = '';
        view.panel.style.left = '';
        view.panel.style.top = '';
        const banner = view.client.querySelector('.banner');
        const height = view.panel.offsetHeight;
        if (banner && height > viewportHeight() &&
            height - banner.offsetHeight <= viewportHeight()) {
            view.panel.classList.add('bannerless');
        }
    }

    // A window waiting behind the phone view's is measured shown; the road stacks them again.
    function place(view) {
        view.panel.classList.remove('behind');
        const scale = coarse.matches ? touchScale(view.window) : 1;
        const size = desktopView(view, scale);
        if (!size) {
            phoneView(view);
            return;
        }
        const wanted = view.window.place;
        let left = (viewportWidth() - size.width) / 2;
        let top = (viewportHeight() - size.height) / 2;
        if (wanted && wanted.left + size.width <= viewportWidth()) {
            left = wanted.left;
            top = wanted.top;
        }
        view.panel.style.left = `${Math.max(0, Math.round(left))}px`;
        view.panel.style.top = `${Math.max(0, Math.round(top))}px`;
    }

    const isPhone = (view) => view.panel.classList.contains('phone');

    // In the phone view, the element scrolled into what the screen shows: above an on-screen
    // keyboard, below the title bar, and clear of the answer held at the bottom.
    function keepInSight(element) {
        const panel = element.closest('.window.phone');
        if (!panel) {
            return;
        }
        const viewport = globalThis.visualViewport;
        let top = (viewport ? viewport.offsetTop : 0) +
                  (panel.querySelector('.titlebar')?.offsetHeight || 0);
        let bottom = viewport ? viewport.offsetTop + viewport.height : viewportHeight();
        const answer = panel.querySelector('.answer');
        if (answer && answer.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_PRECEDING) {
            bottom = Math.min(bottom, answer.getBoundingClientRect().top);
        }
        const rect = element.getBoundingClientRect();
        if (rect.bottom > bottom) {
            globalThis.scrollBy(0,
                                Math.min(rect.bottom - bottom + margin, rect.top - top - margin));
        } else if (rect.top < top) {
            globalThis.scrollBy(0, rect.top - top - margin);
        }
    }

    // The on-screen keyboard shortens what the screen shows, and the focused box stays above it.
    globalThis.visualViewport?.addEventListener('resize',
                                                () => keepInSight(document.activeElement));

    function makeDraggable(view) {
        const bar = view.titleBar;
        bar.addEventListener('pointerdown', (event) => {
            if (event.target.closest('.closebox') || isPhone(view)) {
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

    grimhollow.placement = {place, isPhone, keepInSight, makeDraggable};
})();
