// The whole interface of the MyQQ host: methods over the functions of its library, by subject.
//
// Names follow the library's own spelling, slips included. QQ and group numbers are decimal texts.
// A parameter called text or number is one whose meaning only the host knows.
//
// A method that takes records by reference parses the host's answer into them and, unless it says
// otherwise, returns that answer. A list is always replaced, and what cannot be read is empty or 0.
#pragma once

#include "hosts/myqq/accounts.h"
#include "hosts/myqq/discussions.h"
#include "hosts/myqq/framework.h"
#include "hosts/myqq/friends.h"
#include "hosts/myqq/gifts.h"
#include "hosts/myqq/group_content.h"
#include "hosts/myqq/group_settings.h"
#include "hosts/myqq/groups.h"
#include "hosts/myqq/keys.h"
#include "hosts/myqq/media.h"
#include "hosts/myqq/members.h"
#include "hosts/myqq/messages.h"
#include "hosts/myqq/payments.h"
#include "hosts/myqq/profiles.h"

namespace pelorin {

class MyqqHostApi : public MyqqAccounts,
                    public MyqqDiscussions,
                    public MyqqFramework,
                    public MyqqFriends,
                    public MyqqGifts,
                    public MyqqGroupContent,
                    public MyqqGroupSettings,
                    public MyqqGroups,
                    public MyqqKeys,
                    public MyqqMedia,
                    public MyqqMembers,
                    public MyqqMessages,
                    public MyqqPayments,
                    public MyqqProfiles {
public:
    explicit MyqqHostApi(std::string library = "MyQQApi.DLL") : HostLibrary(std::move(library)) {}
};

}  // namespace pelorin
