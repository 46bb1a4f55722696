// The system's wishes the page follows: more contrast or forced colours start the high
// contrast theme (a choice the player made wins), and less motion stops the cursor's blink.
// (axe under the wish for more contrast: players.test.mjs.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testBrowser } from './harness.mjs';
const { withGame } = testBrowser('wishes');

// The page loaded afresh under the system's wishes.
async function under(game, features) {
  await game.wish(features);
  await game.reload();
}

const theme = (game) =>
  game.page.evaluate(() => ({
    contrast: document.body.classList.contains('contrast'),
    switched: document.getElementById('contrast-switch').checked,
    ground: window.vellumorePage.terminal.options.theme.background,
  }));
const HIGH = { contrast: true, switched: true, ground: '#000000' };
const PC = { contrast: false, switched: false, ground: '#00aa00' };

for (const wish of [
  { name: 'prefers-contrast', value: 'more' },
  { name: 'forced-colors', value: 'active' },
]) {
  test(`${wish.name}: ${wish.value} starts the high contrast theme; the player's choice wins`, () =>
    withGame(async (game) => {
      await under(game, [wish]);
      assert.deepEqual(await theme(game), HIGH);
      await game.page.click('#contrast-switch');
      assert.deepEqual(await theme(game), PC);
      await game.reload();
      assert.deepEqual(await theme(game), PC, 'the choice kept');
    }));
}

test('the cursor blinks, unless the system asks for less motion', () =>
  withGame(async (game) => {
    const blinks = () =>
      game.page.evaluate(() => window.vellumorePage.terminal.options.cursorBlink);
    assert.equal(await blinks(), true);
    await game.wish([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await game.page.waitForFunction(() => !window.vellumorePage.terminal.options.cursorBlink);
    await under(game, [{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    assert.equal(await blinks(), false);
  }));
