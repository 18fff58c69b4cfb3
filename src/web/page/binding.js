// The session module's functions in the page's terms: texts decoded, bytes copied in. The
// session holds every rule and text; this only carries calls across.
import ScornsmithEngine from './scornsmith.js';

const decoder = new TextDecoder();
const encoder = new TextEncoder();

export class Session {
  constructor(module) {
    this.module = module;
  }

  // The text the module left at pointer, up to its NUL.
  text(pointer) {
    const heap = this.module.HEAPU8;
    return decoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer)));
  }

  // Calls the module's function name with texts and numbers, freeing the texts afterwards.
  call(name, ...args) {
    const pointers = [];
    const values = args.map((arg) => {
      if (typeof arg !== 'string') return arg;
      const pointer = this.copyIn(encoder.encode(arg + '\0'));
      pointers.push(pointer);
      return pointer;
    });
    try {
      return this.module[`_scornsmith_${name}`](...values);
    } finally {
      pointers.forEach((pointer) => this.module._free(pointer));
    }
  }

  callText(name, ...args) { return this.text(this.call(name, ...args)); }

  // Bytes copied into the module's memory; the caller frees them.
  copyIn(bytes) {
    const pointer = this.module._malloc(Math.max(bytes.length, 1));
    this.module.HEAPU8.set(bytes, pointer);
    return pointer;
  }

  // Loads the data file called name from its bytes, or as a missing file when bytes is null.
  // loaded: whether the file was taken; messages: what the user is told, one box each.
  load(name, bytes) {
    const bytesPointer = bytes ? this.copyIn(bytes) : 0;
    const result = this.call('load', name, bytesPointer, bytes ? bytes.length : 0);
    if (bytesPointer) this.module._free(bytesPointer);
    const messages = [];
    for (let i = 0; i < this.call('load_message_count'); ++i) {
      messages.push(this.callText('load_message', i));
    }
    return {loaded: result === 0, result, messages};
  }

  // Whether a picked file's bytes are a word-list file, which the page packs first (pack.js),
  // rather than a data file.
  isWordList(bytes) {
    const head = bytes.subarray(0, 2);
    const pointer = this.copyIn(head);
    try {
      return this.call('is_word_list', pointer, head.length) !== 0;
    } finally {
      this.module._free(pointer);
    }
  }

  readOptions() { this.call('read_options'); }
  // An option in force, by its key in the store.
  option(key) { return this.call('option', key); }
  // The controls' values; returns why the count is refused, empty when it is taken.
  exchange(countText, {caps, level, tooltips}) {
    return this.callText('exchange', countText, caps ? 1 : 0, level, tooltips ? 1 : 0);
  }
  saveOptions() { this.call('save_options'); }
  saveOption(key) { this.call('save_option', key); }
  saveDefaultTab() { this.call('save_default_tab'); }

  styleCount() { return this.call('style_count'); }
  levelWarning() { return this.callText('level_warning'); }
  selected() { return this.call('selected'); }
  select(style) { this.call('select', style); }
  selectStartStyle() { this.call('select_start_style'); }
  dropUnofferedStyle() { return this.call('drop_unoffered_style') !== 0; }

  showStyle() { return this.callText('show_style'); }
  generate() { return this.callText('generate'); }
  generateRun(seed, count) { return this.callText('generate_run', seed >>> 0, count); }
  back() { return this.callText('back'); }
  forward() { return this.callText('forward'); }
  shownText() { return this.callText('shown_text'); }
  combinationLabel() { return this.callText('combination_label'); }
  canGoBack() { return this.call('can_go_back') !== 0; }
  canGoForward() { return this.call('can_go_forward') !== 0; }
  showsLastLines() { return this.call('shows_last_lines') !== 0; }
  currentLink() { return this.callText('current_link'); }

  // 'none', 'shown', or 'warnFirst' (the level's warning, then acceptPendingLink).
  followLink(text) { return ['none', 'shown', 'warnFirst'][this.call('follow_link', text)]; }
  acceptPendingLink() { this.call('accept_pending_link'); }
  // What a link to a style the level does not offer is told first.
  modernWarning() { return this.callText('modern_warning'); }

  linkCopiedNotice(link) { return this.callText('link_copied_notice', link); }
  loadedNotice(fileName) { return this.callText('loaded_notice', fileName); }
  pictureDescription(style) { return this.callText('picture_description', style); }
  pictureFile(style) { return this.callText('picture_file', style); }
}

// Starts the session module over store (see store.js); options go to the module as they are
// (wasmBinary, say, where there is no fetch of the .wasm beside this file). A module already
// compiled is instantiated at once, so that the session is ready without waiting for another
// task.
export async function openSession(store, options = {}, compiled = null) {
  const moduleOptions = {...options, optionStore: store};
  if (compiled) {
    moduleOptions.instantiateWasm = (imports, receive) => {
      const instance = new WebAssembly.Instance(compiled, imports);
      receive(instance, compiled);
      return instance.exports;
    };
  }
  return new Session(await ScornsmithEngine(moduleOptions));
}
