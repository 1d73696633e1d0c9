// The page's words: the core's message table (core/words) in German, read
// through the binding, so that the page says what the window says.

let core = null;

// Called once, when the core has started.
export function useWordsOf(startedCore) { core = startedCore; }

// The message `id`, named as core/words/messages.h names it ('kLinkCopied'),
// with its %1, %2, ... filled by args in order.
export function say(id, ...args) {
  return core.message(core.MessageId[id], args.map(String));
}
