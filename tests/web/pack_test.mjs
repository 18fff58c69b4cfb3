// The packing module under node: a word-list file packed in the page gives the bytes that
// "scornsmith-cli pack" writes from it, and a faulty one pack's own message, line and all.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { openSitePacker, runCli, work, writeWorkFile } from './web_fixtures.mjs';

const here = new URL('.', import.meta.url).pathname;
const words = join(here, '../../words');

// pack's refusal of the file name in the work folder, without the program's name before it.
function cliRefusal(name) {
  const run = runCli(['pack', name, '-o', 'refused.dat']);
  assert.equal(run.status, 1, `pack took ${name}`);
  return run.stderr.replace(/^scornsmith-cli: (pack: )?/, '').replace(/\n$/, '');
}

test('a packed word list is the data file pack writes', async () => {
  const pack = await openSitePacker();
  const shipped = ['arabian', 'modern', 'shakespearean']
    .map((style) => readFileSync(join(words, `${style}.words`))).join('\n');
  const sources = {
    'marks.words': readFileSync(join(here, 'fixtures/marks.words')),
    'all.words': Buffer.from(shipped),
    'crlf.txt': Buffer.from('# CRLF line ends\r\n[3]\r\n\\#one\r\nt\u00e9a\r\n\r\n[4294967295]\r\n\\\r\n'),
    'noext': Buffer.from('[0]\nword\n'),
  };
  for (const [name, source] of Object.entries(sources)) {
    writeWorkFile(name, source);
    const expected = runCli(['pack', name, '-o', 'expected.dat']);
    assert.equal(expected.status, 0, expected.stderr);
    const packed = await pack(name, source);
    assert.equal(packed.message, undefined, name);
    assert.ok(Buffer.from(packed.bytes).equals(readFileSync(join(work, 'expected.dat'))),
              `${name}: the bytes differ from pack's`);
    assert.equal(packed.name, name.replace(/\.[^.]*$/, '') + '.dat');
  }
});

test('a faulty word list gets pack\'s message with its line', async () => {
  const pack = await openSitePacker();
  const faulty = {
    'blank.words': '[0]\nfine\ntrailing \n',
    'header.words': '[0]\nfine\n[twelve]\n',
    'before.words': 'orphan\n[0]\n',
    'twice.words': '[5]\na\n[5]\nb\n',
    'outside.words': '[1]\nfine\n\u4e00\n',
    'control.words': '[1]\nbell\u0007\n',
    'empty.words': '# only a comment\n\n',
  };
  for (const [name, source] of Object.entries(faulty)) {
    writeWorkFile(name, source);
    const packed = await pack(name, Buffer.from(source));
    assert.equal(packed.bytes, undefined, name);
    assert.equal(packed.message, cliRefusal(name), name);
  }
  // One line number checked by hand, so that both cannot be wrong alike.
  assert.match((await pack('blank.words', Buffer.from(faulty['blank.words']))).message,
               /^blank\.words:3: /);
});
