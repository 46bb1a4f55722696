// The player's choices for the page, kept in the site storage: the reading view, the high
// contrast theme, the text size, and whether the commands are read back. What the storage
// holds is judged before it is used; a choice never made is null, and the page then decides
// (the reading view by the window, the theme by the system's wishes).
import { read, write, CHOICES } from './storage.js';

export const FONT_SIZES = [14, 18, 22, 26];
export const NORMAL_FONT_SIZE = 18;
const NONE = { reading: null, contrast: null, fontSize: NORMAL_FONT_SIZE, readBack: false };

// The system's wish for more contrast, or its own forced colours: the high contrast theme
// starts, unless the player chose.
export const CONTRAST_WISH = matchMedia('(prefers-contrast: more), (forced-colors: active)');
export const contrastShown = (choices) =>
  choices.contrast !== null ? choices.contrast : CONTRAST_WISH.matches;

export function loadChoices() {
  let kept = null;
  try {
    kept = JSON.parse(read(CHOICES));
  } catch (damaged) {
    kept = null;
  }
  if (!kept || typeof kept !== 'object') return { ...NONE };
  return {
    reading: typeof kept.reading === 'boolean' ? kept.reading : NONE.reading,
    contrast: typeof kept.contrast === 'boolean' ? kept.contrast : NONE.contrast,
    fontSize: FONT_SIZES.includes(kept.fontSize) ? kept.fontSize : NONE.fontSize,
    readBack: kept.readBack === true,
  };
}

export function keepChoices(choices) {
  write(CHOICES, JSON.stringify(choices));
}
