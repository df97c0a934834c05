// The whole interface of the Xiaolizi host: one method per host function, gathered by subject.
//
// Of most arguments only the type is known. A parameter is named for its meaning where the
// function's name suggests one, and otherwise for its type: value (int64), number (int), option (an
// optional int), flag, text, bytes. An optional argument in front of a required one is left out by
// passing {}.
#pragma once

#include "hosts/xiaolizi/accounts.h"
#include "hosts/xiaolizi/channels.h"
#include "hosts/xiaolizi/credentials.h"
#include "hosts/xiaolizi/discussions.h"
#include "hosts/xiaolizi/files.h"
#include "hosts/xiaolizi/framework.h"
#include "hosts/xiaolizi/friends.h"
#include "hosts/xiaolizi/group_members.h"
#include "hosts/xiaolizi/group_settings.h"
#include "hosts/xiaolizi/groups.h"
#include "hosts/xiaolizi/guild_members.h"
#include "hosts/xiaolizi/guild_messages.h"
#include "hosts/xiaolizi/guilds.h"
#include "hosts/xiaolizi/interactions.h"
#include "hosts/xiaolizi/media.h"
#include "hosts/xiaolizi/messages.h"
#include "hosts/xiaolizi/payments.h"
#include "hosts/xiaolizi/profiles.h"
#include "hosts/xiaolizi/qzone.h"
#include "hosts/xiaolizi/red_packets.h"
#include "hosts/xiaolizi/text_codes.h"
#include "hosts/xiaolizi/voice.h"

namespace pelorin {

class XlzHostApi : public XlzAccounts,
                   public XlzChannels,
                   public XlzCredentials,
                   public XlzDiscussions,
                   public XlzFiles,
                   public virtual XlzFramework,
                   public XlzFriends,
                   public XlzGroupMembers,
                   public XlzGroupSettings,
                   public XlzGroups,
                   public XlzGuildMembers,
                   public XlzGuildMessages,
                   public XlzGuilds,
                   public XlzInteractions,
                   public XlzMedia,
                   public XlzMessages,
                   public XlzPayments,
                   public XlzProfiles,
                   public XlzQzone,
                   public XlzRedPackets,
                   public XlzTextCodes,
                   public XlzVoice {};

}  // namespace pelorin
