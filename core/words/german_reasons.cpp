/*
 * Maps errno values to short German phrases without a full stop, ready to be put into a longer
 * message. The phrases are string literals, so the returned view stays valid for the whole run. A
 * value without a phrase gives an empty view, and the caller has to test for that before building
 * a sentence around it.
 */
#include "core/words/german_reasons.h"

#include <cerrno>

namespace molvana {

std::string_view GermanReasonOf(int systemError) {
    switch (systemError) {
        case EACCES:
        // The shared phrase speaks of writing, so it suits an operation that writes, not a failed
        // read.
        case EPERM: return "keine Berechtigung zum Schreiben";
        case ENOENT: return "der Ordner existiert nicht";
        case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
        case EISDIR: return "an dieser Stelle steht ein Ordner";
        case ENOSPC: return "der Datentr\u00e4ger ist voll";
        case EFBIG: return "die Datei w\u00e4re gr\u00f6\u00dfer, als erlaubt ist";
        case EROFS: return "der Datentr\u00e4ger ist schreibgesch\u00fctzt";
        case ENAMETOOLONG: return "der Dateiname ist zu lang";
        case EIO: return "Ein-/Ausgabefehler";
        case ELOOP: return "zu viele symbolische Verkn\u00fcpfungen";
        case EBADF: return "ung\u00fcltiger Dateideskriptor";
        case EINVAL: return "ung\u00fcltiges Argument";
        case EMFILE: return "zu viele offene Dateien";
        case ENFILE: return "zu viele offene Dateien im System";
        case ENOMEM: return "nicht genug Speicher";
        case EEXIST: return "die Datei existiert bereits";
        case EBUSY: return "das Ger\u00e4t oder die Datei ist belegt";
        case ETXTBSY: return "die Datei wird gerade ausgef\u00fchrt";
        case EXDEV: return "die Verkn\u00fcpfung f\u00fchrt auf einen anderen Datentr\u00e4ger";
        case EPIPE: return "niemand liest mehr am anderen Ende";
        // On Linux EWOULDBLOCK has the same value and is covered here; a case of its own would be
        // a duplicate label and would not compile.
        case EAGAIN: return "die Ressource ist vor\u00fcbergehend nicht verf\u00fcgbar";
        case EINTR: return "durch ein Signal unterbrochen";
        case ENXIO: return "kein solches Ger\u00e4t oder keine solche Adresse";
        case ENODEV: return "kein solches Ger\u00e4t";
        case EMLINK: return "zu viele Verkn\u00fcpfungen";
        case EOVERFLOW: return "der Wert ist zu gro\u00df f\u00fcr den Datentyp";
        case ENOLCK: return "keine Sperren verf\u00fcgbar";
        // The same holds on Linux for EOPNOTSUPP, which equals ENOTSUP there.
        case ENOTSUP: return "der Vorgang wird nicht unterst\u00fctzt";
#if defined(EDQUOT)
        // Not every platform defines EDQUOT and ESTALE, hence the guards around these two cases.
        case EDQUOT: return "das Speicherkontingent ist ersch\u00f6pft";
#endif
#if defined(ESTALE)
        case ESTALE: return "die Datei auf dem Netzlaufwerk ist nicht mehr g\u00fcltig";
#endif
        default: return {};
    }
}

}  // namespace molvana
