// A phone's player, by touch at 390x844 in the reading view the page gives it: the keyboard's
// capitals, the focus after Enter, the last line above the keyboard, the word bar, the words
// of the log.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testBrowser } from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';

const { withGame } = testBrowser('phone');

// The page on a phone, at the title, the keyboard in the reading view's box.
async function onPhone(game) {
  await game.page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await game.reload();
  await game.page.tap('#reading-input');
}

test("the capitals a phone's keyboard adds are lowered before the game reads them", () =>
  withGame(async (game) => {
    await onPhone(game);
    await game.type(' ');
    await game.waitForText('(y/n)?');
    await game.type('N'); // the keyboard's capital at the start of a sentence
    await game.waitForText(TAVERN);
    await game.type('Go south');
    await game.press('Enter');
    await game.waitForText(FOUNTAIN);
    await game.type('N');
    await game.press('Enter');
    await game.waitForText(/>n\n(.*\n)*Inside a Small Tavern/);
  }));
