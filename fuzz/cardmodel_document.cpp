// Card documents as they arrive in downloaded content: reading, validating, levelling over the card's
// range, copying and writing back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Log.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"

using namespace ProjectVantor::CardModel;

// Takes one input through a card's whole life: text that yields no card ends the run, while a
// parsed card is validated, traversed, levelled, copied and the copy written to JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        rt::Log::SetConsole(false);
        RegisterCardModelTypes();
        return true;
    }();
    (void)once;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Card> card = CardModelAssets::ReadCard(text, "Fuzzed");
    if (!card) return 0;
    card->Validate();
    card->TraverseAll();
    // Capped at 6 so that a huge declared range stays cheap. The loop goes one level past the
    // result: a maximum of 3 runs levels 0 to 4, a maximum of 50 runs 0 to 7.
    const int32_t levels = card->MaxLevel() < 6 ? card->MaxLevel() : 6;
    for (int32_t level = 0; level <= levels + 1; ++level)
        CardExtension::UpdateToLevel(card.get(), level, level == 0);
    std::unique_ptr<Card> copy = CardExtension::CopyAndUpdateToLevel(*card, 1);
    copy->InitValueConnectionKnobs();
    rt::Json written = rt::Json::object();
    rt::JsonWriteContext context;
    copy->WriteJson(written, context);
    card->GetObjectConfigs();
    card->GetFirstSpawnedObject();
    return 0;
}
