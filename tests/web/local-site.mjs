// What the web tests and the web benchmark share: the site's program record, a static server
// of a folder on the loopback, as any static host would serve it, and Chromium's launch options.
// Node's own modules only, so that either folder's lockfile serves it.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// The set of files the site's worker keeps, as the site step wrote it into the worker: its
// cache's name, every file by its name in the site, and the page's and manifest's hashes.
export function siteSet(folder) {
    const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
    return JSON.parse(/^const siteSet = (\{.*?\});$/ms.exec(worker)[1]);
}

// A file's name before the site step put a hash of its contents into it: fonts.<hash>.css is
// fonts.css, and a picture's background.<hash>@2x.jpg is background@2x.jpg.
export const firstName = (name) => name.replace(/\.[0-9a-f]{10}(@2x)?(\.[^./]+)$/, '$1$2');

// The site's file that was the named one before the site step named it by its contents.
export function siteName(folder, name) {
    const found = siteSet(folder).files.filter((file) => firstName(file) === name);
    if (found.length !== 1) {
        throw new Error(`the site has no one file that was ${name}: ${found.join(', ')}`);
    }
    return found[0];
}

// The program's record, as the export wrote it.
export function readProgram(recordFile) { return JSON.parse(fs.readFileSync(recordFile, 'utf8')); }

// The program's own road, as the record's reactions make it: the splash whose timer opens the
// welcome window, whose one button goes on to the main menu and whose other leaves, with a beep,
// through the closing splash, as the menu's own beeping button does.
export function programRoad(program) {
    const windows = new Map(program.windows.map((window) => [window.name, window]));
    const opened = (deeds) => deeds.find((deed) => deed.step === 'open')?.window;
    const beeps = (deeds) => deeds.some((deed) => deed.step === 'beep');
    const button = (window, test) =>
        Object.entries(windows.get(window).reactions).find(([, deeds ]) => test(deeds))[0];
    const openingSplash = program.firstWindow;
    const splash = windows.get(openingSplash);
    const welcome = opened(splash.reactions[splash.timer.control]);
    const start = button(welcome, (deeds) => opened(deeds) && !beeps(deeds));
    const welcomeExit = button(welcome, beeps);
    const mainMenu = opened(windows.get(welcome).reactions[start]);
    return {
        openingSplash,
        welcome,
        mainMenu,
        closingSplash : opened(windows.get(welcome).reactions[welcomeExit]),
        start,
        welcomeExit,
        menuExit : button(mainMenu, beeps)
    };
}

const types = {
    '.html' : 'text/html',
    '.js' : 'text/javascript',
    '.css' : 'text/css',
    '.png' : 'image/png',
    '.jpg' : 'image/jpeg',
    '.gif' : 'image/gif',
    '.woff2' : 'font/woff2',
    '.txt' : 'text/plain',
    '.webmanifest' : 'application/manifest+json'
};

// Resolves to the listening server; nothing outside the folder is served.
export function serve(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name === '/' ? 'index.html' : name);
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
            fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(
            200, {'Content-Type' : types[path.extname(file)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function serverUrl(server) { return `http://127.0.0.1:${server.address().port}/`; }

// Debian's Chromium, headless, with nothing of its own on the network; root has no sandbox.
export function browserOptions(extraArguments = []) {
    const args = [
        '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
        ...extraArguments
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    return {executablePath : process.env.CHROMIUM || '/usr/bin/chromium', headless : true, args};
}
