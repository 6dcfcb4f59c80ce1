/*
 * Unpacks a zip archive held in memory into a map from entry name to contents, and computes
 * checksums with zlib. `Unpack` judges each name before it reads that entry, and one budget of
 * bytes runs through all entries. A breach throws from `Check`, so a caller gets the whole package
 * or nothing.
 */
#include "engine/storage/Package.h"

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>
#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt::Package {
namespace {

constexpr zip_int64_t kMostFiles = 4096;
constexpr size_t kBlockSize = size_t{1} << 16;
constexpr auto kFolders = std::to_array<std::string_view>({"scenes/", "maps/", "navigation/", "pictures/"});

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Check(bool holds, std::string_view fault) {
    if (!holds) throw Error(format("The content package {}.", fault));
}

// Two dots in a row are refused anywhere in the name, so `maps/../x` fails, and so does
// `maps/a..b`.
bool Belongs(std::string_view name) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || Contains("_-./", std::string(1, static_cast<char>(letter)));
    };
    const auto holdsIt = [&](std::string_view folder) { return name.starts_with(folder); };
    return std::ranges::any_of(kFolders, holdsIt) && std::ranges::all_of(name, isPlain) && !Contains(name, "..");
}

Archive Open(std::string_view bytes) {
    // The 0 leaves the bytes with the caller, uncopied, so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    // Opening takes over the source only when it succeeds; after a failure it still has to be
    // freed here.
    if (!archive) zip_source_free(source);
    Check(archive && !bytes.empty(), "is damaged");
    return archive;
}

/// The size that an entry claims is not trusted: it is read until it ends, or the room does.
std::string ReadEntry(zip_t& archive, zip_int64_t index, size_t room) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, index, 0), &zip_fclose);
    Check(file != nullptr, "is damaged");
    std::string bytes;
    std::string block(kBlockSize, '\0');
    // A count of 0 is the end of the entry, and a negative one an error, which must be caught
    // before it joins the unsigned sum.
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        Check(count > 0, "is damaged");
        Check(bytes.size() + count <= room, "is too large");
        bytes.append(block, 0, count);
    }
    return bytes;
}

}  // namespace

Files Unpack(std::string_view bytes) {
    Check(bytes.size() <= kLargestSize, "is too large");
    const Archive archive = Open(bytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    Check(count <= kMostFiles, "holds too many files");
    Files files;
    size_t room = kLargestSize;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        Check(name && Belongs(name), "holds a file that does not belong in it");
        files[name] = ReadEntry(*archive, index, room);
        // This cannot wrap, since `ReadEntry` stops at `room`: after an entry of 100 MiB, 28 MiB
        // are left. A repeated name replaces the earlier contents, yet both are charged.
        room -= files[name].size();
    }
    return files;
}

uint32_t Crc(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace zt::Package
