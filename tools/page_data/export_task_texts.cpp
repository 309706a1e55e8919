// Writes the ready tasks ("Zadania") as JSON for the web page, from the same
// model the desktop window shows (lab_control/ready_tasks.h): their Polish
// texts (the page translates them through its language files), their setups
// and their answers' figures.
// Usage: export_task_texts OUTPUT.json
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "appearance/task_texts.h"
#include "lab_control/ready_tasks.h"
#include "tools/page_data/json_text.h"

namespace {

using page_data::Quoted;

// The figure as JSON: the shortest text that reads back as the same double.
std::string Number(double value) {
    char text[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::stod(text) == value) break;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    namespace t = appearance::tasks;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "{\n  \"texts\": {";
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"title", t::kTasksTitle},       {"load", t::kLoadSetup},       {"showAnswer", t::kShowAnswer},
        {"close", t::kClose},            {"onMainScreen", t::kOnMainScreen}, {"inTheLab", t::kInTheLab},
        {"loadNamed", t::kLoadSetupNamed}, {"showAnswerNamed", t::kShowAnswerNamed},
    };
    bool first = true;
    for (const auto& [key, text] : texts) {
        out << (first ? "\n" : ",\n") << "    " << Quoted(key) << ": " << Quoted(text);
        first = false;
    }
    out << "\n  },\n  \"tasks\": [";
    first = true;
    for (const lab_control::ReadyTask& task : lab_control::ReadyTasks()) {
        const bool main = task.screen == lab_control::TaskScreen::Main;
        out << (first ? "\n" : ",\n") << "    {\"title\": " << Quoted(task.title) << ", \"text\": " << Quoted(task.text)
            << ",\n     \"screen\": " << (main ? "\"main\"" : "\"lab\"");
        if (main) {
            out << ", \"sliders\": [" << task.sliders.speed << ", " << task.sliders.mass << ", " << task.sliders.impact
                << "]";
        } else {
            out << ", \"labSetup\": " << Quoted(task.labSetup);
        }
        out << ",\n     \"questions\": [";
        bool firstQuestion = true;
        for (const lab_control::TaskQuestion& question : task.questions) {
            out << (firstQuestion ? "\n" : ",\n") << "       {\"question\": " << Quoted(question.question)
                << ", \"answer\": " << Quoted(question.answer) << ", \"value\": " << Number(question.expected.value)
                << ", \"decimals\": " << question.expected.decimals << "}";
            firstQuestion = false;
        }
        out << "]}";
        first = false;
    }
    out << "\n  ]\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
