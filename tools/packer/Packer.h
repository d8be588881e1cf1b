// The content packer: turns a content description into a content-delivery folder.
//
// Output: one bundle archive per bundle, named by the bundle name; "BundleMapUncompressed.txt" (the map's
// JSON), "BundleMapCompressed.txt" (the same in compressed-text form, what clients download) and
// "BundleMapHashcode.txt" (a hash of the map that changes whenever the map does). Every bundle's checksum is
// the CRC-32 of its archive and its size is in kilobytes, rounded up. Everything is checked and built in
// memory first: a description with a fault writes nothing. Files are replaced atomically, so a server reading
// the folder never sees half a file. Files of bundles no longer described are left in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ContentDescription.h"

namespace packer {

struct BundleDefinition {
    std::string n;               // bundle name
    uint32_t c = 0;              // CRC-32 of the archive
    std::vector<std::string> d;  // dependencies
    int64_t s = 0;               // kilobytes
};

struct PackResult {
    std::vector<std::string> errors;
    std::vector<std::string> inputs;  // every file read, the description first
    std::vector<BundleDefinition> definitions;
    std::string mapJson;
    std::string compressedMap;
    std::string hash;
    bool ok() const { return errors.empty(); }
};

class Packer {
public:
    static PackResult Pack(const ContentDescription& description, const std::string& outDir);
    static PackResult PackFile(const std::string& descriptionPath, const std::string& outDir);

    static constexpr const char* kMapUncompressed = "BundleMapUncompressed.txt";
    static constexpr const char* kMapCompressed = "BundleMapCompressed.txt";
    static constexpr const char* kMapHash = "BundleMapHashcode.txt";
};

}  // namespace packer
