#pragma once

#include <string>

namespace orvane::server {

class HttpListener;

// Answers version checks from the folder's release.json, and serves the package that it names:
//     {"publishTyp": 1, "publish": true, "newVersion": "1.1", "file": "res-1.1.zip", "installMD5": ""}
// The release is read once, at start. Without one, or for a game that has its version, nothing is published.
void serveUpdates(HttpListener& http, const std::string& folder);

} // namespace orvane::server
