// Start-up: the session module and the data file fetched at once, the files the single file
// carries inside it turned into addresses, then the view.
import {openSession} from './binding.js';
import {store} from './store.js';
import {View} from './view.js';

// The single-file page carries the files the site serves beside it in elements of its own (see
// single_file.cmake): each as its bytes, and as an address that shows them.
function inlineFile(name) {
  const element = document.querySelector(`script[data-file="${name}"]`);
  if (!element) return null;
  const text = element.textContent;
  if (element.dataset.encoding !== 'hex') return new TextEncoder().encode(text);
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

// What the site's page started in its head (see index.html), where it did: the compiled module
// and the data file's bytes, each null when it failed.
const early = globalThis.scornsmithEarly ?? null;

// The compiled module, where the page is served (the single file carries it inside the script);
// null when it cannot be had, and the module then fetches it itself.
function compileModule() {
  if (early) return early.module;
  if (document.querySelector('script[data-file]')) return Promise.resolve(null);
  return WebAssembly.compileStreaming(fetch('scornsmith.wasm')).catch(() => null);
}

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

async function start() {
  const data = fetchData();
  const session = await openSession(store, {}, await compileModule());
  useInlineFiles();
  const outcome = session.load('insultdata.dat', await data);
  session.readOptions();
  const view = new View(session, fileURL);
  view.start();
  view.tell(outcome.messages);
}

start();
