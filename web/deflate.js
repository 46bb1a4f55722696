// Text in and out of deflate (the browser's CompressionStream, raw deflate): the kept game's
// pieces and the shared links are the recording's text squeezed so.

// The bytes of the text, deflated.
export async function deflated(text) {
  const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The text the bytes hold, deflated; throws when they are not deflate's, or not whole.
export async function inflated(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new TextDecoder('utf-8', { fatal: true }).decode(await new Response(stream).arrayBuffer());
}

// The bytes a stranger's deflated bytes hold, read no further than `largest` and one more:
// a few kilobytes may inflate to gigabytes. Throws as inflated() does.
export async function inflatedAtMost(bytes, largest) {
  const reader = new Blob([bytes])
    .stream()
    .pipeThrough(new DecompressionStream('deflate-raw'))
    .getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    size += value.length;
    if (size > largest) {
      await reader.cancel();
      break;
    }
  }
  const whole = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    whole.set(part, at);
    at += part.length;
  }
  return whole.subarray(0, Math.min(size, largest + 1));
}
