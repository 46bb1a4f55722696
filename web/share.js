// "Share a link": a link that holds the game's recording, deflated, in the address's fragment
// (which no server is sent), shown in a text field and copied where the browser lets the page
// copy. Opened in any browser (the installed app and offline too), the page replays that game
// from its title, with the replay's controls, and the game plays on where it ends or where the
// player chooses. Made while a replay stands paused, the link opens at that command, paused
// there. A recording too long for a link is offered as a file instead.
import { deflated, inflatedAtMost } from './deflate.js';
import { GAME_FACTS } from './game_facts.js';
import { gameText } from './game_text.js';
import { offerReplay } from './hand_in.js';

// The longest link the page makes, in characters: what the browsers, and most places a link
// is pasted into, take whole.
export const LINK_LONGEST = 65536;

export function base64url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}
function bytesOf(base64) {
  const text = atob(base64.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The link's game, or null when the address holds none: `data`, the recording deflated, and
// `at`, the command it opens at (-1: from the title, playing).
function linkOf(hash) {
  const fields = new URLSearchParams(hash.slice(1));
  const data = fields.get('replay');
  if (!data) return null;
  const at = /^\d{1,9}$/.test(fields.get('at') || '') ? Number(fields.get('at')) : -1;
  return { data, at };
}

export function offerSharing(page) {
  const field = document.getElementById('share-link');
  const shown = document.getElementById('shared');
  const link = linkOf(location.hash);
  // A link opened: its game is replayed in the first run, in place of a kept one.
  page.replayFromLink = link !== null;

  // What the page says of the link, once the first run has begun (a run begins afresh).
  let told = null;
  page.hear('run', () => {
    if (told) page.say(told);
    told = null;
  });

  page.beforeFirstRun(async () => {
    if (link === null) return;
    // Left in the address, a reload would replay the link again over the game played on.
    history.replaceState(null, '', location.pathname + location.search);
    let bytes = null;
    try {
      // A byte past the largest recording is enough for the game to refuse a larger one.
      bytes = await inflatedAtMost(bytesOf(link.data), GAME_FACTS.recordingLargest);
    } catch (damaged) {
      page.replayFromLink = false;
      told = 'The link holds no recording the page can read: the page starts afresh.';
      return;
    }
    const complaint = offerReplay(page, bytes, link.at);
    if (complaint) page.replayFromLink = false;
    told = complaint
      ? `The link's recording cannot be replayed: it ${complaint}.`
      : link.at >= 0
        ? `The link's game stands paused at command ${link.at}: Play goes on, Play on from here plays it yourself.`
        : "Replaying the link's game: Play on from here plays it yourself, and the game plays on where it ends.";
  });

  // The link for the game that plays: a replay's whole recording (at the command where it
  // stands paused), else the game's own.
  async function linkNow(game) {
    const stands = page.replayStands;
    const text =
      stands && page.replayed ? page.replayed : gameText(game, game._vellumore_recording());
    const at = stands && stands.paused && page.replayed ? `at=${stands.command}&` : '';
    const address = `${location.origin}${location.pathname}#${at}replay=${base64url(await deflated(text))}`;
    return { text, address };
  }

  document.getElementById('share').addEventListener('click', async () => {
    const game = page.gameOrSay();
    if (!game) return;
    const { text, address } = await linkNow(game);
    if (address.length > LINK_LONGEST) {
      shown.hidden = true;
      page.downloadText(text, 'recording.txt');
      page.say(
        `This game is too long for a link (${address.length} characters, more than ${LINK_LONGEST}): its recording is offered as a file instead, which "Replay a recording" plays.`,
      );
      return;
    }
    field.value = address;
    shown.hidden = false;
    field.select();
    let copied = false;
    try {
      if (navigator.clipboard) {
        await navigator.clipboard.writeText(address);
        copied = true;
      }
    } catch (refused) {
      // the browser keeps its clipboard to itself here: the field holds the link to copy
    }
    page.say(
      copied
        ? 'The link is copied: paste it to share the game.'
        : 'Copy the link from the field to share the game.',
    );
  });
}
