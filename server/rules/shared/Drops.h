#pragma once

#include "server/world/World.h"

namespace orvane::server {

struct Drop {
    int templateId = 0;
    int amount = 0;
};

// One of a DROPPACK row's "item,amount,weight" entries, each as likely as its weight.
Drop drawFrom(World& world, const RowData& pack);

} // namespace orvane::server
