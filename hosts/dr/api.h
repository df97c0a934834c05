// The whole interface of the Dr host: one method per function of its library, gathered by subject.
//
// Names follow the library's own spelling, slips included. QQ and group numbers are decimal texts.
// A parameter called text or number is one whose meaning only the host knows.
#pragma once

#include "hosts/dr/accounts.h"
#include "hosts/dr/framework.h"
#include "hosts/dr/friends.h"
#include "hosts/dr/group_content.h"
#include "hosts/dr/group_settings.h"
#include "hosts/dr/groups.h"
#include "hosts/dr/media.h"
#include "hosts/dr/members.h"
#include "hosts/dr/messages.h"
#include "hosts/dr/profiles.h"
#include "hosts/dr/red_packets.h"

namespace pelorin {

class DrHostApi : public DrAccounts,
                  public DrFramework,
                  public DrFriends,
                  public DrGroupContent,
                  public DrGroupSettings,
                  public DrGroups,
                  public DrMedia,
                  public DrMembers,
                  public DrMessages,
                  public DrProfiles,
                  public DrRedPackets {
public:
    explicit DrHostApi(std::string library = "Bot.dll") : HostLibrary(std::move(library)) {}
};

}  // namespace pelorin
