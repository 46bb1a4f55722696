// The player's choices for the page, kept in the site storage: the reading view, the high
// contrast theme and the text size. What the storage holds is judged before it is used; a
// choice never made is null, and the page then decides (the reading view, by the window).
import { read, write, CHOICES } from './storage.js';

export const FONT_SIZES = [14, 18, 22, 26];
const NONE = { reading: null, contrast: false, fontSize: 18 };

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
    contrast: kept.contrast === true,
    fontSize: FONT_SIZES.includes(kept.fontSize) ? kept.fontSize : NONE.fontSize,
  };
}

export function keepChoices(choices) {
  write(CHOICES, JSON.stringify(choices));
}
