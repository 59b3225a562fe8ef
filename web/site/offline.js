// The service worker (sw.js) keeps the site working offline. A page keeps
// the release it opened with; once the worker has fetched a new release
// whole, the page offers it, and taking it reloads every open page of the
// site onto it, so no page runs half of one release and half of the other.

// The message sw.js waits for before it replaces the release the pages use.
const TAKE_NEW_RELEASE = 'take-new-release';

function offer(worker) {
  let notice = document.getElementById('new-release');
  if (notice === null) {
    notice = document.createElement('p');
    notice.id = 'new-release';
    notice.className = 'notice';
    notice.setAttribute('role', 'status');
    const take = document.createElement('button');
    take.type = 'button';
    take.textContent = '新しい版にする';
    notice.append('新しい版があります', ' ', take);
    document.querySelector('main').before(notice);
  }
  notice.querySelector('button').onclick = () => worker.postMessage(TAKE_NEW_RELEASE);
}

// A worker installed while a page is controlled waits for the pages to take it.
function offerWaiting(registration) {
  if (registration.waiting !== null && navigator.serviceWorker.controller !== null) {
    offer(registration.waiting);
  }
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller !== null) {
        offer(worker);
      }
    });
  });
}

// Registers the worker; browsers allow one only over HTTPS or from this
// machine (a secure context). A first visit's worker takes the page without
// a reload; a later one replaces a release, so the page reloads onto it.
export function keepOffline() {
  if (!window.isSecureContext || !('serviceWorker' in navigator)) {
    return;
  }
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) {
      window.location.reload();
    }
    controlled = true;
  });
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(offerWaiting, () => {});
}
