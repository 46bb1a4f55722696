// What a screen reader is given: every addition to the page's live regions, recorded by a
// MutationObserver from the page's first script on. Each record is one callback's additions
// (what one task of the page added), in the region they went to.

// Runs in the page, before its own scripts.
function recordAnnouncements() {
  const said = [];
  window.vellumoreAnnounced = said;
  const regionOf = (node) => {
    const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    const region =
      element && element.closest('[aria-live], [role=log], [role=status], [role=alert]');
    if (!region || region.getAttribute('aria-live') === 'off') return null;
    // A region not rendered (display: none, as inside a hidden element) is not announced.
    if (!region.checkVisibility()) return null;
    return region;
  };
  new MutationObserver((records) => {
    const added = new Map();
    for (const record of records) {
      const region = regionOf(record.target);
      if (!region) continue;
      const relevant = (region.getAttribute('aria-relevant') || 'additions text').split(/\s+/);
      const texts = [];
      if (record.type === 'childList' && relevant.includes('additions'))
        for (const node of record.addedNodes) texts.push(node.textContent);
      if (record.type === 'characterData' && relevant.includes('text'))
        texts.push(record.target.data);
      const text = texts.filter((t) => t.trim() !== '').join('\n');
      if (text === '') continue;
      const name = region.id || region.getAttribute('role');
      added.set(name, added.has(name) ? `${added.get(name)}\n${text}` : text);
    }
    for (const [region, text] of added) said.push({ region, text });
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

export async function recordOn(page) {
  await page.evaluateOnNewDocument(recordAnnouncements);
}

// The announcements since the last call.
export async function announcedSince(page) {
  return page.evaluate(() => window.vellumoreAnnounced.splice(0));
}
