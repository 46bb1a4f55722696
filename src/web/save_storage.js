// The saved game of the browser: "game.sav" lives in the page's site storage, so that it
// outlasts the tab. The page hands its store in as `savedGameStore` (web/storage.js): read()
// gives the text or null, write(text) says whether it was kept. The save is read into the
// game's file system before a run starts, and written through at the moment a save renames
// its new file over the old one, so a tab closed right after "Done." keeps the save.

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var directory = '/vellumore';
  var savePath = directory + '/game.sav';
  var store = Module['savedGameStore'];
  // errno ENOSPC in this runtime's numbering: the game reports it as a full disk.
  var NO_SPACE = 51;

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

  // The path a name stands for from the current folder, with its "." and ".." worked out: the
  // save names its file "./game.sav", or the end of a link.
  function absolutePath(name) {
    var parts = [];
    var whole = name.charAt(0) === '/' ? name : FS.cwd() + '/' + name;
    whole.split('/').forEach(function (part) {
      if (part === '..') parts.pop();
      else if (part !== '' && part !== '.') parts.push(part);
    });
    return '/' + parts.join('/');
  }

  FS.mkdir(directory);
  FS.chdir(directory);
  // A browser that keeps no site storage still plays: without a saved game to begin with, and
  // every save then fails as on a full disk.
  var stored = store.read();
  if (stored !== null) FS.writeFile(savePath, bytesOf(stored));

  // The save writes a new file beside "game.sav" and renames it over the old one. The
  // storage takes the new bytes first: when it refuses them, the rename fails as on a full
  // disk, and both the file and the storage keep the old save.
  // Once both hold the new save, the page's `onGameSaved`, if it has one, is told.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var isSave = absolutePath(to) === savePath;
    if (isSave && !store.write(textOf(FS.readFile(from)))) throw new FS.ErrnoError(NO_SPACE);
    rename(from, to);
    if (isSave && Module['onGameSaved']) Module['onGameSaved']();
  };

  // For the page: the saved game's bytes, or null when there is none yet.
  Module['savedGame'] = function () {
    return FS.analyzePath(savePath).exists ? FS.readFile(savePath) : null;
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
    if (!store.write(textOf(bytes))) {
      return { errorNumber: Module['constants']().errorDiskFull, position: 0 };
    }
    FS.writeFile(savePath, bytes);
    return null;
  };
});
