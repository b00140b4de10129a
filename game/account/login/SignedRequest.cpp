/*
 * Builds JSON bodies whose "sign" is worked out from their own members; an account request is just
 * one fixed set of members passed through the general signer.
 */
#include "game/account/login/SignedRequest.h"

#include "game/framework/data/Settings.h"
#include "game/framework/utils/MD5Checksum.h"
#include "game/framework/utils/SystemUtils.h"

namespace orvane::SignedRequest {

JsonObject of(std::initializer_list<JsonObject::Member> members) {
    std::string signedText;
    // The caller's order shapes the digest: members a = 1 and b = 2 give "a=1b=2", with no
    // separator between the pairs.
    for (const auto& member : members)
        signedText += std::string(member.key) + '=' + member.value.asString();
    return JsonObject(members).set("sign", MD5Checksum::GetMD5OfString(signedText + Settings::current().signingText));
}

JsonObject forAccount(const std::string& account, const std::string& password) {
    // "userID" is added after the signing, so the digest does not cover it.
    return of({{"appID", kAppId},
               {"channelID", SystemUtils::getChannelId()},
               {"idfa", SystemUtils::getIdentify()},
               {"password", MD5Checksum::GetMD5OfString(account + password)},
               {"username", account}})
        .set("userID", 0);
}

} // namespace orvane::SignedRequest
