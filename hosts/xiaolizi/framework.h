// Xiaolizi: the host program itself, its log, the plug-in's place in it, and its utilities.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

// A function of the plug-in for the host to call. What it is called with is the host's affair.
using XlzCallback = void (*)();

class XlzFramework : public virtual XlzCaller {
public:
    std::string output_log(Text text, int text_colour = 0x008000,
                           int background_colour = 0xFFFFFF) const {
        return call<std::string>("输出日志", text, text_colour, background_colour);
    }
    std::string get_framework_qq() const { return call<std::string>("取框架QQ"); }
    std::string get_framework_version() const { return call<std::string>("取框架版本"); }
    std::string get_framework_expiry_time() const { return call<std::string>("取框架到期时间"); }
    int get_framework_main_window_handle() const { return call<int>("取框架主窗口句柄"); }
    bool is_framework_single_qq() const { return call<bool>("框架是否为单Q"); }
    void framework_restart() const { call<void>("框架重启"); }

    // Plug-ins

    std::string get_framework_plugin_list() const { return call<std::string>("取框架插件列表"); }
    std::string get_plugin_data_directory() const { return call<std::string>("取插件数据目录"); }
    std::string get_plugin_file_name() const { return call<std::string>("取插件文件名"); }
    std::string get_own_plugin_version() const { return call<std::string>("取插件自身版本号"); }
    void reload_self(Text text = "empty") const { call<void>("重载自身", text); }

    // Utilities

    int set_file_download(Text text1, Text text2, XlzCallback callback = nullptr, Text text3 = {},
                          int option = 0) const {
        return call<int>("置文件下载", text1, text2, callback, text3, option);
    }
    bool load_web_page(Text address) const { return call<bool>("加载网页", address); }
    int query_url_safety(Qq robot, Text url) const {
        return call<int>("查询网址安全性", robot, url);
    }
    std::string query_address_by_coordinates(Qq robot, double coordinate1,
                                             double coordinate2) const {
        return call<std::string>("经纬度定位查询详细地址", robot, coordinate1, coordinate2);
    }
    std::string translate(Qq robot, Text text1, Text text2, Text text3,
                          Ref<HostText> translation) const {
        return call<std::string>("翻译", robot, text1, text2, text3, translation);
    }
    void archive_7za_extract(Text text1, Text text2, Text text3, bool flag) const {
        call<void>("压缩包_7za解压", text1, text2, text3, flag);
    }
    void archive_7za_compress(Text text1, Text text2, Text text3, int number, Text text4) const {
        call<void>("压缩包_7za压缩", text1, text2, text3, number, text4);
    }
};

}  // namespace pelorin
