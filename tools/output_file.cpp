/*
 * Hands the write to WriteFileAtomically and turns its system error into an output error naming
 * the path and the reason; exceptions of other types pass through unchanged.
 */
#include "tools/output_file.h"

#include <cstdint>
#include <system_error>

#include "io/atomic_file.h"
#include "export/export_error.h"
#include "export/messages.h"
#include "tools/quoted.h"

namespace molvana {

void WriteOutputFile(const std::string& path, const std::string& contents) {
    try {
        WriteFileAtomically(path, contents);
    } catch (const std::system_error& e) {
        throw OutputError(Fill(Tr("molvana-draw", "cannot write %1: %2"), {Quoted(path, SIZE_MAX), e.code().message()}));
    }
}

}  // namespace molvana
