/*
 * Reads the loading-screen covers from the shipped JSON when the object is constructed.
 */
#include "episodes/loading/LoadCover.h"

#include "engine/content/AssetSet.h"

namespace Episodes {

LoadCovers::LoadCovers()
    : covers(Engine::FromJson<std::vector<LoadCover>>(Engine::ReadJsonFile(Engine::Shipped("menu/load_covers")))) {}

} // namespace Episodes
