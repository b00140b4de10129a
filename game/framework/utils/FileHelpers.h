#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Small file, text and number helpers. The file helpers take paths as relative: one leading '/' is dropped.
namespace orvane {

class ByteBuffer;

const char* fullpathFromRelatePath(const char* path);
std::string getWriteableFullPath(const std::string& path);
// True when every byte was written.
bool writeSaveData(const std::string& path, const void* data, std::size_t length);
// The whole file, or null when it cannot be read.
std::unique_ptr<ByteBuffer> readSaveData(const std::string& path);
void deleteSaveData(const std::string& path);
// Creates every directory along the path, which is taken as it stands.
void makeDirectory(const std::string& path);

// Upper-case hexadecimal, two digits per byte.
std::string byteToHexStr(const unsigned char* data, std::size_t length);
// The piece before each ','; what follows the last one is left out.
std::vector<std::string> splitStr(std::string_view text);
double distance(double x1, double y1, double x2, double y2);
// The smallest power of two that is not below n.
unsigned long msNextPOT(unsigned long n);

} // namespace orvane
