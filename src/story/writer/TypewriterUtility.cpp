#include "story/writer/TypewriterUtility.h"

#include "engine/async/Wait.h"
#include "story/writer/StoryText.h"

namespace Narrex {

Engine::Task<> TypewriterUtility::WriteText(StoryText* target, QString text, double speed,
                                            std::function<bool()> shouldSkip) {
    target->SetText(text);
    const int revision = target->Revision();
    if (speed > 0) {
        const Engine::MainLoop& loop = Engine::MainLoop::Current();
        const int totalChars = static_cast<int>(text.size());
        double timeInHand = loop.DeltaTime();
        target->Show(0);
        co_await Engine::NextFrame();
        for (int shown = static_cast<int>(0.6F * static_cast<float>(totalChars)) + 1; shown <= totalChars; ++shown) {
            if (target->Revision() != revision || shouldSkip()) {
                break;
            }
            target->Show(shown);
            timeInHand -= 1 / speed;
            if (timeInHand <= 0) {
                const double waitTime = std::max(1 / speed, loop.DeltaTime());
                co_await Engine::Delay(waitTime);
                timeInHand += waitTime;
            }
        }
    }
    // A later line may have taken the box meanwhile.
    if (target->Revision() == revision) {
        target->Show(StoryText::All);
    }
}

} // namespace Narrex
