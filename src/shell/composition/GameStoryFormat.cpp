/*
 * Assembles the one story format of the program from the parts that the story engine, characters,
 * episodes and adverts each add.
 */
#include "shell/composition/GameStoryFormat.h"

#include "characters/DressingFormat.h"
#include "characters/cast/Cast.h"
#include "economy/ads/WatchAdCommand.h"
#include "episodes/EpisodeFormat.h"
#include "story/format/EngineFormat.h"
#include "story/format/StageFormat.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"

namespace Shell {

const Narrex::StoryFormat& GameStoryFormat() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language guarantees a single initialisation even if threads call at once.
    static const Narrex::StoryFormat whole = [] {
        Narrex::StoryFormat format;
        Narrex::AddEngineFormat(format);
        Narrex::AddStageFormat(format);
        Narrex::AddStockFormat(format);
        Characters::AddCastFormat(format);
        Characters::AddDressingFormat(format);
        Episodes::AddEpisodeFormat(format);
        Economy::AddAdsFormat(format);
        return format;
    }();
    return whole;
}

} // namespace Shell
