// The card and stage difficulty tables as the campaign map reads them (shipped, or downloaded in the static
// data): the input is a cards table and a stages table separated by the bytes 0x00 0xFF, read into their
// rows, then stages are scored against the table's first cards and their required cards asked for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "view/hud/StageDifficultyManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find(std::string_view("\0\xFF", 2));
    std::string_view cards = input.substr(0, cut);
    std::string_view stages = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);
    StageDifficultyManager manager;
    manager.ParseCardsTable(cards);
    for (int32_t chapter : {0, 1, 7}) manager.ParseStagesTable(stages, chapter);
    std::vector<std::string> names;
    for (const auto& card : manager.CardRecords()) {
        names.push_back(card.Cards);
        if (names.size() == 8) break;
    }
    // Campaign stages are numbered within a chapter; a few beyond the chapter's fifteen, and none, as well.
    for (int32_t chapter : {0, 1, 2}) {
        for (int32_t level : {-1, 0, 1, 7, 15, 16, 1000}) {
            (void)manager.ScoreForCards(chapter, level, names);
            (void)manager.GetCardsRequiredForStage(chapter, level);
        }
    }
    return 0;
}
