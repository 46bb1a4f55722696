// The map in words, for a screen reader: each room seen, where it stands in the walk (the one
// the player is in first), its ways out, and which of them lead where the player has not been.
// The picture beside it (web/map.js) shows the same.

function listed(words) {
  return words.length > 0 ? words.join(', ') : 'none';
}

// Fills the list from the plan and the rooms seen (room → lit), the current one first.
export function writeMapInWords(list, plan, seen, current) {
  const rooms = [...seen.keys()].sort((a, b) => (a === current ? -1 : b === current ? 1 : 0));
  const items = rooms.map((room) => {
    const exits = plan.rooms[room].exits;
    const ways = plan.directions.filter((direction, i) => exits[i]);
    const untaken = plan.directions.filter((direction, i) => exits[i] && !seen.has(exits[i]));
    const name = seen.get(room) ? plan.rooms[room].name : 'A room seen only in the dark';
    const item = document.createElement('li');
    item.textContent =
      `${name}${room === current ? ' (you are here)' : ''}: ways out ${listed(ways)}; ` +
      `not yet taken ${listed(untaken)}.`;
    return item;
  });
  list.replaceChildren(...items);
}
