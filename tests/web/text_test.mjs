// The session module under node, through the page's binding: for every data file, style, seed,
// count and capitalisation its text is the command line's, byte for byte; refused data files give
// the command line's reasons in the window's messages, and leave the lists that were loaded; each
// text keeps the run its link repeats; the options go through the page's store by the profile
// file's rules.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  memoryStore, openSiteSession, packWords, runCli, site, writeDataFile, writeWorkFile,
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

function load(session, path) {
  return session.load(path.split('/').pop(), readFileSync(path));
}

// The options as the page's controls would give them: the level that offers Modern.
function setCapitals(session, caps) {
  assert.equal(session.exchange('1', {caps, level: 1, tooltips: true}), '');
}

test('every run gives the command line\'s text', async () => {
  for (const [name, path] of Object.entries(dataFiles)) {
    const session = await openSiteSession();
    assert.equal(load(session, path).result, 0, name);
    setCapitals(session, true);
    styles.forEach((style, index) => {
      session.select(index);
      assert.equal(session.selected(), index);
      const label = runCli(['-d', path, '-s', style, '-o', '--combinations']);
      assert.equal(session.combinationLabel() + '\n', label.stdout.toString(), `${name} ${style}`);
      for (const capitalise of [true, false]) {
        setCapitals(session, capitalise);
        for (const seed of seeds) {
          for (const count of counts) {
            const args = ['-d', path, '-s', style, '-o', '--seed', `${seed}`, '-n', `${count}`];
            if (!capitalise) args.push('--lowercase');
            const expected = runCli(args);
            assert.equal(expected.status, 0, expected.stderr);
            const text = session.generateRun(seed, count);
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
  const session = await openSiteSession();
  assert.equal(session.load('insultdata.dat', shipped).result, 0);
  session.select(1);
  const before = session.generateRun(7, 3);
  for (const [name, {bytes, result}] of Object.entries(refused)) {
    writeWorkFile(name, bytes);
    const cli = runCli(['-d', name, '-n', '1']);
    assert.equal(cli.status, 1, name);
    const outcome = session.load(name, bytes);
    assert.equal(outcome.result, result, name);
    assert.equal(outcome.loaded, false, name);
    if (result === 3) {
      assert.match(cli.stderr, new RegExp(`^scornsmith-cli: ${name}: obsolete or incompatible`));
      assert.deepEqual(outcome.messages, [
        `Obsolete or incompatible ${name} file.  You probably have the beta version\n` +
        'Please visit the Scornsmith web page to get a current version']);
    } else {
      const reason = cli.stderr.replace(/^scornsmith-cli: /, '').replace(/\n$/, '');
      assert.match(reason, new RegExp(name));
      assert.deepEqual(outcome.messages, [
        `The following error occurred whilst trying to open ${name}:\n\n"${reason}"` +
        '\n\nPlease write this down and contact the author.']);
    }
    // The lists loaded before are still there, and so is the history.
    assert.equal(session.showStyle(), before, name);
    assert.equal(session.generateRun(7, 3), before, name);
  }
});

test('a first load that fails leaves every slot empty, as the window does', async () => {
  const session = await openSiteSession();
  const outcome = session.load('insultdata.dat', null);
  assert.equal(outcome.result, 1);
  assert.deepEqual(outcome.messages, [
    'The following error occurred whilst trying to open insultdata.dat:\n\n' +
    '"insultdata.dat was not found."\n\nPlease write this down and contact the author.']);
  session.select(1);
  assert.equal(session.combinationLabel(), '0 combinations available');
  assert.equal(session.generateRun(1, 2), 'Thou ???? ???? ????\nThou ???? ???? ????\n');
});

test('each text of a history keeps the link that repeats its run', async () => {
  const session = await openSiteSession();
  session.load('insultdata.dat', readFileSync(dataFiles.shipped));
  setCapitals(session, true);
  session.select(0);
  const first = session.generateRun(11, 2);
  const second = session.generateRun(12, 3);
  assert.equal(session.currentLink(), '#arabian/12/3');
  assert.deepEqual([session.canGoBack(), session.canGoForward()], [true, false]);
  assert.equal(session.back(), first);
  assert.equal(session.currentLink(), '#arabian/11/2');
  assert.deepEqual([session.canGoBack(), session.canGoForward()], [false, true]);
  // Another style has a history of its own, and no link to give.
  session.select(2);
  assert.equal(session.currentLink(), '');
  session.select(0);
  assert.equal(session.forward(), second);
  assert.equal(session.forward(), '(At limit)');
  assert.equal(session.currentLink(), '');
  // A link followed gives its run's text again, and the same link.
  assert.equal(session.followLink('#Arabian/11/2'), 'shown');
  assert.equal(session.shownText(), first);
  assert.equal(session.currentLink(), '#arabian/11/2');
});

test('the options go through the page\'s store by the profile file\'s rules', async () => {
  // Hand-edited: the count keeps its low 16 bits, the others come into range, text reads as atol.
  const store = memoryStore({num: '70000', caps: '7', level: ' -3x', tooltips: 'x', tab: '2'});
  const session = await openSiteSession(store);
  session.load('insultdata.dat', readFileSync(dataFiles.shipped));
  session.readOptions();
  assert.deepEqual(['num', 'caps', 'level', 'tooltips', 'tab'].map((k) => session.option(k)),
                   [4464, 1, 0, 0, 2]);
  // Modern is not offered at level 0: the saved tab gives way to the first.
  session.selectStartStyle();
  assert.deepEqual([session.styleCount(), session.selected()], [2, 0]);
  // The count's check stops the exchange: only the values brought into range are written.
  assert.equal(session.exchange('4464', {caps: false, level: 1, tooltips: true}),
               'Please enter an integer between 1 and 500.');
  session.saveOptions();
  assert.deepEqual(store.texts, {num: '70000', caps: '1', level: '0', tooltips: 'x', tab: '2'});
  assert.equal(session.exchange('3', {caps: false, level: 1, tooltips: true}), '');
  assert.equal(session.levelWarning().split('\n')[0],
               'Whilst Scornsmith draws the line at downright obscenity and racial slurs, ');
  session.saveOptions();
  assert.deepEqual(store.texts, {num: '3', caps: '0', level: '1', tooltips: '1', tab: '2'});
  assert.equal(session.styleCount(), 3);
  session.select(2);
  session.saveDefaultTab();
  assert.equal(store.texts.tab, '2');
});
