#include "hosts/xiaolizi/voice.h"

#include <algorithm>
#include <initializer_list>

#include "hosts/xiaolizi/text_codes.h"
#include "hosts/xiaolizi/voice_job.h"

namespace pelorin {
namespace {

constexpr std::string_view ffmpeg = "ffmpeg";
constexpr std::string_view silk_decoder = "silk_v3_decoder";
constexpr std::string_view silk_encoder = "silkencoder";

Bytes to_mp3(VoiceJob& job) {
    const std::string mp3 = job.work_file_argument(".mp3");
    if (job.input_starts_with("#!AMR")) {
        run_voice_tool(ffmpeg, "-i " + job.input_argument() + ' ' + mp3);
    } else {
        const std::string pcm = job.work_file_argument(".pcm");
        run_voice_tool(silk_decoder, job.input_argument() + ' ' + pcm);
        run_voice_tool(ffmpeg, "-f s16le -ar 24000 -ac 1 -i " + pcm + ' ' + mp3);
    }
    return job.read_work_file(".mp3");
}

Bytes to_silk(VoiceJob& job) {
    const std::string pcm = job.work_file_argument(".pcm");
    const std::string silk = job.work_file_argument(".silk");
    run_voice_tool(ffmpeg, "-i " + job.input_argument() +
                               " -f s16le -ar 24000 -ac 1 -acodec pcm_s16le " + pcm);
    run_voice_tool(silk_encoder, "pts -i " + pcm + " -o " + silk + " -s 24000");
    return job.read_work_file(".silk");
}

Bytes to_amr(VoiceJob& job) {
    const std::string wav = job.work_file_argument(".wav");
    const std::string amr = job.work_file_argument(".amr");
    run_voice_tool(ffmpeg, "-i " + job.input_argument() + " -f wav " + wav);
    run_voice_tool(ffmpeg, "-i " + wav + " -ar 8000 -ab 12.2k -ac 1 " + amr);
    return job.read_work_file(".amr");
}

struct Converter {
    std::initializer_list<std::string_view> tools;
    Bytes (*run)(VoiceJob& job);
    std::string refusal_prefix;  // It says 解码 for the encoders too.
    const char* succeeded;
    const char* failed;
};

Bytes convert(const XlzFramework& host, const std::string& path, const Converter& converter) {
    if (!std::ranges::all_of(converter.tools, voice_tool_exists)) {
        host.output_log(converter.refusal_prefix +
                        "corn文件夹缺少语音转码库，请自行到官网或交流群下载");
        return {};
    }
    std::optional<VoiceJob> job = VoiceJob::for_input(path);
    if (!job) {
        host.output_log(converter.refusal_prefix + "音频文件不存在");
        return {};
    }
    Bytes result = converter.run(*job);
    job.reset();
    host.output_log(result.empty() ? converter.failed : converter.succeeded);
    return result;
}

}  // namespace

Bytes XlzVoice::silk_decode(const std::string& path) const {
    return convert(*this, path,
                   {.tools = {ffmpeg, silk_decoder},
                    .run = to_mp3,
                    .refusal_prefix = "silk解码->",
                    .succeeded = "silk解码->解码完成",
                    .failed = "silk解码->解码失败"});
}

Bytes XlzVoice::silk_encode(const std::string& path) const {
    return convert(*this, path,
                   {.tools = {ffmpeg, silk_encoder},
                    .run = to_silk,
                    .refusal_prefix = "silk解码->",
                    .succeeded = "silk编码->编码完成",
                    .failed = "silk编码->编码失败"});
}

Bytes XlzVoice::amr_encode(const std::string& path) const {
    return convert(*this, path,
                   {.tools = {ffmpeg},
                    .run = to_amr,
                    .refusal_prefix = "amr解码->",
                    .succeeded = "amr编码->编码完成",
                    .failed = "amr编码->编码失败"});
}

std::string XlzVoice::with_duration(std::string code, int duration) {
    return with_code_fields(std::move(code), ",time=" + std::to_string(duration));
}

}  // namespace pelorin
