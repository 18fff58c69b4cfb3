// Scornsmith's page: the engine module's functions in the page's terms, then the main window's
// parts and rules. The build puts this after the engine module (ScornsmithEngine) in one file.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// The engine: one data file's word lists, each style's history, and the text rules of the
// command line, so that a seed gives the same text here as there.
export class Engine {
  constructor(module) {
    this.module = module;
  }

  // The text the module left at pointer, up to its NUL.
  text(pointer) {
    const heap = this.module.HEAPU8;
    return decoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer)));
  }

  // Bytes copied into the module's memory; the caller frees them.
  copyIn(bytes) {
    const pointer = this.module._malloc(Math.max(bytes.length, 1));
    this.module.HEAPU8.set(bytes, pointer);
    return pointer;
  }

  // Loads the data file called name from its bytes, or as a missing file when bytes is null.
  // result: 0 loaded, 1 not opened, 2 broken off, 3 of another version; message: what the user
  // is told, empty when it loaded.
  load(name, bytes) {
    const namePointer = this.copyIn(encoder.encode(name + '\0'));
    const bytesPointer = bytes ? this.copyIn(bytes) : 0;
    const result = this.module._scornsmith_load(namePointer, bytesPointer, bytes ? bytes.length : 0);
    this.module._free(namePointer);
    if (bytesPointer) this.module._free(bytesPointer);
    return {result, message: this.text(this.module._scornsmith_load_message())};
  }

  setStyle(style) { this.module._scornsmith_set_style(style); }
  generate(seed, count, capitalise) {
    return this.text(this.module._scornsmith_generate(seed >>> 0, count, capitalise ? 1 : 0));
  }
  back() { return this.text(this.module._scornsmith_back()); }
  forward() { return this.text(this.module._scornsmith_forward()); }
  currentText() { return this.text(this.module._scornsmith_current_text()); }
  combinationLabel() { return this.text(this.module._scornsmith_combination_label()); }
  // Bit 1: "<" has no text to go to; bit 2: ">" has none.
  historyState() { return this.module._scornsmith_history_state(); }
  historySize() { return this.module._scornsmith_history_size(); }
  // How the current text was made, or null when the style shows none of its own.
  currentRun() {
    const run = this.text(this.module._scornsmith_current_run());
    if (!run) return null;
    const [seed, count, capitalise] = run.split('/').map(Number);
    return {seed, count, capitalise: capitalise === 1};
  }
}

// Starts the engine module; options go to it as they are (wasmBinary, say, where there is no
// fetch of the .wasm beside this file). A module already compiled is instantiated at once, so
// that the engine is ready without waiting for another task.
export async function openEngine(options = {}, compiled = null) {
  if (compiled) {
    options = {
      ...options,
      instantiateWasm(imports, receive) {
        const instance = new WebAssembly.Instance(compiled, imports);
        receive(instance, compiled);
        return instance.exports;
      },
    };
  }
  return new Engine(await ScornsmithEngine(options));
}

// ---------------------------------------------------------------------------------------------
// The page: the main window's parts and rules.

const kStyleNames = ['arabian', 'shakespearean', 'modern'];
const kStyleTitles = ['Arabian', 'Shakespearean', 'Modern'];
const kPictures = [
  {src: 'arabian.svg', width: 87, height: 150},
  {src: 'shakespearean.svg', width: 123, height: 157},
  {src: 'modern.svg', width: 104, height: 83},
];
const kModernStyle = 2;
const kModernLevel = 1;
const kCountMin = 1;
const kCountMax = 500;
const kCannotGoBack = 1;
const kCannotGoForward = 2;

const kNotANumber = 'Please enter an integer.';
const kOutOfRange = `Please enter an integer between ${kCountMin} and ${kCountMax}.`;
const kModernWarning =
    'Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n' +
    'some of the content is certainly not Politically Correct. \n' +
    'You have elected to enable features of Scornsmith that some people \n' +
    'have been offended by, namely the modern style of insult.\n' +
    'If you find this option upsets you then you can easily turn it off again, \n' +
    'or stop using the program entirely.  You have been warned.';
const kNotice =
    '\n\nScornsmith may be used, copied and passed on freely, as long as this notice and the ' +
    'documentation go with it unchanged. It comes with no warranty of any kind: you use it at ' +
    'your own risk, and its authors answer for no damage it may cause, wounded pride ' +
    'included.\n\nThe insults are meant in fun. Their words come from the data file ' +
    'insultdata.dat, which you can replace with word lists of your own; the documentation ' +
    'tells how.';

// The options, kept in the browser's local storage under the profile file's keys, as decimal
// integer text, each read with its default when absent.
const storage = {
  read(key, fallback) {
    let text = null;
    try {
      text = localStorage.getItem(key);
    } catch {
      // Storage refused (a private window, say): the defaults hold.
    }
    if (text === null) return fallback;
    return (parseInt(text, 10) || 0) | 0;
  },
  // False when the browser refused the write, which is not acted upon otherwise.
  write(key, value) {
    try {
      localStorage.setItem(key, String(value));
      return true;
    } catch {
      return false;
    }
  },
};

// The count field's text as the window reads it: a whole decimal number that fits 16 bits, or
// null for anything else.
function parseCount(text) {
  if (!/^[ \t]*[+-]?\d+[ \t]*$/.test(text)) return null;
  const value = Number(text);
  return value >= -32768 && value <= 32767 ? value : null;
}

function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// A link's style, seed and count: "#STYLE", "#STYLE/SEED" or "#STYLE/SEED/COUNT", style names
// as the command line takes them in any case, an empty seed drawn at random. Null for anything
// else.
function parseLink(hash) {
  const match = /^#([A-Za-z]+)(?:\/(\d*)(?:\/(\d+))?)?$/.exec(hash);
  if (!match) return null;
  const style = kStyleNames.indexOf(match[1].toLowerCase());
  const seed = match[2] ? Number(match[2]) : null;
  const count = match[3] ? Number(match[3]) : null;
  if (style < 0 || (seed !== null && seed > 0xFFFFFFFF) ||
      (count !== null && (count < 1 || count > 32767))) {
    return null;
  }
  return {style, seed, count};
}

class Page {
  constructor(engine) {
    this.engine = engine;
    this.element = (id) => document.getElementById(id);
    this.shownText = '';
    this.settings = document.body.dataset;
    this.messageQueue = Promise.resolve();
  }

  start() {
    const $ = this.element;
    this.tabs = [0, 1, 2].map((i) => $(`tab-${i}`));
    this.readOptions();
    this.tabs.forEach((tab, i) => {
      tab.addEventListener('click', () => this.selectTab(i));
      tab.addEventListener('keydown', (event) => this.onTabKey(event, i));
    });
    $('back').addEventListener('click', () => this.step(() => this.engine.back()));
    $('forward').addEventListener('click', () => this.step(() => this.engine.forward()));
    $('again').addEventListener('click', () => this.onAgain());
    $('copy').addEventListener('click', () => this.copy(this.shownText, 'Text copied'));
    $('link').addEventListener('click', () => this.copyLink());
    $('more').addEventListener('click', () => this.moreOrLess());
    $('about').addEventListener('click', () => this.showAbout());
    $('count').addEventListener('input', () => this.saveOptions());
    $('caps').addEventListener('change', () => this.saveOptions());
    $('level').addEventListener('change', () => this.onLevelChanged());
    $('tooltips').addEventListener('change', () => this.onTooltipsToggled());
    $('default-tab').addEventListener('click', () => storage.write('tab', this.selected));
    $('data-file').addEventListener('change', (event) => {
      if (event.target.files[0]) this.openDataFile(event.target.files[0]);
      event.target.value = '';
    });
    this.acceptDrops();
    this.fillAbout();
    window.addEventListener('hashchange', () => this.followLink());

    this.refreshModernTab();
    let tab = storage.read('tab', 0);
    if (tab < 0 || tab >= this.tabCount()) tab = 0;
    this.selected = tab;
    this.markSelectedTab();
    this.activateTooltips();
    if (!this.followLink()) this.showStyle();
  }

  // The options as the desktop program reads them: each with its default when absent; the
  // count keeps its low 16 bits (its field's check tells of a value out of range), the others are
  // brought into their range, and so written at the next save.
  readOptions() {
    const $ = this.element;
    const inRange = (value) => Math.min(Math.max(value, 0), 1);
    this.stored = {
      num: (storage.read('num', 1) << 16) >> 16, caps: storage.read('caps', 1),
      level: storage.read('level', 0), tooltips: storage.read('tooltips', 1),
    };
    this.count = this.stored.num;
    $('count').value = String(this.count);
    this.capitalise = inRange(this.stored.caps);
    $('caps').checked = this.capitalise !== 0;
    this.level = inRange(this.stored.level);
    $('level').selectedIndex = this.level;
    this.tooltips = inRange(this.stored.tooltips);
    $('tooltips').checked = this.tooltips !== 0;
  }

  // Reads the controls into the options; the count's message when the field holds a bad value,
  // which then leaves the other options unread, as the window's exchange does.
  exchange() {
    const $ = this.element;
    const field = $('count');
    const count = parseCount(field.value);
    let problem = '';
    if (count === null) {
      problem = kNotANumber;
    } else {
      this.count = count;
      if (count < kCountMin || count > kCountMax) problem = kOutOfRange;
    }
    $('count-error').textContent = problem;
    field.setAttribute('aria-invalid', problem ? 'true' : 'false');
    if (problem) return problem;
    this.capitalise = $('caps').checked ? 1 : 0;
    this.level = $('level').selectedIndex;
    this.tooltips = $('tooltips').checked ? 1 : 0;
    return '';
  }

  // Writes each option that differs from what is stored, so that another tab's changes to the
  // other options stand.
  saveOptions() {
    this.exchange();
    this.writeOption('num', this.count);
    this.writeOption('caps', this.capitalise);
    this.writeOption('level', this.level);
    this.writeOption('tooltips', this.tooltips);
  }

  // A refused write is tried again at the next save.
  writeOption(key, value) {
    if (this.stored[key] !== value && storage.write(key, value)) this.stored[key] = value;
  }

  async onLevelChanged() {
    this.exchange();
    if (this.level === kModernLevel) await this.showMessage(kModernWarning);
    this.refreshModernTab();
    this.saveOptions();
  }

  onTooltipsToggled() {
    this.exchange();
    this.activateTooltips();
    this.writeOption('tooltips', this.tooltips);
  }

  // Tooltips are the controls' titles, there while the option is on.
  activateTooltips() {
    for (const control of document.querySelectorAll('[data-tip]')) {
      if (this.tooltips) control.title = control.dataset.tip;
      else control.removeAttribute('title');
    }
  }

  tabCount() { return this.tabs[kModernStyle].hidden ? 2 : 3; }

  refreshModernTab() {
    const modern = this.tabs[kModernStyle];
    if (this.level === kModernLevel && modern.hidden) {
      modern.hidden = false;
    } else if (this.level === 0 && !modern.hidden) {
      modern.hidden = true;
      if (this.selected === kModernStyle) {
        const hadFocus = document.activeElement === modern;
        this.selected = 0;
        this.markSelectedTab();
        this.showStyle();
        if (hadFocus) this.tabs[0].focus();
      }
    }
  }

  markSelectedTab() {
    this.tabs.forEach((tab, i) => {
      tab.setAttribute('aria-selected', i === this.selected ? 'true' : 'false');
      tab.tabIndex = i === this.selected ? 0 : -1;
    });
    this.element('page').setAttribute('aria-labelledby', `tab-${this.selected}`);
  }

  selectTab(index) {
    if (index === this.selected) return;
    this.selected = index;
    this.markSelectedTab();
    this.showStyle();
  }

  // The tab pattern: the arrow keys, Home and End move to another tab and select it.
  onTabKey(event, index) {
    const count = this.tabCount();
    const moves = {ArrowRight: index + 1, ArrowLeft: index - 1 + count, Home: 0, End: count - 1};
    if (!(event.key in moves)) return;
    event.preventDefault();
    const next = moves[event.key] % count;
    this.selectTab(next);
    this.tabs[next].focus();
  }

  // Shows the selected style: its picture, label and current text, or a new text when it has
  // none yet or when a run is given (a link's seed and count, either null for a drawn seed and
  // the option's count).
  showStyle(run = null) {
    const $ = this.element;
    const style = this.selected;
    const picture = $('picture');
    Object.assign(picture, kPictures[style], {src: fileURL(kPictures[style].src)});
    picture.alt = `Picture of the ${kStyleTitles[style]} style`;
    this.engine.setStyle(style);
    $('label').textContent = this.engine.combinationLabel();
    if (run) {
      this.showText(true, run.seed, run.count);
    } else if (this.engine.historySize() !== 0) {
      this.shownText = this.engine.currentText();
      this.showText(false);
    } else {
      this.showText(true);
    }
  }

  // Shows the shown text, after composing a new one when generate is true (from seed, or a
  // drawn one, and count when given, else the option's).
  showText(generate, seed = null, count = null) {
    const $ = this.element;
    const problem = this.exchange();
    if (generate) {
      this.shownText = this.engine.generate(seed ?? randomSeed(), count ?? this.count,
                                            this.capitalise === 1);
    }
    const box = $('insult');
    box.value = this.shownText;
    box.scrollTop = (count ?? this.count) > 6 ? box.scrollHeight : 0;
    this.updateHistoryButtons();
    $('announce').textContent = this.shownText;
    return problem;
  }

  async onAgain() {
    const problem = this.exchange();
    if (problem) await this.showMessage(problem);
    this.showText(true);
  }

  step(move) {
    this.shownText = move();
    this.showText(false);
  }

  // A button that loses its use while it has the focus hands the focus to its partner, or to
  // "Again please!" when neither can step.
  updateHistoryButtons() {
    const $ = this.element;
    const state = this.engine.historyState();
    const back = $('back');
    const forward = $('forward');
    const focused = document.activeElement;
    back.disabled = (state & kCannotGoBack) !== 0;
    forward.disabled = (state & kCannotGoForward) !== 0;
    if (focused === back || focused === forward) {
      if (!focused.disabled) return;
      const partner = focused === back ? forward : back;
      (partner.disabled ? $('again') : partner).focus();
    }
  }

  moreOrLess() {
    const $ = this.element;
    const options = $('options');
    const more = $('more');
    if (!options.hidden && options.contains(document.activeElement)) more.focus();
    options.hidden = !options.hidden;
    more.innerHTML = options.hidden ? 'Mor<u>e</u> &gt;&gt;' : 'L<u>e</u>ss &lt;&lt;';
    more.setAttribute('aria-expanded', options.hidden ? 'false' : 'true');
  }

  link() {
    const run = this.engine.currentRun();
    if (!run) return null;
    const base = location.href.replace(/#.*$/, '');
    return `${base}#${kStyleNames[this.selected]}/${run.seed}/${run.count}`;
  }

  copyLink() {
    const link = this.link();
    if (link) this.copy(link, `Link copied: ${link}`);
  }

  async copy(text, done) {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Without the Clipboard API (a page from file:// in some browsers), the older way, which
      // needs the text selected in a field for a moment; the focus then goes back.
      const returnTo = document.activeElement;
      const scratch = document.createElement('textarea');
      scratch.value = text;
      document.body.append(scratch);
      scratch.select();
      document.execCommand('copy');
      scratch.remove();
      returnTo.focus();
    }
    this.element('announce').textContent = done;
  }

  // Shows the text the address names, after the level's warning for a Modern one where the level
  // does not offer Modern yet. False when the address names none.
  followLink() {
    const link = parseLink(location.hash);
    if (!link) return false;
    const show = () => {
      this.selected = link.style;
      this.markSelectedTab();
      this.showStyle(link);
    };
    if (link.style === kModernStyle && this.level !== kModernLevel) {
      this.showMessage(kModernWarning).then(() => {
        this.element('level').selectedIndex = kModernLevel;
        this.level = kModernLevel;
        this.refreshModernTab();
        this.saveOptions();
        show();
      });
      // Until the warning is read, the page shows what it would without the link.
      this.showStyle();
    } else {
      show();
    }
    return true;
  }

  // A modal message with an OK button, as the desktop's message boxes; resolves when it is
  // dismissed, the focus back where it was. Messages wait for the one shown before.
  showMessage(text) {
    const show = () => new Promise((resolve) => {
      const dialog = this.element('message');
      const returnTo = document.activeElement;
      this.element('message-text').textContent = text;
      dialog.addEventListener('close', () => {
        if (returnTo && returnTo.isConnected && !returnTo.disabled) returnTo.focus();
        resolve();
      }, {once: true});
      dialog.showModal();
      this.element('message-ok').focus();
    });
    this.messageQueue = this.messageQueue.then(show);
    return this.messageQueue;
  }

  fillAbout() {
    const $ = this.element;
    const version = this.settings.version;
    const description =
        'Scornsmith is a silly little program that generates insults for you in either an ' +
        'Arabian, a Shakespearean or a modern style. It then copies them into the clipboard so ' +
        'that you can paste them wherever you deem appropriate.\n\nBe sure to check ' +
        `${this.settings.programPageAddress} for the latest version of both the program and ` +
        'the data file';
    $('about-text').value = description + kNotice;
    $('visit').href = this.settings.webPageAddress;
    const subject = encodeURIComponent(`Feedback: Scornsmith ${version}`);
    $('mail').href = `mailto:${this.settings.feedbackAddress}?subject=${subject}`;
  }

  showAbout() {
    const dialog = this.element('about-box');
    const returnTo = document.activeElement;
    // The browser gives the focus back as the box closes; the close event comes a task later,
    // when the user may have moved it on, so only a focus left nowhere is put back.
    dialog.addEventListener('close', () => {
      if (document.activeElement === document.body) returnTo.focus();
    }, {once: true});
    dialog.showModal();
    this.element('about-text').scrollTop = 0;
    this.element('about-ok').focus();
  }

  acceptDrops() {
    const body = document.body;
    body.addEventListener('dragover', (event) => {
      if (![...event.dataTransfer.types].includes('Files')) return;
      event.preventDefault();
      body.classList.add('dropping');
    });
    body.addEventListener('dragleave', () => body.classList.remove('dropping'));
    body.addEventListener('drop', (event) => {
      body.classList.remove('dropping');
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      this.openDataFile(file);
    });
  }

  // Loads the user's data file; a refused one gets the window's message and the page keeps the
  // lists it had.
  async openDataFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const outcome = this.engine.load(file.name, bytes);
    if (outcome.result !== 0) {
      await this.showMessage(outcome.message);
      return;
    }
    this.showStyle();
    this.element('announce').textContent = `${file.name} loaded\n${this.shownText}`;
  }
}

// The single-file page carries the files the site serves beside it in elements of its own (see
// single_file.cmake): each as its bytes, and as an address that shows them.
function inlineFile(name) {
  const element = document.querySelector(`script[data-file="${name}"]`);
  if (!element) return null;
  const text = element.textContent;
  if (element.dataset.encoding !== 'hex') return encoder.encode(text);
  const bytes = new Uint8Array(text.length / 2);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = parseInt(text.substr(2 * i, 2), 16);
  return bytes;
}

const inlineURLs = new Map();
// The address of a file of the site: itself, or in the single file an address of its own.
function fileURL(name) {
  if (!inlineURLs.has(name)) {
    const bytes = inlineFile(name);
    const type = bytes && document.querySelector(`script[data-file="${name}"]`).dataset.type;
    inlineURLs.set(name, bytes ? URL.createObjectURL(new Blob([bytes], {type})) : name);
  }
  return inlineURLs.get(name);
}

// Points the page's own pictures and links at the single file's copies, where it has them.
function useInlineFiles() {
  if (!document.querySelector('script[data-file]')) return;
  for (const element of document.querySelectorAll('img[src], link[rel="icon"], a[href]')) {
    const attribute = element.hasAttribute('src') ? 'src' : 'href';
    const name = element.getAttribute(attribute);
    if (document.querySelector(`script[data-file="${name}"]`)) element[attribute] = fileURL(name);
  }
}

// What the page's head started (see index.html), where it did: the compiled engine and the data
// file's bytes, each null when it failed.
const early = globalThis.scornsmithEarly ?? null;

// The bytes of the site's data file; null when there is none.
async function fetchData() {
  const inline = inlineFile('insultdata.dat');
  if (inline) return inline;
  if (early) {
    const bytes = await early.data;
    return bytes && new Uint8Array(bytes);
  }
  try {
    const response = await fetch('insultdata.dat');
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

async function startPage() {
  const compiled = early && await early.engine;
  const [engine, data] = await Promise.all([openEngine({}, compiled), fetchData()]);
  useInlineFiles();
  const page = new Page(engine);
  const outcome = engine.load('insultdata.dat', data);
  page.start();
  if (outcome.result !== 0) page.showMessage(outcome.message);
}

if (typeof document !== 'undefined') startPage();
