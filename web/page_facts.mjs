// At build time: the facts the page shares with the game (src/web/page_facts.hpp), as the game
// hands them over with its title frame, put where the page reads them: a module for its
// scripts, CSS variables for its style sheets, the colours of its icon and manifest.

// The page's scripts import GAME_FACTS from game_facts.js; in ASCII, so that the page is
// handed exactly these characters.
export function factsModule(facts) {
  return `export const GAME_FACTS = ${ascii(facts)};\n`;
}

// Text as a JavaScript literal of ASCII characters alone.
export function ascii(value) {
  return JSON.stringify(value).replace(
    /[\u007f-\uffff]/g,
    (character) => `\\u${character.charCodeAt(0).toString(16).padStart(4, '0')}`,
  );
}

// The one place the style sheets' colours and the screen's size are set: each PC colour as
// --pc-NAME (--pc-light-green), the game's own as --game-foreground and --game-background,
// the screen's before the game sets its own as --plain-foreground and --plain-background, and
// the screen's cells as --screen-columns and --screen-rows.
export function factsStyle(facts) {
  const colour = (pc) => `var(--pc-${facts.palette[pc].name})`;
  const variables = [
    ...facts.palette.map(({ name, rgb }) => `--pc-${name}:${rgb}`),
    `--game-foreground:${colour(facts.gameForeground)}`,
    `--game-background:${colour(facts.gameBackground)}`,
    `--plain-foreground:${colour(facts.plainForeground)}`,
    `--plain-background:${colour(facts.plainBackground)}`,
    `--screen-columns:${facts.screenColumns}`,
    `--screen-rows:${facts.screenRows}`,
  ];
  return `:root{${variables.join(';')}}\n`;
}

// The colours of the game's screen, as #rrggbb: its text, its ground, and the plain ground
// around it.
export function screenColours(facts) {
  const rgb = (pc) => facts.palette[pc].rgb;
  return {
    foreground: rgb(facts.gameForeground),
    background: rgb(facts.gameBackground),
    plain: rgb(facts.plainBackground),
  };
}
