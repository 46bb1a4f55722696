// The player's choices as controls: the reading view, the high contrast theme and the text
// size. Each shows the choice as it stands (the reading view's follows the window's width
// until the player chooses) and changes it.
import { contrastShown } from './choices.js';

export function offerChoices(page) {
  const readingSwitch = document.getElementById('reading-switch');
  const contrastSwitch = document.getElementById('contrast-switch');
  const fontSize = document.getElementById('font-size');
  function showChoices(choices) {
    readingSwitch.checked = page.readingShown();
    contrastSwitch.checked = contrastShown(choices);
    fontSize.value = String(choices.fontSize);
  }
  readingSwitch.addEventListener('change', () => page.choose({ reading: readingSwitch.checked }));
  contrastSwitch.addEventListener('change', () =>
    page.choose({ contrast: contrastSwitch.checked }),
  );
  fontSize.addEventListener('change', () => page.choose({ fontSize: Number(fontSize.value) }));
  page.hear('choices', showChoices);
  showChoices(page.choices);
}
