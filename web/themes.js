// The terminal widget's colours: the PC's sixteen in the order of the widget's ANSI palette,
// and the high contrast theme, where the game's green ground is black (light green on black
// is 15.8:1, the grey of an error report on black 9.0:1).

export const PC_THEME = {
  foreground: '#55ff55',
  background: '#00aa00',
  cursor: '#55ff55',
  cursorAccent: '#00aa00',
  selectionBackground: '#55ff55',
  selectionForeground: '#00aa00',
  black: '#000000',
  red: '#aa0000',
  green: '#00aa00',
  yellow: '#aa5500',
  blue: '#0000aa',
  magenta: '#aa00aa',
  cyan: '#00aaaa',
  white: '#aaaaaa',
  brightBlack: '#555555',
  brightRed: '#ff5555',
  brightGreen: '#55ff55',
  brightYellow: '#ffff55',
  brightBlue: '#5555ff',
  brightMagenta: '#ff55ff',
  brightCyan: '#55ffff',
  brightWhite: '#ffffff',
};

export const CONTRAST_THEME = {
  ...PC_THEME,
  background: '#000000',
  cursorAccent: '#000000',
  selectionForeground: '#000000',
  green: '#000000',
};
