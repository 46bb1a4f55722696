// The saved game of the browser: "game.sav" lives in the page's site storage, so that it
// outlasts the tab and every tab of the page shares it. The page hands its store in as
// `savedGameStore` (web/storage.js): read() gives the text or null, write(text) says whether
// it was kept. The game reads it at every load and writes it at every save through the
// functions below (src/web/web_save_store.cpp), and the page downloads and uploads it through
// them too: each sees the storage as it is at that moment, whichever tab wrote it last.

(function () {
  var store = Module['savedGameStore'];

  // For the page: the game's own numbers it needs (src/web/page_constants.cpp).
  var constants = null;
  Module['constants'] = function () {
    if (constants === null) constants = JSON.parse(UTF8ToString(_vellumore_page_constants()));
    return constants;
  };

  // The file's bytes as a string of the same char codes, the form the site storage holds.
  function textOf(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    return text;
  }
  function bytesOf(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // The stored save as that text, or null: none stored yet, or a browser that keeps no site
  // storage (which still plays, without a saved game).
  Module['storedSave'] = function () {
    return store.read();
  };

  // Takes the bytes as the saved game, whole, or refuses them (the storage is full or
  // blocked) and keeps the old save: true when they were taken.
  Module['storeSave'] = function (bytes) {
    return store.write(textOf(bytes));
  };

  // For the page: the saved game's bytes, or null when there is none yet.
  Module['savedGame'] = function () {
    var text = store.read();
    return text === null ? null : bytesOf(text);
  };

  // For the page: null when a load would take the bytes as the saved game; else the report
  // the terminal game would give. Only a byte past the largest file a load reads goes into
  // the game's memory: that is enough for it to refuse a larger file, and a huge one cannot
  // exhaust its memory.
  function refusalOf(whole) {
    var bytes = whole.subarray(0, Module['constants']().saveFileLargest + 1);
    var memory = _malloc(bytes.length + 8);
    try {
      HEAPU8.set(bytes, memory + 8);
      var error = _vellumore_save_refusal(memory + 8, bytes.length, memory);
      return error === 0 ? null : { errorNumber: error, position: HEAP32[memory >> 2] };
    } finally {
      _free(memory);
    }
  }
  Module['refusalOfSavedGame'] = refusalOf;

  // For the page: takes the bytes as the saved game, unless a load would refuse them or the
  // storage will not keep them; then nothing changes and the answer is the report.
  Module['offerSavedGame'] = function (bytes) {
    var refusal = refusalOf(bytes);
    if (refusal) return refusal;
    if (!Module['storeSave'](bytes)) {
      return { errorNumber: Module['constants']().errorDiskFull, position: 0 };
    }
    return null;
  };
})();
