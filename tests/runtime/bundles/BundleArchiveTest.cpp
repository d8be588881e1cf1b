/*
 * Checks the zip container beneath asset bundles: what the builder writes, what the reader accepts
 * and how both turn input away. Build makes archives through the builder, while RawZip goes
 * straight to libzip to make ones that the builder's rules would not allow. Open checks names,
 * kinds, sizes, compression and encryption before any entry is read, and Read then unpacks a
 * single entry and verifies its data. Failures come back as null or false with a message in error.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <string>
#include <vector>

#include "bundles/BundleArchive.h"
#include "bundles/BundleBuilder.h"

namespace {

// The defaults describe an ordinary deflated entry without encryption, so a case spells out only
// what makes it unusual.
struct RawEntry {
    std::string name;
    std::string bytes;
    int32_t method = ZIP_CM_DEFLATE;
    uint16_t encryption = ZIP_EM_NONE;
};

// A zip written by libzip without the builder's name rules: what a hostile server could send.
std::string RawZip(const std::vector<RawEntry>& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &err);
    // zip_close releases the archive's hold on the source. This extra one keeps the buffer alive
    // so the finished bytes can be read from it, and zip_source_free gives it up at the end.
    zip_source_keep(target);
    for (auto& e : entries) {
        // The final 0 tells libzip not to take ownership of the data. It reads the bytes only in
        // zip_close, so entries must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
        // UTF-8 is not demanded here, so libzip also takes the malformed names that some cases
        // need.
        zip_int64_t i = zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_RAW);
        EXPECT_GE(i, 0) << e.name;
        zip_set_file_compression(za, static_cast<zip_uint64_t>(i), e.method, 0);
        if (e.encryption != ZIP_EM_NONE)
            zip_file_set_encryption(za, static_cast<zip_uint64_t>(i), e.encryption, "pw");
    }
    // The archive is written into the buffer only at this point, so its size can be asked for only
    // afterwards.
    EXPECT_EQ(zip_close(za), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_source_stat(target, &st);
    std::string out(st.size, '\0');
    zip_source_open(target);
    zip_source_read(target, out.data(), st.size);
    zip_source_close(target);
    zip_source_free(target);
    return out;
}

// Packs entries under the builder's own rules, so a name it refuses fails the calling test with
// the builder's message.
std::string Build(const std::vector<std::pair<std::string, std::string>>& entries) {
    rt::BundleBuilder builder;
    std::string error, out;
    for (auto& [name, bytes] : entries) EXPECT_TRUE(builder.Add(name, bytes, error)) << error;
    EXPECT_TRUE(builder.Build(out, error)) << error;
    return out;
}

TEST(BundleArchiveTest, BuiltArchivesReadBackWithKindsAndNames) {
    // Built with an explicit length, since its first byte is zero and would otherwise end the
    // string at once.
    std::string binary("\x00\x01\x02\xff", 4);
    std::string bytes = Build({{"card_fire.json", R"({"m_cost": 3})"},
                               {"difficulty.tsv", "a\tb\n"},
                               {"Bank.Main.bnk", binary},
                               {"caf\xC3\xA9.txt", "utf8 name"}});
    // The signature of a local file header, so the first entry starts at the very first byte.
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    std::string error;
    auto archive = rt::BundleArchive::Open(bytes, error);
    ASSERT_NE(archive, nullptr) << error;
    ASSERT_EQ(archive->Entries().size(), 4u);
    // Entries keep the order they were added in. The last extension picks the kind and is dropped
    // from the name, so Bank.Main.bnk becomes Bank.Main of kind Bytes.
    EXPECT_EQ(archive->Entries()[0].name, "card_fire");
    EXPECT_EQ(archive->Entries()[0].kind, rt::BundleAssetKind::Data);
    EXPECT_EQ(archive->Entries()[1].kind, rt::BundleAssetKind::Text);
    EXPECT_EQ(archive->Entries()[2].name, "Bank.Main");
    EXPECT_EQ(archive->Entries()[2].kind, rt::BundleAssetKind::Bytes);
    ASSERT_NE(archive->Find("caf\xC3\xA9"), nullptr);
    // Lookups use the asset name, so the full file name finds nothing.
    EXPECT_EQ(archive->Find("card_fire.json"), nullptr);

    std::string out;
    ASSERT_TRUE(archive->Read(*archive->Find("Bank.Main"), out, error)) << error;
    EXPECT_EQ(out, binary);
    ASSERT_TRUE(archive->Read(*archive->Find("card_fire"), out, error));
    EXPECT_EQ(out, R"({"m_cost": 3})");
}

TEST(BundleArchiveTest, SameEntriesGiveTheSameBytes) {
    // Expected checksums cover the whole archive, so packing the same content again must not
    // change a single byte.
    auto a = Build({{"x.json", "{}"}, {"y.txt", "y"}});
    auto b = Build({{"x.json", "{}"}, {"y.txt", "y"}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(rt::BundleArchive::Crc32(a), rt::BundleArchive::Crc32(b));
    EXPECT_NE(a, Build({{"x.json", "{}"}, {"y.txt", "z"}}));
    EXPECT_EQ(rt::BundleArchive::Crc32("123456789"), 0xCBF43926u);  // the CRC-32 check value
}

TEST(BundleArchiveTest, BuilderRefusesWhatReadersWouldRefuse) {
    rt::BundleBuilder builder;
    std::string error, out;
    // A builder without entries refuses to build, just as the reader refuses an archive that holds
    // no assets.
    EXPECT_FALSE(builder.Build(out, error));
    EXPECT_TRUE(builder.Add("a.json", "{}", error));
    // a.txt is refused because a.json already took the asset name "a"; the others fail for their
    // own names.
    for (const char* bad : {"../a.json", "/a.json", "dir/a.json", "a.txt", ".a.json", ""}) {
        EXPECT_FALSE(builder.Add(bad, "x", error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(BundleArchiveTest, HostileArchivesAreRefused) {
    struct Case {
        const char* why;
        std::string bytes;
        std::string error;
    };
    // The message gives the entry's position instead of its name, so refused bytes are not
    // repeated in it.
    const std::string refusedName = "entry 0 has a refused name";
    // The bytes C0 AF are an overlong form of the slash, which UTF-8 forbids. "no entries" is a
    // lone end record, 4 signature bytes and 18 zeros, which is a well-formed but empty zip. The
    // truncated case keeps 60 bytes and so loses the directory, which a zip stores at its end.
    std::vector<Case> cases = {
        {"parent path", RawZip({{"../../etc/evil.json", "{}"}}), refusedName},
        {"absolute path", RawZip({{"/etc/evil.json", "{}"}}), refusedName},
        {"folder", RawZip({{"sub/a.json", "{}"}}), refusedName},
        {"backslash", RawZip({{"..\\a.json", "{}"}}), refusedName},
        {"dot name", RawZip({{"..", "x"}}), refusedName},
        {"control character", RawZip({{"a\x01.json", "{}"}}), refusedName},
        {"invalid UTF-8", RawZip({{"a\xFF\xFE.json", "{}"}}), refusedName},
        {"overlong UTF-8 slash", RawZip({{"a\xC0\xAF.json", "{}"}}), refusedName},
        {"same asset twice", RawZip({{"a.json", "{}"}, {"a.txt", "x"}}), "asset \"a\" appears twice"},
        {"not a zip", "hello, this is not an archive", "not a zip archive: Not a zip archive"},
        {"empty", "", "empty file"},
        {"no entries", std::string("PK\x05\x06", 4) + std::string(18, '\0'), "holds no assets"},
        {"truncated", RawZip({{"a.json", std::string(5000, 'a')}}).substr(0, 60),
         "not a zip archive: Not a zip archive"},
    };
    // libzip can be built without this method, and the 1 asks whether it can compress with it;
    // without support the case cannot be made.
    if (zip_compression_method_supported(ZIP_CM_BZIP2, 1))
        cases.push_back({"other compression", RawZip({{"a.json", "{}", ZIP_CM_BZIP2}}),
                         "entry \"a.json\" uses an unsupported compression method"});
    if (zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        cases.push_back({"encrypted", RawZip({{"a.json", "{}", ZIP_CM_DEFLATE, ZIP_EM_AES_256}}),
                         "entry \"a.json\" is encrypted"});
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(rt::BundleArchive::Open(c.bytes, error), nullptr) << c.why;
        EXPECT_EQ(error, c.error) << c.why;
    }
}

TEST(BundleArchiveTest, LimitsBoundEntriesAndSizes) {
    std::string bytes = RawZip({{"a.txt", std::string(1000, 'a')}, {"b.txt", "b"}});
    std::string error;
    rt::BundleArchive::Limits small;
    // One below the 1000 bytes in a.txt, so the entry is over the limit by a single byte.
    small.maxTextEntryBytes = 999;
    EXPECT_EQ(rt::BundleArchive::Open(bytes, error, small), nullptr);
    EXPECT_EQ(error, "entry \"a.txt\" holds 1000 bytes, more than the limit of 999");
    rt::BundleArchive::Limits few;
    few.maxEntries = 1;
    EXPECT_EQ(rt::BundleArchive::Open(bytes, error, few), nullptr);
    EXPECT_EQ(error, "2 entries, more than the limit of 1");
    rt::BundleArchive::Limits tiny;
    tiny.maxArchiveBytes = 10;
    EXPECT_EQ(rt::BundleArchive::Open(bytes, error, tiny), nullptr);
}

TEST(BundleArchiveTest, EachKindOfEntryHasTheCapOfWhatItHolds) {
    // A small download may declare an entry far larger than itself: the record is checked before inflating.
    constexpr size_t kMiB = 1024 * 1024;
    struct Case {
        const char* name;
        size_t bytes;
        const char* error;  // empty: accepted
    };
    // The limits are inclusive: exactly 8 MiB of JSON is accepted and one byte more is not. The
    // last two rows have the same size, yet only the text is refused, so the cap depends on the
    // kind of entry.
    const Case cases[] = {
        {"doc.json", 8 * kMiB, ""},
        {"doc.json", 8 * kMiB + 1, "entry \"doc.json\" holds 8388609 bytes, more than the limit of 8388608"},
        {"table.tsv", 16 * kMiB + 1,
         "entry \"table.tsv\" holds 16777217 bytes, more than the limit of 16777216"},
        {"bank.bnk", 16 * kMiB + 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = RawZip({{c.name, std::string(c.bytes, ' ')}});
        // Repeated spaces deflate to a tiny fraction, so the size of the archive says nothing
        // about the size of its entry.
        EXPECT_LT(bytes.size(), 100 * 1024u);
        std::string error;
        auto archive = rt::BundleArchive::Open(bytes, error);
        EXPECT_EQ(error, c.error);
        // An empty expected message means acceptance, so an archive must come back exactly in
        // those rows.
        EXPECT_EQ(archive != nullptr, *c.error == 0);
    }
}

TEST(BundleArchiveTest, CorruptedEntryDataFailsItsRead) {
    // Stored without compression, so the run of letters appears as it is in the archive and one of
    // them can be changed in place.
    std::string bytes = RawZip({{"a.txt", std::string(300, 'q'), ZIP_CM_STORE}});
    auto at = bytes.find(std::string(300, 'q'));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 150] = 'X';  // same size, wrong CRC-32
    std::string error;
    // Opening succeeds because the directory is intact; the changed data is noticed only when the
    // entry is read.
    auto archive = rt::BundleArchive::Open(bytes, error);
    ASSERT_NE(archive, nullptr) << error;
    std::string out;
    EXPECT_FALSE(archive->Read(archive->Entries()[0], out, error));
    EXPECT_FALSE(error.empty());
    // A failed read leaves no partial data behind in out.
    EXPECT_TRUE(out.empty());
}

}  // namespace
