// Loads the engine (the WebAssembly module) once for the page. The glue is a
// classic script, quorlin-engine.js, which defines the global QuorlinEngine.
let loading = null;

export function loadEngine() {
  if (loading === null) {
    loading = new Promise((resolve, reject) => {
      const start = () => globalThis.QuorlinEngine().then(resolve, reject);
      if (typeof globalThis.QuorlinEngine === 'function') {
        start();
      } else {
        window.addEventListener('load', () => {
          if (typeof globalThis.QuorlinEngine === 'function') {
            start();
          } else {
            reject(new Error('quorlin-engine.js が読み込めません'));
          }
        });
      }
    });
  }
  return loading;
}

// Registers the service worker that keeps the site working offline. Browsers
// allow one only over HTTPS or from this machine (a secure context).
export function keepOffline() {
  if (window.isSecureContext && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}
