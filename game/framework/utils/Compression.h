#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A zlib stream of the bytes.
std::string deflateBytes(std::string_view bytes);

// The content of a zlib or gzip stream; empty when the stream is broken, cut short or absurdly large.
std::string inflateBytes(std::string_view stream);

} // namespace orvane
