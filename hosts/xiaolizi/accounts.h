// Xiaolizi: the robot accounts that the host runs. Logging them in and out, and their devices.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzAccounts : public virtual XlzCaller {
public:
    std::string qq_list_add_qq(Qq robot, Text text1 = {}, Text text2 = {}, Text text3 = {},
                               int option = 0, Text text4 = {}) const {
        return call<std::string>("QQ列表_添加QQ", robot, text1, text2, text3, option, text4);
    }
    std::string qq_list_add_watch_protocol_qq(Qq robot, Text text1 = {}, Text text2 = {}) const {
        return call<std::string>("QQ列表_添加手表协议QQ", robot, text1, text2);
    }
    std::string qq_list_delete_qq(Qq robot, bool flag = false) const {
        return call<std::string>("QQ列表_删除QQ", robot, flag);
    }
    bool is_qq_password_set(Qq robot) const { return call<bool>("是否已设置QQ密码", robot); }
    bool change_cached_qq_password(Qq robot, Text password) const {
        return call<bool>("修改指定QQ缓存密码", robot, password);
    }

    // Logging in and out

    bool log_in_qq(Qq robot) const { return call<bool>("登录指定QQ", robot); }
    bool log_in_qq_again(Qq robot) const { return call<bool>("登录指定QQ_二次登录", robot); }
    bool take_qq_offline(Qq robot) const { return call<bool>("下线指定QQ", robot); }
    bool set_online_status(Qq robot, int status, int option1 = 0, int option2 = 0) const {
        return call<bool>("设置在线状态", robot, status, option1, option2);
    }
    // Replaces `picture` in every case: it is empty afterwards if the host lacks the function.
    std::string qq_list_qr_login_fetch_qr_code(Qq robot, Ref<HostBytes> picture) const {
        HostBytes fetched;
        std::string result = call<std::string>("QQ列表_二维码登录_拉取二维码", robot, Ref(fetched));
        picture.get() = HostBytes(fetched.elements());
        return result;
    }
    std::string qq_list_qr_login_query_qr_code_status(Qq robot) const {
        return call<std::string>("QQ列表_二维码登录_查询二维码状态", robot);
    }
    std::string qr_scan_authorize_app_login(Qq robot, Text text) const {
        return call<std::string>("二维码扫一扫授权登录其他应用", robot, text);
    }
    std::string qr_scan_authorize_assisted_device_login(Qq robot, Text text) const {
        return call<std::string>("二维码扫一扫授权其他设备资料辅助验证登录", robot, text);
    }

    // Devices

    std::string get_current_login_device_information(
        Qq robot, Ref<HostRecord<XlzLoginDeviceInfoRecord>> device) const {
        return call<std::string>("获取当前登录设备信息", robot, device);
    }
    std::string get_online_mobile_device_list(Qq robot) const {
        return call<std::string>("取在线移动设备列表", robot);
    }
    std::string get_login_device_guid_list(Qq robot) const {
        return call<std::string>("取历史登录设备guid列表", robot);
    }
    void take_other_devices_offline(Qq robot, bool flag = false, int option = 0) const {
        call<void>("下线其他设备", robot, flag, option);
    }
    bool disable_device_lock(Qq robot) const { return call<bool>("关闭设备锁", robot); }
    bool restore_device_lock(Qq robot) const { return call<bool>("恢复设备锁", robot); }
};

}  // namespace pelorin
