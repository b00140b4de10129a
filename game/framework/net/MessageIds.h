#pragma once

// Ids of everything that travels between the game and its servers. A reply carries the id of its request.
namespace orvane::msg {

enum Id : int {
    // Connection
    Heartbeat = 1,
    ResendRequests = 9999, // push

    // Central server (HTTP)
    AccountLogin = 10001,
    Register = 10003,
    ServerList = 100002,
    DeviceReport = 100009,

    // Role and settings
    RoleLogin = 10000,
    Nickname = 10002,
    RoleLoginPush = 10099,
    NameSuggestions = 10101,
    Rename = 11001,
    GiftCode = 14050,
    AdInfo = 40001,
    AdReward = 40002,

    // Heroes and battle
    HeroLevelUp = 11002,
    HeroRecruit = 11003,
    HeroOpenSkill = 11004,
    DamageRefresh = 15066,
    FightSettlement = 11006,

    // Equipment and gems
    GemInlay = 11005,
    GemCompose = 12003,
    EquipCompose = 12007,
    EquipSmelt = 12008,
    EquipWear = 12009,
    EquipStrengthen = 12010,
    EquipTakeOff = 12011,

    // Cards, shop and recharge
    CardLevelUp = 12002,
    ShopBuy = 13001,
    GoldOffer = 13002,
    GoldBuy = 13003,
    ChargeGoods = 16001,
    ChargeOrder = 16002,
    FirstChargeInfo = 16003,
    FirstChargeClaim = 16004,
    VipPacks = 30000,
    VipPackBuy = 30001,
    PaymentDone = 99003, // push

    // Rankings, sign-in and tasks
    Ranking = 11007,
    SignInfo = 12020,
    SignClaim = 12021,
    TaskList = 14001,
    TaskClaim = 14002,
    TaskOpenBox = 14003,
    TasksChanged = 14013, // push

    // Activities
    ActivitiesChanged = 14030, // push
    ActivityList = 14031,
    ActivityProgress = 14032,
    ActivityClaim = 14033,
    ActivityDiscountBuy = 14034,
    ActivityFundBuy = 14035,

    // Arena
    ArenaHome = 17001,
    ArenaRanking = 17002,
    ArenaStore = 17003,
    ArenaResult = 17004,
    ArenaExchange = 17005,
    ArenaBuyChallenge = 17006,
    ArenaRankRewards = 17007,

    // Tutorial, mail and chat
    GuideProgress = 10100,
    MailList = 15002,
    MailRead = 15003,
    MailCollect = 15004,
    MailDelete = 15005,
    MailArrived = 15013, // push
    ChatSend = 18001,
    ChatLine = 20000, // push

    // Friends
    FriendList = 19001,
    FriendSearch = 19002,
    FriendApply = 19003,
    FriendAnswer = 19004,
    FriendDelete = 19005,
    FriendSendGift = 19006,
    FriendMessages = 19007,
    FriendMarkRead = 19008,
    FriendCollectGifts = 19009,
    FriendMessageArrived = 20001, // push
};

} // namespace orvane::msg
