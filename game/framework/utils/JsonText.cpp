/*
 * Converts between JSON text and values with one reader and one writer per thread, each built on
 * first use and then reused, so calls on different threads share neither.
 */
#include "game/framework/utils/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

namespace orvane {
namespace {

// Bounds the parser's recursion, so deeply nested text is rejected before it can exhaust the
// stack.
constexpr int kMaxNesting = 64;

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

std::unique_ptr<Json::StreamWriter> makeWriter() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
}

} // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    thread_local const auto reader = makeReader();
    try {
        Json::Value value;
        // Empty text is turned away first, since an empty view's data() may be null.
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader reports nesting past its limit by throwing.
    }
    return std::nullopt;
}

std::string writeJson(const Json::Value& value) {
    thread_local const auto writer = makeWriter();
    std::ostringstream text;
    writer->write(value, &text);
    return std::move(text).str();
}

} // namespace orvane
