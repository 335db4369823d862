/*
 * Reveals a line by raising the box's visible character count, and gives up its hold on the box
 * once the revision shows that another line has taken it.
 */
#include "story/writer/TypewriterUtility.h"

#include "engine/async/Wait.h"
#include "story/writer/StoryText.h"

namespace Narrex {

Engine::Task<> TypewriterUtility::WriteText(QPointer<StoryText> target, QString text, double speed,
                                            std::function<bool()> shouldSkip) {
    target->SetText(text);
    // A later line may take the box meanwhile, or the story may destroy it.
    const auto hasBox = [&, revision = target->Revision()] { return target && target->Revision() == revision; };
    // At speed 0 shouldSkip is not called, so it may be empty.
    if (speed > 0) {
        const Engine::MainLoop& loop = Engine::MainLoop::Current();
        const int totalChars = static_cast<int>(text.size());
        double timeInHand = loop.DeltaTime();
        target->Show(0);
        co_await Engine::NextFrame();
        // For 10 characters the count starts at 7.
        for (int shown = static_cast<int>(0.6F * static_cast<float>(totalChars)) + 1; shown <= totalChars; ++shown) {
            if (!hasBox() || shouldSkip()) {
                break;
            }
            target->Show(shown);
            // Each character costs 1 / speed from the time in hand, so several can appear in one
            // frame before a wait tops it up.
            timeInHand -= 1 / speed;
            if (timeInHand <= 0) {
                const double waitTime = std::max(1 / speed, loop.DeltaTime());
                co_await Engine::Delay(waitTime);
                timeInHand += waitTime;
            }
        }
    }
    if (hasBox()) {
        target->Show(StoryText::All);
    }
}

} // namespace Narrex
