/*
 * Rates a deck against a campaign stage by counting, stat by stat, the cards strong enough in it
 * and comparing those counts with what the stage asks for. The tables must be parsed first,
 * through OpenTSVs or the parse methods, because without records each score is 0. One generic
 * reader turns table rows into records, and small callbacks decide which column fills which field.
 * GetScoreForStage only collects the names of the current deck's cards; ScoreForCards does the
 * arithmetic.
 */
#include "view/hud/StageDifficultyManager.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Log.h"
#include "TextAsset.h"
#include "cardmodel/Card.h"
#include "content/tables/Spreadsheet.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"

namespace {

using CobbalEngine::Core::ServicesManager;

// The field a header cell names: its text before the first underscore.
std::string FieldOf(const std::string& header) {
    // "Damage_x" gives "Damage". Without an underscore find returns npos, and substr then keeps
    // the whole header.
    return header.substr(0, header.find('_'));
}

// Columns are matched by header name, so their order in the table is free. The assign callback
// gets each cell with its field name and may ignore names it does not know. If two headers reduce
// to the same field, the later column is applied last.
template <class Record, class Assign>
std::vector<Record> ReadRecords(std::string_view text, Assign assign) {
    std::vector<Record> out;
    if (text.empty()) return out;
    Spreadsheet table;
    table.Load(text);
    if (table.GetNbRows() == 0) return out;
    std::vector<std::string> fields;
    for (const auto& cell : table.GetRow(0)) fields.push_back(FieldOf(cell));
    // Row 0 holds the headers, so records start at row 1; a table with headers alone gives no
    // records.
    for (int row = 1; row < table.GetNbRows(); ++row) {
        Record record;
        // The header row sets how many columns are read, so cells beyond it are ignored.
        for (int column = 0; column < static_cast<int>(fields.size()); ++column)
            assign(record, fields[column], table, row, column);
        out.push_back(std::move(record));
    }
    return out;
}

// Serves both record types, which name their stats alike. Null means the field is no stat, which
// lets the callers' else-if chains drop unknown columns.
float* StatOf(auto& record, const std::string& field) {
    if (field == "MovementX") return &record.MovementX;
    if (field == "MovementY") return &record.MovementY;
    if (field == "Damage") return &record.Damage;
    if (field == "Avoid") return &record.Avoid;
    if (field == "Hinder") return &record.Hinder;
    if (field == "Protect") return &record.Protect;
    return nullptr;
}

}  // namespace

void StageDifficultyManager::OpenTSVs() {
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    // A null asset becomes empty text, as a missing service does below. Parsing empty text clears
    // a table instead of keeping its earlier records.
    auto textOf = [](rt::TextAsset* asset) {
        return asset ? std::string_view(asset->text()) : std::string_view();
    };
    ParseCardsTable(assets ? textOf(assets->GetCardsDifficultyDataTSVFile()) : std::string_view());
    ParseStagesTable(assets ? textOf(assets->GetChapter1StagesDifficultyTSVFile()) : std::string_view(), 0);
    ParseStagesTable(assets ? textOf(assets->GetChapter2StagesDifficultyTSVFile()) : std::string_view(), 1);
    ParseStagesTable(assets ? textOf(assets->GetChapter3StagesDifficultyTSVFile()) : std::string_view(), 2);
}

void StageDifficultyManager::ParseCardsTable(std::string_view text) {
    _cards = ReadRecords<CardReader>(
        text, [](CardReader& r, const std::string& field, const Spreadsheet& t, int row, int column) {
            // This column is the key that ScoreForCards compares with card object names.
            if (field == "Cards")
                r.Cards = t.GetValue(row, column);
            else if (field == "NameKey")
                r.NameKey = t.GetValue(row, column);
            else if (float* stat = StatOf(r, field))
                *stat = t.ParseFloat(row, column);
        });
}

void StageDifficultyManager::ParseStagesTable(std::string_view text, int32_t chapterIndex) {
    // Must pick the same array as StagesOf, or lookups would search another chapter's stages. A
    // negative index also lands in the third array.
    auto& target = _stages[chapterIndex == 0 ? 0 : chapterIndex == 1 ? 1 : 2];
    target = ReadRecords<StageReader>(
        text, [](StageReader& r, const std::string& field, const Spreadsheet& t, int row, int column) {
            if (field == "Stage")
                r.Stage = t.ParseFloat(row, column);
            else if (field == "Total")
                r.Total = t.ParseFloat(row, column);
            else if (field == "CardRequired1")
                r.CardRequired1 = t.GetValue(row, column);
            else if (field == "CardRequired2")
                r.CardRequired2 = t.GetValue(row, column);
            else if (field == "CardRequired3")
                r.CardRequired3 = t.GetValue(row, column);
            else if (float* stat = StatOf(r, field))
                *stat = t.ParseFloat(row, column);
        });
}

const std::vector<StageDifficultyManager::StageReader>& StageDifficultyManager::StagesOf(
    int32_t chapterIndex) const {
    return _stages[chapterIndex == 0 ? 0 : chapterIndex == 1 ? 1 : 2];
}

// The pointer leads into the chapter's vector, so it is valid only until that chapter is parsed
// again. If a level has several rows, the first is used.
const StageDifficultyManager::StageReader* StageDifficultyManager::FindStage(int32_t chapterIndex,
                                                                             int32_t levelId) const {
    for (const auto& stage : StagesOf(chapterIndex))
        if (stage.Stage == static_cast<float>(levelId)) return &stage;
    return nullptr;
}

// With a stage asking MovementX 2 and Damage 1, a deck with two cards rated 3 or more in MovementX
// and one in Damage scores 2 + 1 = 3. With only one such MovementX card that stat adds nothing,
// and the score is 1.
int32_t StageDifficultyManager::ScoreForCards(int32_t chapterIndex, int32_t levelId,
                                              const std::vector<std::string>& cardNames) const {
    const StageReader* stage = FindStage(chapterIndex, levelId);
    if (!stage) return 0;
    std::array<int32_t, 5> counts{};
    // A name given twice is counted twice, so copies of a card each add to the counts.
    for (const auto& name : cardNames)
        for (const auto& card : _cards) {
            if (card.Cards != name) continue;
            // The order of the stats must match that of the stage's array below, as both are read
            // with the same index. Protect and Total take no part in the score.
            const std::array<float, 5> ratings{card.MovementX, card.MovementY, card.Damage, card.Avoid,
                                               card.Hinder};
            for (size_t s = 0; s < ratings.size(); ++s)
                if (ratings[s] >= MINIMUM_NUMBER_STATS) ++counts[s];
        }
    const std::array<float, 5> asked{stage->MovementX, stage->MovementY, stage->Damage, stage->Avoid,
                                     stage->Hinder};
    int32_t score = 0;
    for (size_t s = 0; s < asked.size(); ++s) {
        const float r = asked[s];
        // A request counts only as a whole number of at least 1: 0 asks for nothing, and 2.5 is
        // passed over. It is met in full or not at all.
        if (r >= 1 && std::floor(r) == r && static_cast<float>(counts[s]) >= r)
            score += static_cast<int32_t>(r);
    }
    return score;
}

int32_t StageDifficultyManager::GetScoreForStage(int32_t chapterIndex, int32_t levelId) const {
    auto* player = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    std::vector<std::string> names;
    // A missing service, deck or card only leaves names out; with no names the score is 0.
    if (player && assets)
        if (const auto* deck = player->GetCurrentDeck())
            for (int32_t hash : deck->m_cardIdHashCodes)
                if (auto* card = assets->GetCardByUniqueIDHash(hash)) names.push_back(card->GetName());
    return ScoreForCards(chapterIndex, levelId, names);
}

std::vector<std::string> StageDifficultyManager::GetCardsRequiredForStage(int32_t chapterIndex,
                                                                          int32_t levelId) const {
    const StageReader* stage = FindStage(chapterIndex, levelId);
    if (!stage) return {};
    // A known stage gives three entries, blank ones included, while an unknown stage gives an
    // empty list.
    return {stage->CardRequired1, stage->CardRequired2, stage->CardRequired3};
}

bool StageDifficultyManager::TryToReadAllText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // reported as failed too.
    if (in && (content << in.rdbuf())) {
        text = content.str();
        rt::Log::Info("Open TSV succeeded");
        return true;
    }
    text.clear();
    rt::Log::Info("Open TSV failed");
    return false;
}
