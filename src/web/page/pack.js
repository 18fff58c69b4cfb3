// The packing module in the page's terms. The build puts this after the module (ScornsmithPack)
// in one file, which the page imports only when a word-list file is picked or dropped.

let started = null;

// The word-list source text called name, as bytes, packed into a data file as
// "scornsmith-cli pack" writes it: {bytes, name} of the data file, or {message} with pack's
// reason for refusing it. Options go to the module as they are (wasmBinary, say).
export async function packWordList(name, source, options = {}) {
  started ??= ScornsmithPack(options);
  const module = await started;
  const heap = () => module.HEAPU8;
  const copyIn = (bytes) => {
    const pointer = module._malloc(Math.max(bytes.length, 1));
    heap().set(bytes, pointer);
    return pointer;
  };
  const text = (pointer) => new TextDecoder().decode(heap().subarray(pointer, heap().indexOf(0, pointer)));
  const namePointer = copyIn(new TextEncoder().encode(name + '\0'));
  const sourcePointer = copyIn(source);
  const packed = module._scornsmith_pack(namePointer, sourcePointer, source.length);
  module._free(namePointer);
  module._free(sourcePointer);
  if (!packed) return {message: text(module._scornsmith_pack_message())};
  const at = module._scornsmith_pack_bytes();
  return {
    bytes: heap().slice(at, at + module._scornsmith_pack_size()),
    name: text(module._scornsmith_pack_name()),
  };
}
