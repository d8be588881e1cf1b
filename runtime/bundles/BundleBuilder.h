// Writes asset-bundle archives (the format BundleArchive reads): the build side, used by the content packer.
//
// The same entries always give the same bytes (fixed timestamps, order as added), so a bundle's CRC-32 only
// changes when its content does, and clients keep their cached copy.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rt {

class BundleBuilder {
public:
    // Adds "<asset name>.<extension>" with its bytes; false with the reason when the name breaks the archive
    // rules or its asset name is already present.
    bool Add(std::string entryName, std::string bytes, std::string& error);
    size_t Count() const { return entries_.size(); }

    // The archive; false with the reason when it cannot be written or holds nothing.
    bool Build(std::string& out, std::string& error) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace rt
