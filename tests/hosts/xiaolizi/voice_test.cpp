// The voice converters, with real child processes in place of the tools.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/files.h"
#include "support/gbk.h"
#include "tests/hosts/xiaolizi/fake_host.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

Texts log_lines;

const char* __stdcall output_log(const char*, const char* line, int, int) {
    log_lines.push_back(line);
    return nullptr;
}

std::string as_text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// std::filesystem would read a narrow path as UTF-8.
fs::path wide(const std::string& path) {
    wchar_t converted[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, converted, MAX_PATH);
    return converted;
}

// The inputs lie in a folder of their own, which is the current one: not the host's.
class XlzVoiceConverters : public testing::Test {
protected:
    XlzVoiceConverters() {
        log_lines.clear();
        fs::remove_all(wide(main_));
        for (const std::string& folder : {tools_, main_ + "\\data", inputs_}) {
            fs::create_directories(wide(folder));
        }
        for (const char* tool : {"ffmpeg.exe", "silk_v3_decoder.exe", "silkencoder.exe"}) {
            fs::copy_file(wide(run_directory() + "\\recording_voice_tool.exe"),
                          wide(tools_ + tool));
        }
        fs::current_path(wide(inputs_));
    }
    ~XlzVoiceConverters() override {
        EXPECT_TRUE(!path_exists(work_) || fs::is_empty(wide(work_))) << "work files were left";
        fs::current_path(former_directory_);
        fs::remove_all(wide(main_));
    }

    std::string input(const std::string& name, const std::string& content) const {
        std::ofstream(inputs_ + name, std::ios::binary) << content;
        return inputs_ + name;
    }

    // The calls since the last look. IN\ stands for the inputs' folder, and WORK\N for the work
    // folder and the random number.
    Texts take_calls() const {
        Texts calls;
        std::ifstream file(tools_ + "calls.txt");
        for (std::string line; std::getline(file, line);) {
            if (const std::size_t at = gbk::find(line, work_); at != gbk::npos) {
                const std::string number =
                    std::to_string(std::stoi(line.substr(at + work_.size())));
                EXPECT_TRUE(number.size() >= 4 && number.size() <= 6) << number;
                line = gbk::replace_all(line, work_ + number, "WORK\\N");
            }
            calls.push_back(gbk::replace_all(line, inputs_, "IN\\"));
        }
        file.close();
        delete_file(tools_ + "calls.txt");
        return calls;
    }

    const fs::path former_directory_ = fs::current_path();
    const std::string main_ = run_directory() + "\\main";
    const std::string tools_ = main_ + "\\corn\\";
    const std::string work_ = main_ + "\\data\\voice\\";
    const std::string inputs_ = main_ + "\\my inputs\\";
    const XlzHostApi api_ = host_with("输出日志", output_log);
};

TEST_F(XlzVoiceConverters, DecodeChoosesItsToolsByTheFirstBytes) {
    EXPECT_EQ(as_text(api_.silk_decode(input("a.b.silk", "#!AM"))), "#!AM++");
    EXPECT_THAT(
        take_calls(),
        ElementsAre(R"(silk_v3_decoder.exe|IN\a.b.silk|WORK\Na.b.pcm)",
                    R"(ffmpeg.exe|-f|s16le|-ar|24000|-ac|1|-i|WORK\Na.b.pcm|WORK\Na.b.mp3)"));

    const std::string amr("#!AMR\n\0\x1A", 8);
    EXPECT_EQ(as_text(api_.silk_decode(input("voice", amr))), amr + "+");
    EXPECT_THAT(take_calls(), ElementsAre(R"(ffmpeg.exe|-i|IN\voice|WORK\Nvoice.mp3)"));
    EXPECT_THAT(log_lines, ElementsAre("silk解码->解码完成", "silk解码->解码完成"));
}

TEST_F(XlzVoiceConverters, EncodersRunTheirTwoSteps) {
    EXPECT_EQ(as_text(api_.silk_encode(input("a.wav", "sound"))), "sound++");
    EXPECT_EQ(as_text(api_.amr_encode(input("a.wav", "sound"))), "sound++");
    EXPECT_THAT(
        take_calls(),
        ElementsAre(
            R"(ffmpeg.exe|-i|IN\a.wav|-f|s16le|-ar|24000|-ac|1|-acodec|pcm_s16le|WORK\Na.pcm)",
            R"(silkencoder.exe|pts|-i|WORK\Na.pcm|-o|WORK\Na.silk|-s|24000)",
            R"(ffmpeg.exe|-i|IN\a.wav|-f|wav|WORK\Na.wav)",
            R"(ffmpeg.exe|-i|WORK\Na.wav|-ar|8000|-ab|12.2k|-ac|1|WORK\Na.amr)"));
    EXPECT_THAT(log_lines, ElementsAre("silk编码->编码完成", "amr编码->编码完成"));
}

TEST_F(XlzVoiceConverters, AnEmptyResultIsReportedAsAFailure) {
    // The first step of each works and leaves a work file; the second cannot be started.
    const std::string path = input("a.wav", "sound");
    std::ofstream(tools_ + "silkencoder.exe") << "no program";
    EXPECT_THAT(api_.silk_encode(path), IsEmpty());
    std::ofstream(tools_ + "ffmpeg.exe") << "no program";
    EXPECT_THAT(api_.silk_decode(path), IsEmpty());
    EXPECT_EQ(take_calls().size(), 2u);

    EXPECT_THAT(api_.amr_encode(path), IsEmpty());
    EXPECT_THAT(log_lines,
                ElementsAre("silk编码->编码失败", "silk解码->解码失败", "amr编码->编码失败"));
}

TEST_F(XlzVoiceConverters, NothingRunsWithoutTheToolsOrTheInput) {
    EXPECT_THAT(api_.silk_encode("missing.wav"), IsEmpty());
    EXPECT_THAT(api_.amr_encode(""), IsEmpty());
    EXPECT_THAT(log_lines, ElementsAre("silk解码->音频文件不存在", "amr解码->音频文件不存在"));

    log_lines.clear();
    const std::string path = input("a.wav", "sound");
    delete_file(tools_ + "silkencoder.exe");
    EXPECT_THAT(api_.silk_encode(path), IsEmpty());
    delete_file(tools_ + "silk_v3_decoder.exe");
    EXPECT_THAT(api_.silk_decode(path), IsEmpty());
    delete_file(tools_ + "ffmpeg.exe");
    EXPECT_THAT(api_.amr_encode("missing.wav"), IsEmpty());
    const std::string advice = "解码->corn文件夹缺少语音转码库，请自行到官网或交流群下载";
    EXPECT_THAT(log_lines, ElementsAre("silk" + advice, "silk" + advice, "amr" + advice));

    EXPECT_THAT(take_calls(), IsEmpty());
    EXPECT_FALSE(path_exists(work_));
}

TEST_F(XlzVoiceConverters, TheInputIsOneFileArgumentAndItsWorkFilesStayInTheirFolder) {
    const struct {
        const char* file;
        const char* given;
        const char* call;
    } cases[] = {
        {"-y a.amr", "-y a.amr", R"(ffmpeg.exe|-i|IN\-y a.amr|WORK\N-y a.mp3)"},
        {"b.amr", "x/../../my inputs/b.amr", R"(ffmpeg.exe|-i|IN\b.amr|WORK\Nb.mp3)"},
        {"c.amr", R"(" -y "\..\c.amr)", R"(ffmpeg.exe|-i|IN\c.amr|WORK\Nc.mp3)"},
        {"深淺色.amr", "深淺色.amr", R"(ffmpeg.exe|-i|IN\深淺色.amr|WORK\N深淺色.mp3)"},
    };
    for (const auto& c : cases) {
        input(c.file, "#!AMR");
        EXPECT_EQ(as_text(api_.silk_decode(c.given)), "#!AMR+") << c.given;
        EXPECT_THAT(take_calls(), ElementsAre(c.call));
    }

    // A folder counts as an input, and its final backslash must not swallow the quote.
    EXPECT_THAT(api_.silk_decode(inputs_), IsEmpty());
    EXPECT_THAT(take_calls(), ElementsAre(R"(silk_v3_decoder.exe|IN\|WORK\N.pcm)", testing::_));
}

}  // namespace
}  // namespace pelorin
