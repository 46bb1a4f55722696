// The compressed forms of the page's files: which files have them, how each is made at build
// time (web/publish.mjs puts name.br and name.gz beside each), and which of them a browser's
// Accept-Encoding takes best (web/serve.mjs sends that one).
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

// Text and WebAssembly: the files that shrink. Images are compressed already.
export const COMPRESSIBLE = /\.(html|m?js|css|wasm|webmanifest|json|svg|txt)$/;

// Best first: brotli at its highest quality is smaller than gzip -9 by a seventh for the
// widget's module, and every browser that runs the page takes it over HTTPS or from localhost.
export const ENCODINGS = [
  {
    name: 'br',
    suffix: '.br',
    compress: (bytes) =>
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
  },
  { name: 'gzip', suffix: '.gz', compress: (bytes) => gzipSync(bytes, { level: 9 }) },
];

// The encodings an Accept-Encoding header takes, as a map from name to its weight: q=0 refuses
// one, `*` stands for every encoding it does not name.
function accepted(header) {
  const weights = new Map();
  for (const part of (header ?? '').split(',')) {
    const [token, ...parameters] = part.trim().toLowerCase().split(';');
    if (!token) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const [key, value] = parameter.trim().split('=');
      if (key === 'q') weight = Number(value);
    }
    weights.set(token, Number.isFinite(weight) ? weight : 0);
  }
  return weights;
}

// The best of ENCODINGS that the header takes (the higher weight, then the smaller file), or
// null for the file as it is.
export function bestEncoding(header) {
  const weights = accepted(header);
  let best = null;
  let bestWeight = 0;
  for (const encoding of ENCODINGS) {
    const weight = weights.get(encoding.name) ?? weights.get('*') ?? 0;
    if (weight > bestWeight) {
      best = encoding;
      bestWeight = weight;
    }
  }
  return best;
}
