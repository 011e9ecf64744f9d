/*
 * Keeps host and store as unowned pointers, so a copied Game can be rebound.
 */
#include "game/game.h"

namespace piko {

Game::Game(Host& host, SettingsStore& settings)
    : commandWeights(CommandWeights::Build()), host_(&host), settings_(&settings) {}

void Game::Rebind(Host& host, SettingsStore& settings) {
    host_ = &host;
    settings_ = &settings;
}

}  // namespace piko
