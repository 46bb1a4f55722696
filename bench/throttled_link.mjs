// A slow link of the benchmark's own, between the browser and the page's servers on loopback:
// every byte any server sends, to any connection, passes one shared line of so many bytes a
// second, taken in turn by the connections that have bytes waiting (as flows share a real
// link), and then the latency's one way; what the browser sends takes the other way. A new
// connection costs its handshake's round trip before its first request leaves. The browser's
// own network emulation throttles the page's fetches but not its service worker's; this link
// sees them all alike, as a real one does.
import { createServer, connect } from 'node:net';

// What one turn of the line carries: a full Ethernet frame's payload.
const SEGMENT = 1460;

// One link for every server put behind it: `bytesPerSecond` downstream, shared, and `latency`
// milliseconds for the round trip.
export function createLink({ bytesPerSecond, latency }) {
  const oneWay = latency / 2;
  const waiting = []; // the connections with bytes for the line, in their turn
  let lineFreeAt = 0; // when the line has sent what it took so far
  let pumping = null;
  let carried = 0; // bytes sent down the line so far

  // Bytes to `socket`, each chunk at its time, in order.
  function deliverer(socket) {
    const due = [];
    let timer = null;
    const run = () => {
      timer = null;
      const now = performance.now();
      while (due.length && due[0].at <= now + 0.5) {
        const { bytes, end } = due.shift();
        if (socket.destroyed) return;
        if (end) socket.end();
        else socket.write(bytes);
      }
      if (due.length) timer = setTimeout(run, due[0].at - now);
    };
    return {
      at(when, bytes, end = false) {
        due.push({ at: when, bytes, end });
        if (!timer) timer = setTimeout(run, Math.max(0, due[0].at - performance.now()));
      },
      stop() {
        clearTimeout(timer);
        due.length = 0;
      },
    };
  }

  // The line: one segment at a time from each waiting connection in turn, for as long as the
  // line's clock has caught up with the real one.
  function pump() {
    pumping = null;
    const now = performance.now();
    lineFreeAt = Math.max(lineFreeAt, now);
    while (waiting.length && lineFreeAt <= now + 1) {
      const flow = waiting.shift();
      const head = flow.queue[0];
      const segment = head.subarray(0, SEGMENT);
      if (segment.length === head.length) flow.queue.shift();
      else flow.queue[0] = head.subarray(SEGMENT);
      lineFreeAt += (segment.length * 1000) / bytesPerSecond;
      carried += segment.length;
      flow.toBrowser.at(lineFreeAt + oneWay, segment);
      if (flow.queue.length) waiting.push(flow);
      else if (flow.ended) flow.toBrowser.at(lineFreeAt + oneWay, null, true);
    }
    if (waiting.length) pumping = setTimeout(pump, lineFreeAt - now);
  }
  function send(flow, bytes) {
    const idle = flow.queue.length === 0;
    flow.queue.push(bytes);
    if (idle) waiting.push(flow);
    if (!pumping) pump();
  }

  // A server on a free port of 127.0.0.1 whose connections lead to `port` through the link.
  async function front(port) {
    const sockets = new Set();
    // Half-open both ways: each side's end follows the bytes still on their way to it.
    const server = createServer({ allowHalfOpen: true }, (browser) => {
      const openedAt = performance.now();
      const upstream = connect({ port, host: '127.0.0.1', allowHalfOpen: true });
      sockets.add(browser).add(upstream);
      const flow = { queue: [], ended: false, toBrowser: deliverer(browser) };
      const toServer = deliverer(upstream);
      // The handshake's round trip first, then the way there.
      const leaves = () => Math.max(performance.now(), openedAt + latency) + oneWay;
      browser.on('data', (bytes) => toServer.at(leaves(), bytes));
      browser.on('end', () => toServer.at(leaves(), null, true));
      upstream.on('data', (bytes) => send(flow, bytes));
      upstream.on('end', () => {
        flow.ended = true;
        if (!flow.queue.length) {
          flow.toBrowser.at(Math.max(lineFreeAt, performance.now()) + oneWay, null, true);
        }
      });
      const gone = () => {
        flow.toBrowser.stop();
        toServer.stop();
        flow.queue.length = 0;
        const index = waiting.indexOf(flow);
        if (index >= 0) waiting.splice(index, 1);
        browser.destroy();
        upstream.destroy();
        sockets.delete(browser);
        sockets.delete(upstream);
      };
      browser.on('error', gone);
      browser.on('close', gone);
      upstream.on('error', gone);
    });
    await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
    return {
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () =>
        new Promise((closed) => {
          for (const socket of sockets) socket.destroy();
          server.close(closed);
        }),
    };
  }

  return { front, carried: () => carried };
}
