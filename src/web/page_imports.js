// What the session module asks of the page: its options' store, handed to the module as
// optionStore, and seeds from the browser's random source. Linked into the module as a library.
mergeInto(LibraryManager.library, {
  // The text under key copied into buffer (size bytes) when it fits; returns its size with the
  // NUL, or -1 when there is none.
  scornsmith_store_read: function(key, buffer, size) {
    const text = Module.optionStore.read(UTF8ToString(key));
    if (text === null) return -1;
    const needed = lengthBytesUTF8(text) + 1;
    if (needed <= size) stringToUTF8(text, buffer, size);
    return needed;
  },
  // 1 when the store took the text, 0 when the browser refused it.
  scornsmith_store_write: function(key, text) {
    return Module.optionStore.write(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0;
  },
  scornsmith_draw_seed: function() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  },
});
