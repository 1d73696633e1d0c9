// The link that opens a pair: "#oben=Ethanol&unten=Propan", names as the
// lists show them or as typed in "Eigene Verbindung" (any name, or a formula
// string: "#oben=3-Methylhexan&unten=CH3-C%23C-CH3"), percent-encoded as UTF-8 ("+" stays a plus, since names
// may hold one).

function decoded(text) {
  try {
    return decodeURIComponent(text).normalize('NFC');
  } catch {
    return text;  // a stray "%": taken as it stands
  }
}

export function pairFromLink(hash) {
  const pair = { upper: null, lower: null };
  for (const part of hash.replace(/^#/, '').split('&')) {
    const equals = part.indexOf('=');
    if (equals < 0) continue;
    const key = decoded(part.slice(0, equals));
    const value = decoded(part.slice(equals + 1));
    if (key === 'oben') pair.upper = value;
    else if (key === 'unten') pair.lower = value;
  }
  return pair;
}

export function linkOfPair(upperName, lowerName) {
  return `#oben=${encodeURIComponent(upperName)}&unten=${encodeURIComponent(lowerName)}`;
}
