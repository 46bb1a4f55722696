// The running game's recording in the browser's site storage (IndexedDB), kept as it grows:
// the text in pieces added at every prompt, the older pieces squeezed into one deflated piece
// now and then. Each tab's writes name it as the store's owner; a tab that finds another tab's
// name there has been overtaken, and writes no more. IndexedDB runs a tab's transactions in the
// order they were made and each one whole, so that the store is never half written.

const DATABASE = 'vellumore';
const PIECES = 'pieces';
const OWNER = 'owner';
// Once the pieces not yet squeezed hold this much, they become one deflated piece.
const SQUEEZE_AT = 256 * 1024;

import { deflated, inflated } from './deflate.js';

function request(made) {
  return new Promise((done, failed) => {
    made.onsuccess = () => done(made.result);
    made.onerror = () => failed(made.error);
  });
}

function finished(transaction) {
  return new Promise((done, failed) => {
    transaction.oncomplete = () => done();
    transaction.onabort = () =>
      failed(transaction.error || new DOMException('aborted', 'AbortError'));
    transaction.onerror = () => failed(transaction.error);
  });
}

async function openDatabase() {
  const opening = indexedDB.open(DATABASE, 1);
  opening.onupgradeneeded = () => {
    opening.result.createObjectStore(PIECES);
    opening.result.createObjectStore(OWNER);
  };
  return request(opening);
}

// The store, opened; `refused(error)` hears of every write the browser refused, `overtaken()`
// that another tab has made the store its own.
export async function openRunningStore({ refused, overtaken }) {
  const database = await openDatabase();
  const me = `${Date.now()}-${Math.random()}`;
  let nextKey = 1;
  let loose = { first: 1, text: '' }; // the pieces since the last squeeze
  let generation = 0; // a new recording in the store begins a new one
  let lost = false; // another tab owns the store
  const inFlight = new Set(); // the writes not yet finished

  // A write in a transaction of its own; a refusal, whether the browser throws it at once (a
  // private window) or aborts the transaction with it (a full disk), is told to `refused`.
  function write(body) {
    let transaction = null;
    let thrown = null;
    const guarded = (step) => {
      try {
        step();
      } catch (error) {
        thrown = thrown || error;
        try {
          transaction.abort();
        } catch (already) {
          // ended already
        }
      }
    };
    try {
      transaction = database.transaction([PIECES, OWNER], 'readwrite');
    } catch (error) {
      if (!lost) refused(error);
      return Promise.reject(error);
    }
    const pieces = transaction.objectStore(PIECES);
    guarded(() => body(pieces, transaction.objectStore(OWNER), guarded));
    const done = finished(transaction).catch((error) => {
      const reason = thrown || error;
      if (!lost) refused(reason);
      throw reason;
    });
    inFlight.add(done);
    done.catch(() => {}).finally(() => inFlight.delete(done));
    return done;
  }
  // A write of ours, made only while the store is still ours.
  function writeOwned(body) {
    return write((pieces, owner, guarded) => {
      const asked = owner.get('run');
      asked.onsuccess = () =>
        guarded(() => {
          if (asked.result === me) {
            body(pieces);
            asked.transaction.commit(); // at once: the page may be about to go
            return;
          }
          if (!lost) {
            lost = true;
            overtaken();
          }
          asked.transaction.abort();
        });
    });
  }

  async function squeeze() {
    const { first, text } = loose;
    const last = nextKey - 1;
    const at = generation;
    loose = { first: nextKey, text: '' };
    const bytes = await deflated(text);
    if (at !== generation) return;
    await writeOwned((pieces) => {
      pieces.delete(IDBKeyRange.bound(first, last));
      pieces.put({ deflated: bytes }, first);
    });
  }

  return {
    // The recording kept, whole, as text, with what its pieces held, or null when none is kept.
    // Throws when a piece is damaged, with `readable` the text of the pieces that could be read.
    async read() {
      const transaction = database.transaction([PIECES], 'readonly');
      const store = transaction.objectStore(PIECES);
      const [keys, values] = await Promise.all([
        request(store.getAllKeys()),
        request(store.getAll()),
      ]);
      if (keys.length === 0) return null;
      const texts = [];
      let damage = null;
      for (const value of values) {
        try {
          if (value && typeof value.text === 'string') texts.push(value.text);
          else if (value && value.deflated instanceof Uint8Array)
            texts.push(await inflated(value.deflated));
          else throw new Error('a piece of it is of no known kind');
        } catch (error) {
          damage = damage || error;
        }
      }
      const text = texts.join('');
      if (damage) {
        const failure = new Error(`it is damaged (${damage.message || damage})`);
        failure.readable = text;
        throw failure;
      }
      nextKey = Math.max(...keys) + 1;
      return text;
    },
    // The store holds this text alone from now on, and this tab owns it.
    replace(text) {
      generation += 1;
      lost = false;
      nextKey = 2;
      loose = { first: 1, text };
      return write((pieces, owner) => {
        pieces.clear();
        owner.put(me, 'run');
        if (text) pieces.put({ text }, 1);
      });
    },
    // The text goes on after what the store holds, for a tab that owns it.
    append(text) {
      if (lost) return Promise.resolve();
      const key = nextKey++;
      loose.text += text;
      const done = writeOwned((pieces) => pieces.put({ text }, key));
      if (loose.text.length >= SQUEEZE_AT) squeeze().catch(() => {});
      return done;
    },
    // Nothing is kept any more (unless another tab keeps its game here now).
    clear() {
      if (lost) return Promise.resolve();
      generation += 1;
      nextKey = 1;
      loose = { first: 1, text: '' };
      return writeOwned((pieces) => pieces.clear());
    },
    // Whether another tab has taken the store over.
    overtaken: () => lost,
    // Settles once every write made so far has finished, kept or refused.
    settled: () => Promise.allSettled([...inFlight]),
  };
}
