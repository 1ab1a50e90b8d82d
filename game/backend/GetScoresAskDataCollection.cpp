/*
 * Builds the list of score sub-requests inside the native library, one call for each Request
 * method. Each of them first obtains the library handle, then copies its lists into local buffers
 * whose pointers and lengths go to the native call, and turns the native answer into a bool. The
 * buffers are locals, so they last until that call has returned.
 */
#include "game/backend/GetScoresAskDataCollection.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {
namespace {

using internal::Utils;

// Copies that live for the call; the pointer list ends with a null entry.
struct TextList {
    std::vector<std::string> texts;
    // These point into texts, so they hold only while texts is neither changed nor destroyed; a
    // copied TextList would still point into the original.
    std::vector<const char*> pointers;

    explicit TextList(const std::vector<std::optional<std::string>>& in) {
        texts.reserve(in.size());
        for (const auto& t : in) texts.push_back(Utils::NotNullString(t));
        // Pointers are taken only once texts is complete, since a growing vector may move its
        // strings. Three positions, the second of them absent, give three texts and four pointers,
        // the last one null.
        for (const auto& t : texts) pointers.push_back(t.c_str());
        pointers.push_back(nullptr);
    }
};

} // namespace

GetScoresAskDataCollection GetScoresAskDataCollection::Construct() {
    return GetScoresAskDataCollection(QUOR_NATIVE(Native_CreateSCUGetScoresAskDataCollection)());
}

bool GetScoresAskDataCollection::RequestRange(std::uint8_t id, const std::string& From, const std::string& Count,
                                              const std::vector<std::int32_t>& Boards) {
    // RequireHandle runs before any copying, so a collection without a record throws and adds
    // nothing.
    SCHandle h = RequireHandle("GetScoresAskDataCollection.RequestRange");
    // The native call gets a buffer of its own, and the caller's const list is left alone.
    std::vector<std::int32_t> boards = Boards;
    return QUOR_NATIVE(Native_SCUGetScoresAskDataCollection_AddRange)(h, id, From.c_str(), Count.c_str(), boards.data(),
                                                                      static_cast<std::int32_t>(boards.size())) != 0;
}

bool GetScoresAskDataCollection::RequestPlayer(std::uint8_t id, const std::vector<std::int32_t>& Boards) {
    SCHandle h = RequireHandle("GetScoresAskDataCollection.RequestPlayer");
    std::vector<std::int32_t> boards = Boards;
    return QUOR_NATIVE(Native_SCUGetScoresAskDataCollection_AddPlayer)(h, id, boards.data(),
                                                                       static_cast<std::int32_t>(boards.size())) != 0;
}

bool GetScoresAskDataCollection::RequestPositions(std::uint8_t id, const std::vector<std::optional<std::string>>& Positions,
                                                  const std::vector<std::int32_t>& Boards) {
    SCHandle h = RequireHandle("GetScoresAskDataCollection.RequestPositions");
    TextList positions(Positions);
    std::vector<std::int32_t> boards = Boards;
    // The count comes from texts, not pointers, so the closing null entry is not counted as a
    // position.
    return QUOR_NATIVE(Native_SCUGetScoresAskDataCollection_AddPosition)(
               h, id, positions.pointers.data(), static_cast<std::int32_t>(positions.texts.size()), boards.data(),
               static_cast<std::int32_t>(boards.size())) != 0;
}

bool GetScoresAskDataCollection::RequestFriends(std::uint8_t id, const std::vector<std::int32_t>& Boards) {
    SCHandle h = RequireHandle("GetScoresAskDataCollection.RequestFriends");
    std::vector<std::int32_t> boards = Boards;
    return QUOR_NATIVE(Native_SCUGetScoresAskDataCollection_AddFriend)(h, id, boards.data(),
                                                                       static_cast<std::int32_t>(boards.size())) != 0;
}

bool GetScoresAskDataCollection::RequestScoresRange(std::uint8_t id, std::int32_t From, std::int32_t To, std::int32_t Count,
                                                    const std::vector<std::int32_t>& Boards) {
    SCHandle h = RequireHandle("GetScoresAskDataCollection.RequestScoresRange");
    std::vector<std::int32_t> boards = Boards;
    return QUOR_NATIVE(Native_SCUGetScoresAskDataCollection_AddScoresRange)(
               h, id, From, To, Count, boards.data(), static_cast<std::int32_t>(boards.size())) != 0;
}

} // namespace hm::game
