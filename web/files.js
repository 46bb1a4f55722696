// The files the page hands the player and asks the player for.

// A file the page made for the player, handed to the browser's download under its name.
export function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000); // once the download has begun
}

// The text as a plain text file of that name, downloaded.
export function downloadText(text, name) {
  download(new Blob([text], { type: 'text/plain;charset=utf-8' }), name);
}

// The button of id `button` asks the player for a file (through the hidden file input of id
// `input`), handed to `chosen`.
export function offerFile(button, input, chosen) {
  const picker = document.getElementById(input);
  document.getElementById(button).addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    const file = picker.files[0];
    picker.value = ''; // the same file again is a new choice
    if (file) chosen(file);
  });
}
