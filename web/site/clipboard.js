// Copying text. Over HTTPS or from this machine the asynchronous clipboard
// writes it; over plain HTTP browsers refuse that, and the text is selected
// in a hidden field and copied with the old command instead.
export function canWriteClipboard() {
  return window.isSecureContext && navigator.clipboard !== undefined;
}

function copyBySelection(text) {
  const field = document.createElement('textarea');
  field.value = text;
  field.setAttribute('readonly', '');
  field.setAttribute('aria-hidden', 'true');
  field.className = 'offscreen';
  const focused = document.activeElement;
  document.body.append(field);
  field.select();
  const copied = document.execCommand('copy');
  field.remove();
  if (focused instanceof HTMLElement) {
    focused.focus();
  }
  return copied;
}

// Resolves to whether the text reached the clipboard.
export async function copyText(text) {
  if (canWriteClipboard()) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      return copyBySelection(text);
    }
  }
  return copyBySelection(text);
}
