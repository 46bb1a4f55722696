// Offline play: the service worker (sw.js) keeps this version of the page for reloads without
// the network. When a new version has been fetched and kept in the background, the page says
// so and offers a reload; the code of a running game is never swapped under it.
const READY = 'A new version is ready';

function offerReload(worker) {
  if (document.getElementById('update')) return;
  const offer = document.createElement('div');
  offer.id = 'update';
  offer.setAttribute('role', 'status');
  const text = document.createElement('span');
  text.textContent = READY;
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.textContent = 'Reload';
  reload.addEventListener('click', () => {
    // The new version takes over, and the page reloads once it serves.
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    worker.postMessage('take over');
  });
  offer.append(text, ' ', reload);
  document.body.append(offer);
}

// Looks for a new version now and then as well as at each visit, for a page left open.
const LOOK_AGAIN = 60 * 60 * 1000;

export async function keepForOffline() {
  if (!('serviceWorker' in navigator)) return null;
  let registration;
  try {
    registration = await navigator.serviceWorker.register('sw.js');
  } catch (refused) {
    return null; // a file: page, or a browser that keeps no site data: it plays online
  }
  const watch = (worker) => {
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offerReload(worker);
    });
  };
  if (registration.waiting && navigator.serviceWorker.controller) offerReload(registration.waiting);
  if (registration.installing) watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
  setInterval(() => registration.update().catch(() => {}), LOOK_AGAIN);
  return registration;
}
