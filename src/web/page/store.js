// The options' store on the page: the browser's local storage, a text under each key. The
// session reads and writes through it, with the profile file's rules.
export const store = {
  // The text under key, or null when there is none or the browser refuses storage (a private
  // window, say: the defaults then hold).
  read(key) {
    try {
      return globalThis.localStorage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  },
  // False when the browser refused the write.
  write(key, text) {
    try {
      globalThis.localStorage.setItem(key, text);
      return true;
    } catch {
      return false;
    }
  },
};
