// The characters a WOFF2 face holds, read from the face itself: its table directory, its
// brotli-compressed tables, and the character map's format 4 and 12 subtables. WOFF2 never
// transforms the character map, so it reads as in any font file. Node's own modules only.

import zlib from 'node:zlib';

// The tags a directory entry names by index, in the format's order.
const knownTags = [
    'cmap', 'head', 'hhea', 'hmtx', 'maxp', 'name', 'OS/2', 'post', 'cvt ', 'fpgm', 'glyf',
    'loca', 'prep', 'CFF ', 'VORG', 'EBDT', 'EBLC', 'gasp', 'hdmx', 'kern', 'LTSH', 'PCLT',
    'VDMX', 'vhea', 'vmtx', 'BASE', 'GDEF', 'GPOS', 'GSUB', 'EBSC', 'JSTF', 'MATH', 'CBDT',
    'CBLC', 'COLR', 'CPAL', 'SVG ', 'sbix', 'acnt', 'avar', 'bdat', 'bloc', 'bsln', 'cvar',
    'fdsc', 'feat', 'fmtx', 'fvar', 'gvar', 'hsty', 'just', 'lcar', 'mort', 'morx', 'opbd',
    'prop', 'trak', 'Zapf', 'Silf', 'Glat', 'Gloc', 'Feat', 'Sill'
];
const arbitraryTag = 63;
const headerLength = 48;

// A reader over a buffer that moves on as it reads.
function cursor(buffer, at = 0) {
    return {
        u8() { return buffer.readUInt8(at++); },
        u32() {
            const value = buffer.readUInt32BE(at);
            at += 4;
            return value;
        },
        tag() {
            const tag = buffer.toString('latin1', at, at + 4);
            at += 4;
            return tag;
        },
        // At most five bytes, seven bits each, high bit set on all but the last.
        base128() {
            let value = 0;
            for (let i = 0; i < 5; ++i) {
                const byte = buffer.readUInt8(at++);
                if (i === 0 && byte === 0x80) {
                    throw new Error('woff2: a length with a leading zero');
                }
                value = value * 128 + (byte & 0x7f);
                if (!(byte & 0x80)) {
                    return value;
                }
            }
            throw new Error('woff2: a length longer than five bytes');
        },
        get at() { return at; }
    };
}

// glyf and loca are stored as they are under transform 3; every other table under transform 0.
function isTransformed(tag, transform) {
    return tag === 'glyf' || tag === 'loca' ? transform !== 3 : transform !== 0;
}

function readDirectory(face) {
    if (face.toString('latin1', 0, 4) !== 'wOF2') {
        throw new Error('woff2: not a WOFF2 face');
    }
    if (face.toString('latin1', 4, 8) === 'ttcf') {
        throw new Error('woff2: a collection, which the site never serves');
    }
    const count = face.readUInt16BE(12);
    const compressedLength = face.readUInt32BE(20);
    const read = cursor(face, headerLength);
    const tables = [];
    for (let i = 0; i < count; ++i) {
        const flags = read.u8();
        const index = flags & 0x3f;
        const tag = index === arbitraryTag ? read.tag() : knownTags[index];
        const length = read.base128();
        const stored = isTransformed(tag, flags >> 6) ? read.base128() : length;
        tables.push({tag, stored});
    }
    return {tables, compressed : face.subarray(read.at, read.at + compressedLength)};
}

// The face's tables, decompressed and laid end to end in the directory's order, by tag.
function readTables(face) {
    const {tables, compressed} = readDirectory(face);
    const data = zlib.brotliDecompressSync(compressed);
    const found = new Map();
    let at = 0;
    for (const {tag, stored} of tables) {
        found.set(tag, data.subarray(at, at + stored));
        at += stored;
    }
    return found;
}

function addFormat4(table, held) {
    const segments = table.readUInt16BE(6) / 2;
    const ends = 14;
    const starts = ends + 2 * segments + 2;
    const deltas = starts + 2 * segments;
    const rangeOffsets = deltas + 2 * segments;
    for (let i = 0; i < segments; ++i) {
        const start = table.readUInt16BE(starts + 2 * i);
        const end = table.readUInt16BE(ends + 2 * i);
        const delta = table.readUInt16BE(deltas + 2 * i);
        const rangeAt = rangeOffsets + 2 * i;
        const rangeOffset = table.readUInt16BE(rangeAt);
        for (let code = start; code <= end && code !== 0xffff; ++code) {
            let glyph = 0;
            if (rangeOffset === 0) {
                glyph = (code + delta) & 0xffff;
            } else {
                const index = table.readUInt16BE(rangeAt + rangeOffset + 2 * (code - start));
                glyph = index === 0 ? 0 : (index + delta) & 0xffff;
            }
            if (glyph !== 0) {
                held.add(code);
            }
        }
    }
}

function addFormat12(table, held) {
    const groups = table.readUInt32BE(12);
    for (let i = 0; i < groups; ++i) {
        const at = 16 + 12 * i;
        const start = table.readUInt32BE(at);
        const end = table.readUInt32BE(at + 4);
        const firstGlyph = table.readUInt32BE(at + 8);
        for (let code = start; code <= end; ++code) {
            if (firstGlyph + (code - start) !== 0) {
                held.add(code);
            }
        }
    }
}

// Every code point that some format 4 or 12 subtable maps to a glyph other than the missing one.
export function heldCharacters(face) {
    const cmap = readTables(face).get('cmap');
    if (!cmap) {
        throw new Error('woff2: no character map');
    }
    const held = new Set();
    const subtables = cmap.readUInt16BE(2);
    for (let i = 0; i < subtables; ++i) {
        const table = cmap.subarray(cmap.readUInt32BE(4 + 8 * i + 4));
        const format = table.readUInt16BE(0);
        if (format === 4) {
            addFormat4(table, held);
        } else if (format === 12) {
            addFormat12(table, held);
        }
    }
    return held;
}
