/*
 * Checks that saved records and content packages survive writing and reading, and that damaged or
 * unacceptable input ends in an Error. Records go through Nrbf::Write and back, while hand-made
 * bytes cover forms of input that a test spells out itself. Packages are built with Zip and opened
 * with Package::Unpack.
 */
#include <gmock/gmock.h>

#include "engine/storage/Nrbf.h"
#include "support/Zip.h"

namespace zt {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; a plain literal would end at the first one when turned into a
// string.
const std::string kHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"s;

/// A record "R" with one member "m", an array of objects with the id 3, whose record follows.
std::string WithList(const std::string& list) {
    return kHeader + "\x05\x01\x00\x00\x00\x01R\x01\x00\x00\x00\x01m\x05\x02\x00\x00\x00\x09\x03\x00\x00\x00"s +
           "\x10\x03\x00\x00\x00"s + list + "\x0B";
}

TEST(Nrbf, EveryKindOfValueReadsBackAndNoCutFileDoes) {
    const std::vector<float> place{1, 2.5f, -3};
    // The 300 letters make a text whose length does not fit in one byte. The fractions are exact
    // in binary, so comparing with == is sound.
    const Nrbf::Record record{"Saves.Data",
                              {{"Name", std::string(300, 'x')},
                               {"Missing", {}},
                               {"MissingText", {}, ""s},
                               {"Health", 99.5f},
                               {"Count", -7},
                               {"Angry", true},
                               {"Place", place},
                               {"Items", std::vector{1, 0, 25}},
                               {"Exits", std::vector{true, false}},
                               {"Keys", std::vector{"a"s, ""s}},
                               {"Values", Nrbf::List{3, 0.5f, "text"s, place, {}}}}};
    const std::string bytes = Nrbf::Write(record);
    EXPECT_TRUE(Nrbf::Read(bytes) == record);
    // Tries each shorter length, from empty to one byte less than the whole.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(Nrbf::Read(bytes.substr(0, size)), Error) << size;
}

TEST(Nrbf, ReadsSharedTextsAndRunsOfNulls) {
    const std::string list =
        "\x05\x00\x00\x00\x06\x04\x00\x00\x00\x02hi\x0D\x02\x09\x04\x00\x00\x00\x08\x08\xD2\x04\x00\x00"s;
    // One run of nulls fills the two empty places, and the second hi refers back to the first.
    EXPECT_TRUE(Nrbf::Read(WithList(list)).Require<Nrbf::List>("m") == (Nrbf::List{"hi"s, {}, {}, "hi"s, 1234}));
}

TEST(Nrbf, RefusesHostileLists) {
    for (const std::string& list : {
             "\xFF\xFF\xFF\x7F\x0E\xFF\xFF\xFF\x7F"s,  // two thousand million nulls
             "\x01\x00\x00\x00\x0D\x02"s,              // more nulls than places
             "\x01\x00\x00\x00\x09\x03\x00\x00\x00"s,  // it holds itself
             "\x01\x00\x00\x00\x09\x07\x00\x00\x00"s,  // a reference to nothing
             "\x01\x00\x00\x00\x05\x04\x00\x00\x00"s,  // a record of some class
         }) {
        // Only an Error counts: running out of memory on a huge count would fail the test.
        EXPECT_THROW(Nrbf::Read(WithList(list)), Error);
    }
}

TEST(Package, HoldsOnlyBoundedContentUnderItsOwnFolders) {
    const Package::Files files{{"scenes/School_2.xml", "<Scene/>"},
                               {"pictures/walls/new.png", std::string(200000, 'p')}};
    const std::string bytes = Zip(files);
    EXPECT_EQ(Package::Unpack(bytes), files);

    EXPECT_THROW(Package::Unpack(""), Error);
    EXPECT_THROW(Package::Unpack(bytes.substr(0, bytes.size() / 2)), Error);
    // In turn: an absolute path, a path that climbs out of its folder, a folder that packages may
    // not fill, and a backslash. Each is packed alone, so every name has to be refused by itself.
    for (const char* name : {"/etc/passwd", "scenes/../../x", "shaders/sky.glsl", "scenes/a\\b"}) {
        EXPECT_THROW(Package::Unpack(Zip({{name, "x"}})), Error) << name;
    }
    // One byte over the limit, the smallest excess there is.
    EXPECT_THROW(Package::Unpack(Zip({{"maps/bomb", std::string(Package::kLargestSize + 1, '\0')}})), Error);
}

}  // namespace
}  // namespace zt
