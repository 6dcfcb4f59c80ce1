/*
 * Writes a deflated archive to a temporary folder through libzip and reads it back as bytes.
 */
#include "support/Zip.h"

#include <zip.h>

#include "engine/base/Files.h"

namespace zt {

std::string Zip(const Package::Files& files) {
    const TemporaryFolder folder;
    const Path path = folder.Location() / "archive";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source borrows the bytes, so they must stay alive until zip_close, which reads them.
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    }
    zip_close(archive);
    return ReadFile(path).value();
}

}  // namespace zt
