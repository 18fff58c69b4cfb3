// What the web tests share: the built site copied where node can import its modules, the
// normal build's command line, and data files written byte for byte.

import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const site = process.env.SCORNSMITH_SITE;
export const cli = process.env.SCORNSMITH_CLI;
const dataKey = process.env.SCORNSMITH_DATA_KEY;
if (!site || !cli || !dataKey) {
  throw new Error('SCORNSMITH_SITE, SCORNSMITH_CLI and SCORNSMITH_DATA_KEY name the site, the ' +
                  'command line and the data-file key');
}

export const work = mkdtempSync(join(tmpdir(), 'scornsmith-web-'));

// A store in memory, as the page's store.js keeps the options in the browser: texts by key.
export function memoryStore(texts = {}) {
  return {
    texts: {...texts},
    read(key) { return key in this.texts ? this.texts[key] : null; },
    write(key, text) {
      this.texts[key] = text;
      return true;
    },
  };
}

// The session module through the page's binding, imported from a copy of the site whose folder
// tells node it is an ES module, as a browser takes it; its options in store.
export async function openSiteSession(store = memoryStore()) {
  const copy = join(work, 'site');
  cpSync(site, copy, {recursive: true});
  writeFileSync(join(copy, 'package.json'), '{"type": "module"}\n');
  const binding = await import(join(copy, 'binding.js'));
  return binding.openSession(store, {wasmBinary: readFileSync(join(copy, 'scornsmith.wasm'))});
}

// The command line run with args: its status, standard output (bytes) and standard error.
export function runCli(args) {
  const run = spawnSync(cli, args, {cwd: work, maxBuffer: 64 << 20});
  return {status: run.status, stdout: run.stdout, stderr: run.stderr.toString()};
}

export function writeWorkFile(name, bytes) {
  writeFileSync(join(work, name), bytes);
  return join(work, name);
}

export function packWords(wordsFile, name) {
  execFileSync(cli, ['pack', wordsFile, '-o', join(work, name)]);
  return join(work, name);
}

// A stored string: its length prefix and bytes, as the data file holds it.
function storedString(bytes) {
  if (bytes.length < 0xFF) return Buffer.concat([Buffer.from([bytes.length]), bytes]);
  const prefix = Buffer.from([0xFF, 0, 0]);
  prefix.writeUInt16LE(bytes.length, 1);
  return Buffer.concat([prefix, bytes]);
}

// A word scrambled with the build's key: its bytes and a NUL XORed with the key, then each 0x00
// written as AD 10 and each 0xAD as AD 11.
function scrambled(word) {
  const out = [];
  [...word, 0].forEach((byte, i) => {
    const value = byte ^ dataKey.charCodeAt(i % dataKey.length);
    if (value === 0x00) out.push(0xAD, 0x10);
    else if (value === 0xAD) out.push(0xAD, 0x11);
    else out.push(value);
  });
  return Buffer.from(out);
}

// A data file of the given format version holding lists, a map from key to words given as
// Windows-1252 byte strings (one char a byte), written into the work folder.
export function writeDataFile(name, lists, version = 3) {
  const parts = [Buffer.alloc(6)];
  parts[0].writeUInt16LE(version, 0);
  parts[0].writeInt32LE(Object.keys(lists).length, 2);
  for (const [key, words] of Object.entries(lists)) {
    const head = Buffer.alloc(8);
    head.writeUInt32LE(Number(key), 0);
    head.writeInt32LE(words.length, 4);
    parts.push(head, ...words.map((word) => storedString(scrambled(Buffer.from(word, 'latin1')))));
  }
  return writeWorkFile(name, Buffer.concat(parts));
}

// The packing module with its page binding, imported from the same copy of the site.
export async function openSitePacker() {
  const copy = join(work, 'site');
  cpSync(site, copy, {recursive: true});
  writeFileSync(join(copy, 'package.json'), '{"type": "module"}\n');
  const {packWordList} = await import(join(copy, 'scornsmith-pack.js'));
  const wasmBinary = readFileSync(join(copy, 'scornsmith-pack.wasm'));
  return (name, bytes) => packWordList(name, bytes, {wasmBinary});
}
