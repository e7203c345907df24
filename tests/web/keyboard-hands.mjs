// A player's hands on the page from the keyboard, as the desktop view's tests drive it: each
// button focused, which brings its window to the front as a click would, and pressed with Space,
// so that windows opened over each other never hide the next button; each box filled after
// Ctrl+A. Shared by the web, offline and visit tests.

export const idOf = (window, control) => `${window}-${control}`;
export const selectorOf = (window, control) =>
    `#${idOf(window, control).replace(/([^\w-])/g, '\\$1')}`;

export function keyboardHands(windows) {
    async function waitForWindow(page, name) {
        await page.waitForSelector(
            `[role="dialog"] ${selectorOf(name, windows.get(name).controls[0].name)}`);
    }

    async function pressButton(page, window, button) {
        await page.focus(selectorOf(window, button));
        await page.keyboard.press('Space');
    }

    // Opens the window through the buttons that open it, from the main menu, opening on the way
    // those of its openers that are not open yet.
    async function openThroughItsRoad(page, name) {
        const window = windows.get(name);
        if (window.openedBy) {
            if (!(await page.$(selectorOf(window.openedBy.window, window.openedBy.button)))) {
                await openThroughItsRoad(page, window.openedBy.window);
            }
            await pressButton(page, window.openedBy.window, window.openedBy.button);
        }
        await waitForWindow(page, name);
    }

    async function closeThroughItsButton(page, name) {
        const {close} = windows.get(name);
        await page.click(selectorOf(name, close));
        await page.waitForFunction((id) => !document.getElementById(id), {}, idOf(name, close));
    }

    async function typeInto(page, window, box, text) {
        await page.focus(selectorOf(window, box));
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Control');
        await page.keyboard.press('Backspace');
        await page.keyboard.type(text);
    }

    return {waitForWindow, pressButton, openThroughItsRoad, closeThroughItsButton, typeInto};
}
