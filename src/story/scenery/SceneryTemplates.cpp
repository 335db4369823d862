/*
 * Reads the templates of backgrounds and cut scenes and makes scene objects from them. After
 * reading, Complete declares the name and fills in a default picture. Instantiate has Build set up
 * what both kinds share, then swaps the picture if the episode's state selects a variant. That
 * state is read at each call, so one template can give different pictures in the course of an
 * episode.
 */
#include "story/scenery/SceneryTemplates.h"

#include "data/records/Player.h"
#include "engine/core/Find.h"
#include "story/format/FieldKinds.h"
#include "story/scenery/Background.h"

namespace Narrex {
namespace {

constexpr int BaseLookCount = 3;

Engine::Sprite Pick(const std::map<QString, Engine::Sprite>& variants, const QString& value) {
    // A value without a variant gives an empty sprite, not the template's own picture.
    return variants.contains(value) ? variants.at(value) : Engine::Sprite();
}

} // namespace

void SceneryTemplate::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("sprite", sprite, "By default the picture of that name in art/backgrounds or art/cutscenes.");
    fields.Optional("objects", objects,
                    "Among a background's, views named AUTHOR, GG, NPC and START place the camera.");
}

void SceneryTemplate::Complete(StoryReader& reader, std::string_view kind, const QString& folder) {
    // The scenery commands check their names against this declaration, so `kind` must match the
    // text they use, such as "cut scene".
    reader.Declare(kind, name);
    if (!sprite) {
        FieldKind<Engine::Sprite>::Read(QString(folder + name), sprite, reader);
    }
}

void SceneryTemplate::Build(Engine::SpriteRenderer& instance) const {
    instance.setObjectName(name);
    instance.sprite = sprite;
    // An orthographic size is half the height of the view, so twice the default fills the height
    // at default zoom.
    instance.height = 2 * Engine::Camera::DefaultSize;
    objects.InstantiateInto(instance);
}

void BackgroundTemplate::Describe(Fields& fields) {
    SceneryTemplate::Describe(fields);
    fields.Optional("variableKey", variableKey, "A saved variable that picks the picture, once it has a value.");
    fields.Optional("backgrounds", backgrounds, "The pictures, by that variable's value.");
}

std::unique_ptr<BackgroundView> BackgroundTemplate::Instantiate() const {
    auto instance = std::make_unique<BackgroundView>();
    Build(*instance);
    instance->sortingLayer = "Background";
    const auto* saved = Engine::FindNamed(Data::Player::EpisodeData().variables, variableKey);
    // The picture set by Build stays unless the variable is named, saved and not empty.
    if (!variableKey.isEmpty() && saved && !saved->value.isEmpty()) {
        instance->sprite = Pick(backgrounds, saved->value);
    }
    return instance;
}

void CutSceneTemplate::Describe(Fields& fields) {
    SceneryTemplate::Describe(fields);
    fields.Required("index", index, "Its number in the story's gallery.");
    fields.Optional("cutScenes", cutScenes, "Pictures by the hero's base look, \"0\" to \"2\".");
}

std::unique_ptr<Engine::SpriteRenderer> CutSceneTemplate::Instantiate() const {
    auto instance = std::make_unique<Engine::SpriteRenderer>();
    Build(*instance);
    for (Engine::SpriteRenderer* renderer : instance->FindAll<Engine::SpriteRenderer>()) {
        renderer->sortingLayer = "Overlay";
    }
    if (!cutScenes.empty()) {
        // The remainder maps types to base looks: a currentType of 4 gives 4 % 3 = 1 and picks the
        // picture under "1", as type 1 does.
        instance->sprite = Pick(cutScenes, QString::number(Data::Player::EpisodeData().currentType % BaseLookCount));
    }
    return instance;
}

} // namespace Narrex
