// Dr: a group's notices, tasks and albums.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class DrGroupContent : protected virtual HostLibrary {
public:
    std::string get_notice(Text robot, Text group) const {
        return call<std::string>("Api_GetNotice", robot, group);
    }
    // Publishes a notice.
    std::string pb_group_notic(Text robot, Text group, Text text1, int number, Text text2) const {
        return call<std::string>("Api_PBGroupNotic", robot, group, text1, number, text2);
    }
    std::string del_group_notic(Text robot, Text group, Text notice) const {
        return call<std::string>("Api_DelGroupNotic", robot, group, notice);
    }

    std::string get_group_task_list(Text robot, Text group, Text text) const {
        return call<std::string>("Api_GetGroupTaskList", robot, group, text);
    }
    std::string set_group_task(Text robot, Text group, Text text1, Text text2, Text text3,
                               Text text4, int number, Text text5) const {
        return call<std::string>("Api_SetGroupTask", robot, group, text1, text2, text3, text4,
                                 number, text5);
    }
    std::string del_group_task(Text robot, Text group, Text task) const {
        return call<std::string>("Api_DelGroupTask", robot, group, task);
    }

    std::string get_group_album_list(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupAlbumList", robot, group);
    }
    std::string create_group_album(Text robot, Text group, Text text1, Text text2) const {
        return call<std::string>("Api_CreateGroupAlbum", robot, group, text1, text2);
    }
    std::string set_group_album(Text robot, Text group, Text text1, Text text2, Text text3,
                                int number) const {
        return call<std::string>("Api_SetGroupAlbum", robot, group, text1, text2, text3, number);
    }
    std::string del_group_album(Text robot, Text group, Text album) const {
        return call<std::string>("Api_DelGroupAlbum", robot, group, album);
    }
    std::string get_group_album_photo_list(Text robot, Text group, Text album, int number) const {
        return call<std::string>("Api_GetGroupAlbumPhotoList", robot, group, album, number);
    }
    std::string upload_group_photo(Text robot, Text group, Text text1, Text text2,
                                   ByteView photo) const {
        return call<std::string>("Api_UploadGroupPhoto", robot, group, text1, text2, photo);
    }
    std::string send_group_photo_comment(Text robot, Text group, Text text1, Text text2,
                                         Text text3) const {
        return call<std::string>("Api_SendGroupPhotoComment", robot, group, text1, text2, text3);
    }
    std::string del_group_photo_comment(Text robot, Text group, Text text1, Text text2,
                                        Text text3) const {
        return call<std::string>("Api_DelGroupPhotoComment", robot, group, text1, text2, text3);
    }
    std::string get_group_dynamic_list(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupDynamicList", robot, group);
    }
};

}  // namespace pelorin
