// The real library in a stand-in host that records nothing.
#pragma once

#include "standin/host.h"
#include "standin/private_desktop.h"

namespace bench {

struct Workbench {
    explicit Workbench(standin::Kind kind) : host(kind, world, standin::built_plugin()) {
        type("设置延时0");
    }

    void type(const std::string& text) const { host.message(world.robot, "1", text.c_str()); }

    standin::PrivateDesktop desktop;
    standin::World world;
    standin::Host host;
};

}  // namespace bench
