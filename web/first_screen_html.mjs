// At build time: the game's title as the page's HTML carries it, so that it stands before any
// script has come. The screen is drawn from the widget's first update itself (the escape
// sequences src/web/screen_update.cpp writes: a move to each row, the colours, the glyphs) as
// the widget draws it, cell for cell, in its colours and with its cursor; the reading view's
// log holds the same lines as its script then shows them (web/reading.js).

const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// The cells of the update: rows of { glyph, fg, bg } with PC colours, and the cursor's place
// (0-based). What the update does not write keeps the screen's own colours.
export function cellsOf(update, facts) {
  const { screenColumns: columns, screenRows: rows } = facts;
  const blank = () => ({ glyph: ' ', fg: facts.gameForeground, bg: facts.gameBackground });
  const cells = Array.from({ length: rows }, () => Array.from({ length: columns }, blank));
  const pcOfAnsi = (ansi) => facts.ansiOfPc.indexOf(ansi);
  let row = 0;
  let column = 0;
  let fg = facts.gameForeground;
  let bg = facts.gameBackground;
  const pattern = /\x1b\[(\d+);(\d+)H|\x1b\[([\d;]*)m|\x1b|([\s\S])/gu;
  for (const [whole, line, at, sgr, glyph] of update.matchAll(pattern)) {
    if (line !== undefined) {
      row = Number(line) - 1;
      column = Number(at) - 1;
    } else if (sgr !== undefined) {
      for (const code of sgr.split(';').map(Number)) {
        if (code === 0) [fg, bg] = [facts.gameForeground, facts.gameBackground];
        else if (code >= 30 && code <= 37) fg = pcOfAnsi(code - 30);
        else if (code >= 90 && code <= 97) fg = pcOfAnsi(code - 90) + 8;
        else if (code >= 40 && code <= 47) bg = pcOfAnsi(code - 40);
        else throw new Error(`the title's update holds an SGR code the page cannot draw: ${code}`);
      }
    } else if (glyph === undefined) {
      throw new Error(
        `the title's update holds an escape the page cannot draw: ${JSON.stringify(whole)}`,
      );
    } else {
      if (row >= rows || column >= columns) throw new Error('the title writes past the screen');
      cells[row][column] = { glyph, fg, bg };
      column += 1;
    }
  }
  return { cells, cursor: { row: Math.min(row, rows - 1), column: Math.min(column, columns - 1) } };
}

// The screen as the HTML of #first-screen: a row a line, each run of cells in the same colours
// one span. The colours are the screen's variables (--cN for PC colour N, which the style
// sheet sets and the high contrast theme changes as the widget's theme does); the cursor is
// the widget's block, its ground the cursor's colour and its glyph in the screen's ground.
export function screenHtml(update, facts) {
  const { cells, cursor } = cellsOf(update, facts);
  const lines = cells.map((cellsOfRow, row) => {
    const runs = [];
    cellsOfRow.forEach((cell, column) => {
      const atCursor = row === cursor.row && column === cursor.column;
      const [fg, bg] = atCursor ? [facts.gameBackground, facts.gameForeground] : [cell.fg, cell.bg];
      const last = runs.at(-1);
      if (last && last.fg === fg && last.bg === bg && !atCursor && !last.cursor)
        last.text += cell.glyph;
      else runs.push({ fg, bg, text: cell.glyph, cursor: atCursor });
    });
    return runs
      .map(
        ({ fg, bg, text, cursor }) =>
          `<span${cursor ? ' class="cursor"' : ''} style="color:var(--c${fg});background:var(--c${bg})">${escapeHtml(text)}</span>`,
      )
      .join('');
  });
  return `<pre id="first-screen" aria-hidden="true">${lines.join('\n')}</pre>`;
}

// The screen's colour variables: each PC colour's, and in the high contrast theme the game's
// ground as the plain one, as the widget's contrast theme has it.
export function screenStyle(facts) {
  const own = facts.palette.map((_, pc) => `--c${pc}:var(--pc-${facts.palette[pc].name})`);
  return (
    `#first-screen{${own.join(';')}}\n` +
    `body.contrast #first-screen{--c${facts.gameBackground}:var(--plain-background)}\n`
  );
}

// The reading view's first lines, as its script writes them: each a paragraph of the log.
export function linesHtml(finished, current) {
  const lines = finished === '' ? [] : finished.slice(0, -1).split('\n');
  if (current !== '') lines.push(current);
  return lines.map((text) => `<p class="line">${escapeHtml(text)}</p>`).join('');
}
