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
