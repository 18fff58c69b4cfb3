// Scornsmith's page: the engine module's functions in the page's terms.

import ScornsmithEngine from './scornsmith-engine.js';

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
// fetch of the .wasm beside this file).
export async function openEngine(options = {}) {
  return new Engine(await ScornsmithEngine(options));
}
