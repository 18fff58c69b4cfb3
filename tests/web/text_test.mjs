// The engine module under node: for every data file, style, seed, count and capitalisation its
// text is the command line's, byte for byte; refused data files give the command line's reasons
// in the window's messages, and leave the lists that were loaded.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  openSiteEngine, packWords, runCli, site, writeDataFile, writeWorkFile,
} from './web_fixtures.mjs';

const here = new URL('.', import.meta.url).pathname;
const styles = ['arabian', 'shakespearean', 'modern'];
const seeds = [0, 4242, 4294967295];
const counts = [1, 500, 32767];

// Words that pack refuses but a data file made otherwise may hold: C0 controls, a lone CR, a
// CR LF pair, DEL, an undefined byte, the empty word; every slot has words.
const controlLists = {};
for (let key = 0; key < 12; ++key) {
  controlLists[key] = [`w${key}`, 'tab\there', 'bell\x07', 'cr\ronly', 'pair\r\nbreak', 'del\x7f',
                       'undefined\x81', '', '\xe9t\xe9'];
}

const dataFiles = {
  shipped: join(site, 'insultdata.dat'),
  marks: packWords(join(here, 'fixtures/marks.words'), 'marks.dat'),
  controls: writeDataFile('controls.dat', controlLists),
};

function load(engine, path) {
  return engine.load(path.split('/').pop(), readFileSync(path));
}

test('every run gives the command line\'s text', async () => {
  for (const [name, path] of Object.entries(dataFiles)) {
    const engine = await openSiteEngine();
    assert.equal(load(engine, path).result, 0, name);
    styles.forEach((style, index) => {
      engine.setStyle(index);
      const label = runCli(['-d', path, '-s', style, '-o', '--combinations']);
      assert.equal(engine.combinationLabel() + '\n', label.stdout.toString(), `${name} ${style}`);
      for (const seed of seeds) {
        for (const count of counts) {
          for (const capitalise of [true, false]) {
            const args = ['-d', path, '-s', style, '-o', '--seed', `${seed}`, '-n', `${count}`];
            if (!capitalise) args.push('--lowercase');
            const expected = runCli(args);
            assert.equal(expected.status, 0, expected.stderr);
            const text = engine.generate(seed, count, capitalise);
            // Compared as bytes: a difference in one insult of 32,767 is then named exactly.
            assert.ok(Buffer.from(text).equals(expected.stdout),
                      `${name}: ${args.join(' ')} differs`);
          }
        }
      }
    });
  }
});

test('refused data files give the command line\'s reasons and keep the lists', async () => {
  const shipped = readFileSync(dataFiles.shipped);
  const refused = {
    'cut.dat': {bytes: shipped.subarray(0, 500), result: 2},
    'empty.dat': {bytes: Buffer.alloc(0), result: 2},
    'old.dat': {bytes: readFileSync(writeDataFile('old.dat', {0: ['w']}, 2)), result: 3},
  };
  const engine = await openSiteEngine();
  assert.equal(engine.load('insultdata.dat', shipped).result, 0);
  engine.setStyle(1);
  const before = engine.generate(7, 3, true);
  for (const [name, {bytes, result}] of Object.entries(refused)) {
    writeWorkFile(name, bytes);
    const cli = runCli(['-d', name, '-n', '1']);
    assert.equal(cli.status, 1, name);
    const outcome = engine.load(name, bytes);
    assert.equal(outcome.result, result, name);
    if (result === 3) {
      assert.match(cli.stderr, new RegExp(`^scornsmith-cli: ${name}: obsolete or incompatible`));
      assert.equal(outcome.message,
                   `Obsolete or incompatible ${name} file.  You probably have the beta version\n` +
                   'Please visit the Scornsmith web page to get a current version');
    } else {
      const reason = cli.stderr.replace(/^scornsmith-cli: /, '').replace(/\n$/, '');
      assert.match(reason, new RegExp(name));
      assert.equal(outcome.message,
                   `The following error occurred whilst trying to open ${name}:\n\n"${reason}"` +
                   '\n\nPlease write this down and contact the author.');
    }
    // The lists loaded before are still there, and so is the history.
    assert.equal(engine.currentText(), before, name);
    assert.equal(engine.generate(7, 3, true), before, name);
  }
});

test('a first load that fails leaves every slot empty, as the window does', async () => {
  const engine = await openSiteEngine();
  const outcome = engine.load('insultdata.dat', null);
  assert.equal(outcome.result, 1);
  assert.equal(outcome.message,
               'The following error occurred whilst trying to open insultdata.dat:\n\n' +
               '"insultdata.dat was not found."\n\nPlease write this down and contact the author.');
  engine.setStyle(1);
  assert.equal(engine.combinationLabel(), '0 combinations available');
  assert.equal(engine.generate(1, 2, true), 'Thou ???? ???? ????\nThou ???? ???? ????\n');
});

test('each text of a history keeps the run that made it', async () => {
  const engine = await openSiteEngine();
  engine.load('insultdata.dat', readFileSync(dataFiles.shipped));
  engine.setStyle(0);
  const first = engine.generate(11, 2, true);
  const second = engine.generate(12, 3, false);
  assert.deepEqual(engine.currentRun(), {seed: 12, count: 3, capitalise: false});
  assert.equal(engine.historyState(), 2);
  assert.equal(engine.back(), first);
  assert.deepEqual(engine.currentRun(), {seed: 11, count: 2, capitalise: true});
  assert.equal(engine.historyState(), 1);
  // Another style has a history of its own, and no run to give.
  engine.setStyle(2);
  assert.equal(engine.currentRun(), null);
  assert.equal(engine.currentText(), '(List empty)');
  engine.setStyle(0);
  assert.equal(engine.forward(), second);
  assert.equal(engine.forward(), '(At limit)');
  assert.equal(engine.currentRun(), null);
});
