#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/text/Fields.h"

namespace hm::game {

// The game's back-end manager: connection, profile sync, server time and the inbox. Only the
// records the profile stores and the reads the analytics facade makes exist so far; the manager
// itself (start-up, connection and sync) arrives with the back-end client.
class QUORManager : public Behaviour {
    HM_COMPONENT(QUORManager)

public:
    struct TournamentCustomConfig {
        std::string gamemode;

        HM_FIELDS(gamemode)
        friend bool operator==(const TournamentCustomConfig&, const TournamentCustomConfig&) = default;
    };

    // A tournament-end inbox message, stored in the profile as received.
    struct TournamentEndMessage {
        std::int32_t tid = 0;  // global tournament id
        std::string n;
        std::int32_t lid = 0;  // league id
        std::int32_t sv = 0;   // the player's score
        std::int32_t bp = 0;   // the player's board position, from 0
        std::int64_t ret = 0;
        TournamentCustomConfig tcfg;

        HM_FIELDS(tid, n, lid, sv, bp, ret, tcfg)
        friend bool operator==(const TournamentEndMessage&, const TournamentEndMessage&) = default;
        static constexpr const char* xmlName = "TournamentEndMessage";
    };

    // The manager kept across scenes, or none.
    static QUORManager* Instance();
    // Set once the client library has been created, set up and told to connect.
    static inline bool IsInitialized = false;

    // The back end's country code; empty while there is no client.
    static std::string GetRuntimeCountryCode();

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace hm::game
