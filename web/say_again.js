// "Say again": the last turn's lines said once more, and a way back through the turns before
// it and forth again, by buttons and by keys that work anywhere on the page (Alt+R, Alt+Up,
// Alt+Down, which the game has no use for); and "Read my commands back", the choice to hear
// the player's own commands and answers said too.

const KEYS = { KeyR: 'again', ArrowUp: 'earlier', ArrowDown: 'later' };

export function offerSayAgain(page) {
  const announcer = page.reading.announcer;
  const readBack = document.getElementById('read-back');
  // How far back the player went, counted in turns from the newest, while no new one came.
  let back = 0;
  let known = 0;

  function sayTurn(step) {
    const turns = announcer.turns().filter((turn) => turn.lines.length > 0);
    if (turns.length === 0) {
      announcer.say('The game has said nothing yet.');
      return;
    }
    if (turns.length !== known || step === 'again') back = 0;
    known = turns.length;
    const before = back;
    if (step === 'earlier') back = Math.min(back + 1, turns.length - 1);
    if (step === 'later') back = Math.max(back - 1, 0);
    const at = turns.length - 1 - back;
    const turn = turns[at];
    if (step === 'again') {
      announcer.say(turn.lines.join('\n'));
    } else if (before === back) {
      announcer.say(step === 'earlier' ? 'No earlier turn is kept.' : 'This is the newest turn.');
    } else {
      const after = turn.answer !== '' ? `, after ${turn.answer}` : '';
      announcer.say([`Turn ${at + 1} of ${turns.length}${after}:`, ...turn.lines].join('\n'));
    }
  }

  document.getElementById('say-again').addEventListener('click', () => sayTurn('again'));
  document.getElementById('say-earlier').addEventListener('click', () => sayTurn('earlier'));
  document.getElementById('say-later').addEventListener('click', () => sayTurn('later'));
  // Before the screen's and the text box's own handlers, so that the game never sees them.
  addEventListener(
    'keydown',
    (event) => {
      const step = KEYS[event.code];
      if (!step || !event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      event.preventDefault();
      event.stopPropagation();
      sayTurn(step);
    },
    { capture: true },
  );

  readBack.addEventListener('change', () => page.choose({ readBack: readBack.checked }));
  function showChoice(choices) {
    readBack.checked = choices.readBack;
    announcer.setReadBack(choices.readBack);
  }
  page.hear('choices', showChoice);
  showChoice(page.choices);
}
