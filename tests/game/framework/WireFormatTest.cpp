/*
 * Pins down the bytes that leave and enter the game: the block cipher, MD5 digests, message
 * frames, the byte buffer, compression and JSON. Known vectors and literal byte strings fix the
 * formats, and round trips check that reading undoes writing. Damaged, short or oversized input
 * must end in an empty or false result, or in a stream reported as broken.
 */
#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/Message.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/MD5Checksum.h"
#include "game/framework/utils/TEACrypt.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace orvane::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Tea, MatchesThePublishedVectors) {
    const TEACrypt cipher;
    const struct {
        TeaKey key;
        std::array<unsigned, 2> plain, enciphered;
    } vectors[] = {
        {{}, {0, 0}, {0x41ea3a0a, 0x94baa940}},
        {{}, {0x01020304, 0x05060708}, {0x6a2f9cf3, 0xfccf3c55}},
        {{0x00112233, 0x44556677, 0x8899aabb, 0xccddeeff}, {0x01020304, 0x05060708}, {0xdeb1c0a2, 0x7e745db3}},
        {{0x00112233, 0x44556677, 0x8899aabb, 0xccddeeff}, {0x01234567, 0x89abcdef}, {0x126c6b92, 0xc0653a3e}},
    };
    for (const auto& [key, plain, enciphered] : vectors) {
        // The cipher works in place, so the words are copied first and the same array is then
        // decrypted back.
        auto words = plain;
        cipher.encrypt(words.data(), key.data());
        EXPECT_EQ(words, enciphered);
        cipher.decrypt(words.data(), key.data());
        EXPECT_EQ(words, plain);
    }
}

TEST(Tea, BufferCarriesTheLengthOfItsLastBlock) {
    TEACrypt cipher;
    // Eleven bytes become 17: a leading byte 3 for the length of the last block, then two blocks
    // of eight. The first block matches the second vector above; the three zeros are padded with
    // zeros and match the first one.
    cipher.encrypt("\1\2\3\4\5\6\7\10\0\0\0", 11);
    EXPECT_EQ(cipher.result(), "\x03\x6a\x2f\x9c\xf3\xfc\xcf\x3c\x55\x41\xea\x3a\x0a\x94\xba\xa9\x40"s);

    // Runs through the lengths 0 to 19, which include the empty text, the exact blocks of 8 and 16
    // and the partial ones between.
    for (std::string text; text.size() < 20; text += '\xE9') {
        cipher.encrypt(text.data(), text.size());
        // The copy keeps the input apart from the cipher object, which decrypt() is about to
        // change.
        const std::string buffer(cipher.result());
        EXPECT_TRUE(cipher.decrypt(buffer.data(), buffer.size()));
        EXPECT_EQ(cipher.getBuffer(), text);
    }
}

TEST(Tea, MalformedBuffersGiveNothing) {
    TEACrypt cipher;
    // In turn: no length byte, no block after it, a block cut short, and the length bytes 8 and
    // 255 (octal 10 and 377), which are refused even with a whole block behind them. The s suffix
    // keeps the zero byte in the third string.
    for (const std::string& buffer : {""s, "\3"s, "\0abc"s, "\10abcdefgh"s, "\377abcdefgh"s}) {
        EXPECT_FALSE(cipher.decrypt(buffer.data(), buffer.size()));
        EXPECT_EQ(cipher.getBufferSize(), 0);
    }
}

TEST(Md5, MatchesTheVectorsOfRfc1321) {
    // Eighty bytes need more than one 64-byte block of MD5.
    std::string eightyDigits;
    while (eightyDigits.size() < 80)
        eightyDigits += "1234567890";
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {eightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"}, // the padding needs a whole block
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(MD5Checksum::GetMD5OfString(text), digest);
}

TEST(Md5, DigestsAFileOrSaysThatItCannot) {
    const TempFolder folder;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(folder.path("a")) << std::string(1'000'000, 'a');
    EXPECT_EQ(MD5Checksum::GetMD5(folder.path("a")), "7707d6ae4e027c70eea2a935c2296f21");
    // An empty digest means that the file could not be read; an empty text has a digest of its
    // own, as the vectors show.
    EXPECT_EQ(MD5Checksum::GetMD5(folder.path("missing")), "");
}

TEST(Frames, AreCutOnlyWhenWhole) {
    const auto sent = Message::createMessage("abc", 3, 10000);
    const std::string frame(sent->data(), sent->datalength());
    // After five fixed bytes come the serial, the length and the id, four bytes each with the
    // highest first. The length 7 counts the id and the three bytes of body, so the frame has 20
    // bytes. "abc" is a separate literal because its letters would otherwise extend the hex
    // escape.
    ASSERT_EQ(frame, "\x4E\x25\x26\x30\x09\0\0\0\0\0\0\0\x07\0\0\x27\x10"s + "abc");
    const auto numbered = Message::createMessage("abc", 3, 10000, 0xFE000102);
    EXPECT_EQ(std::string(numbered->data(), 9), "\x4E\x25\x26\x30\x09\xFE\0\x01\x02"s);
    EXPECT_EQ(numbered->serial(), 0xFE000102u);

    ByteBuffer stream(64);
    std::vector<int> cutAfter;
    const std::string bytes = frame + frame;
    // Feeds two frames byte by byte. flip() turns the buffer to reading for cut(), and compact()
    // turns it back to writing while keeping the unread bytes. Messages may appear after bytes 20
    // and 40 and at no other point.
    for (int i = 0; i < std::ssize(bytes); ++i) {
        stream.put(bytes.data(), i, 1);
        stream.flip();
        if (const auto received = Message::cut(stream)) {
            EXPECT_EQ(received->id(), 10000);
            EXPECT_EQ(received->body(), "abc");
            cutAfter.push_back(i + 1);
        }
        stream.compact();
    }
    EXPECT_THAT(cutAfter, ElementsAre(20, 40));
}

TEST(Frames, ImpossibleLengthsBreakTheStream) {
    // 3 is too short for the four-byte id, 65568 is over the accepted size and -1 is negative.
    // Waiting for more bytes would not help, so the answer is Broken. Offset 9 is where the length
    // stands in a frame.
    for (const int length : {3, 65568, -1}) {
        ByteBuffer stream(32);
        stream.setIntAt(length, 9);
        EXPECT_EQ(Message::peek(stream), Message::Next::Broken) << length;
    }
}

TEST(ByteBuffer, ReadsWhatItWroteAndNeverPastItsEnds) {
    // The writes that fit take 35 of the 44 bytes. Neither the long text nor the ten digits fit
    // into the remaining nine, and both leave the position at 35 instead of writing a part.
    ByteBuffer buffer(44);
    buffer.putShort(-2);
    buffer.putLong(-5'000'000'000);
    buffer.putFloat(1.5f);
    buffer.putArray(std::vector<std::string>{"星", ""});
    buffer.putArray(std::vector{true, false});
    buffer.putInt(200);
    buffer.putUTF("too long for the rest");
    EXPECT_EQ(buffer.put("0123456789", 0, 10), 35);

    buffer.flip();
    EXPECT_EQ(buffer.getShort(), -2);
    EXPECT_EQ(buffer.getLong(), -5'000'000'000);
    EXPECT_EQ(buffer.getFloat(), 1.5f);
    std::vector<std::string> texts;
    std::vector<bool> flags;
    buffer.getArray(texts);
    buffer.getArray(flags);
    EXPECT_THAT(texts, ElementsAre("星", ""));
    EXPECT_THAT(flags, ElementsAre(true, false));
    // Four bytes are left, too few for a long: the read gives 0 and doesn't move, so the int
    // behind it is still read whole.
    EXPECT_EQ(buffer.getLong(), 0);
    EXPECT_EQ(buffer.getInt(), 200);
}

TEST(Bodies, BrokenStreamsAndTextsGiveNothing) {
    const std::string text(100'000, 'x');
    const std::string stream = deflateBytes(text);
    EXPECT_EQ(inflateBytes(stream), text);
    // One missing byte at the end discards the whole text; a part of it is not handed out.
    EXPECT_EQ(inflateBytes(stream.substr(0, stream.size() - 1)), "");
    EXPECT_EQ(inflateBytes("not a stream"), "");

    EXPECT_FALSE(parseJson(std::string(5000, '[')));
    // Comments are accepted when reading. Writing drops them, sorts the keys and leaves the
    // character unescaped.
    EXPECT_EQ(writeJson(parseJson(R"({"b": "星", /* note */ "a": [1]})").value()), R"({"a":[1],"b":"星"})");
}

} // namespace
} // namespace orvane::test
