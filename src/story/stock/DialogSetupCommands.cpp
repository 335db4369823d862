/*
 * Sets up how later lines and choices appear: which menu is active and which language is in use.
 * Two commands here do work, SetMenuDialog and SetLanguage, and both start from their flowchart to
 * find the object in the scene. SetSayDialog and Conversation only describe their fields and let
 * the story go on.
 */
#include "engine/core/Runtime.h"
#include "story/choices/MenuDialog.h"
#include "story/dialog/Say.h"
#include "story/engine/Flowchart.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/objects/Localization.h"
#include "story/speakers/Character.h"
#include "story/stock/InstantCommand.h"

namespace Narrex {
namespace {

class SetSayDialog final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("sayDialog", _sayDialog);
        fields.Optional("character", _character);
    }

    SceneRef<Engine::SceneObject, "dialog"> _sayDialog;
    CharacterRef _character;
};

class SetMenuDialog final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("menuDialog", _menuDialog, "Its name. The one that every scene has is called MenuDialog.");
    }

    void Act() override {
        // The name is looked up on each run, not when the story is read, so a menu only has to
        // exist by now. If none is found, this command leaves the active menu as it is.
        if (MenuDialog* menu = SceneRef<MenuDialog>(_menuDialog, &GetFlowchart()).Get()) {
            menu->MakeActive();
        }
    }

    QString _menuDialog;
};

class Conversation final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("conversationText", _conversationText);
        fields.Optional("clearPrevious", _clearPrevious);
        fields.Optional("waitForInput", _waitForInput);
        fields.Optional("fadeWhenDone", _fadeWhenDone);
        fields.Optional("waitForSeconds", _waitForSeconds);
    }

    StringDataMulti _conversationText;
    BooleanData _clearPrevious;
    BooleanData _waitForInput;
    BooleanData _fadeWhenDone;
    FloatData _waitForSeconds;
};

class SetLanguage final : public InstantCommand {
    void Describe(Fields& fields) override { fields.Required("languageCode", _languageCode); }

    void Act() override {
        if (auto* table = Detail::SceneRootOf(&GetFlowchart())->Find<Localization>()) {
            // The choice goes to two places: the table of this scene, and the application state,
            // which is not part of that table. Without a Localization in the scene neither is
            // written, so the language is not remembered either.
            table->settings.activeLanguage = _languageCode.Value();
            Engine::AppState<Localization::Choice>().mostRecentLanguage = _languageCode.Value();
        }
    }

    StringData _languageCode;
};

} // namespace

void AddDialogSetupCommands(StoryFormat& format) {
    format.AddCommand<SetSayDialog>("Narrative", "SetSayDialog", "Changes nothing: each Say chooses its own box.");
    format.AddCommand<SetMenuDialog>("Narrative", "SetMenuDialog", "Chooses the menu that offers the next choices.");
    format.AddCommand<Conversation>("Narrative", "Conversation", "Shows nothing, and goes on: write lines with Say.");
    format.AddCommand<SetLanguage>("Narrative", "SetLanguage", "Chooses the language of the scene's Localization.");
}

} // namespace Narrex
