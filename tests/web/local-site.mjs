// What the web tests and the web benchmark share: the site's program record, a static server
// of a folder on the loopback, as any static host would serve it, and Chromium's launch options.
// Node's own modules only, so that either folder's lockfile serves it.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// windows.js assigns the program's record to a global; the record itself is JSON.
export function ReadProgram(site) {
    const text = fs.readFileSync(path.join(site, 'windows.js'), 'utf8');
    return JSON.parse(text.slice(text.indexOf('=') + 1).trim().replace(/;$/, ''));
}

const types = {
    '.html' : 'text/html',
    '.js' : 'text/javascript',
    '.css' : 'text/css',
    '.png' : 'image/png',
    '.jpg' : 'image/jpeg',
    '.gif' : 'image/gif',
    '.woff2' : 'font/woff2',
    '.txt' : 'text/plain'
};

// Resolves to the listening server; nothing outside the folder is served.
export function Serve(folder) {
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

export function ServerUrl(server) { return `http://127.0.0.1:${server.address().port}/`; }

// Debian's Chromium, headless, with nothing of its own on the network; root has no sandbox.
export function BrowserOptions(extraArguments = []) {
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
