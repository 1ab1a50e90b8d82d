/*
 * Describes a C boundary as data: plain handle and boolean types, callback signatures, and two
 * lists that apply a macro X to each row. Whoever expands a list decides what its rows become;
 * here they turn into function pointer types, and Records.h turns the settings rows into struct
 * members. Editing a row therefore changes each expansion at once, and both sides of the boundary
 * must be rebuilt together. The getters and setters of the listed settings fields come from the
 * settings list and are absent from SCW_ENTRY_POINTS, so code that resolves the whole interface
 * has to expand both lists.
 */
#pragma once

// The C interface of the back-end client library "SocialSDKWrapper" (libSocialSDKWrapper.so).
// The game loads the library at run time and resolves each entry point by name; this header is
// the one list of names and signatures both sides are built from.
//
// Conventions:
//  - Records and arrays live in the library and cross as opaque handles (SCHandle, 0 = none).
//    A handle the library hands out belongs to the caller until it gives it back, once, through
//    Native_ReleaseHandle.
//  - Booleans cross as 32-bit 0/1, network types as one unsigned byte, times as 64-bit seconds,
//    periods as 32-bit floats, request ids as unsigned 32-bit numbers.
//  - Texts passed in are NUL-terminated UTF-8 that the library copies if it keeps them. Texts
//    passed out (results, callback arguments) are owned by the library and valid until the next
//    call into it; a null pointer means no text.
//  - Every callback runs on the thread that calls Tick (or CheckLogs, for log lines), inside that
//    call; nothing ever calls back from another thread or from inside any other entry point.
//  - A request the service does not answer within the request timeout (settings field
//    RequestTimeout, 15 s unless set) completes as failed; a late answer is dropped.
//  - Lists of texts passed in are `count` pointers (then one null entry); a null entry among
//    them is taken as the empty text. Lists of ids are a pointer to `count` 32-bit numbers.
//  - A record accessor given a handle that is not a live record of its kind logs an error and
//    answers 0, false or a null text.

#include <stdint.h>

#if defined(__GNUC__)
// Keeps a symbol in the library's dynamic symbol table even when the build hides symbols by
// default with -fvisibility=hidden. Lookup by name at run time, as with dlsym, finds a function
// only through that table, so an entry point without this mark would fail to resolve in such a
// build although it compiles and links. The attribute governs visibility alone; an unmangled name
// in C++ comes from C linkage, which is a separate property of the definition.
#define SCW_EXPORT __attribute__((visibility("default")))
#else
#define SCW_EXPORT
#endif

// A signed integer as wide as a pointer: 4 bytes in a 32-bit process and 8 in a 64-bit one, so the
// caller's declaration must follow the process and not fix a size. The value is a counter from
// HandleTable, not an address, and must not be dereferenced. One type serves each kind of record,
// so the compiler cannot notice a player handle passed where a network handle belongs; the kind
// check in HandleTable::get finds that at run time.
typedef intptr_t SCHandle;
// Fixed at four bytes because the size of a C++ bool is up to the implementation and is usually
// one byte; a caller that reads four bytes where one was written would see stray upper bytes.
// Records store plain bool, so values convert at the boundary: any nonzero number becomes true,
// and true converts back to 1. A 2 sent in thus reads back as 1, and callers should test for
// nonzero instead of comparing with what they passed.
typedef int32_t SCBool;

// Notifications.
typedef void (*SCConnectionStateCallback)(int32_t state, const char* message, int32_t code);
// Given to Setup next to the connection state callback. The event crosses as a plain 32-bit
// number, which fixes its width whatever size an enum has on either side. There is no request id
// or label, so a receiver cannot tie an event to one request and has to treat it as news about the
// client as a whole.
typedef void (*SCSocialEventCallback)(int32_t socialEvent);
// The first of four handlers that SetCriticalErrorsDelegates takes together, apart from the two
// given to Setup. The version is text, as the GameVersion setting is, so compare it part by part
// and not as a string: "1.10" sorts before "1.9" character by character although 10 is greater
// than 9. Copy the text if it must outlast the callback, for instance to show it on a later
// screen.
typedef void (*SCVersionTooOldCallback)(const char* requiredVersion);
// Both times are signed, so their difference can be negative without wrapping: an endTime of 400
// against an actualTime of 1000 gives -600. GetServerTime and GetLocalTime return unsigned 64-bit
// values instead; in C and C++ mixing the two converts the signed operand to unsigned, and the
// same subtraction becomes a huge positive number. Cast the unsigned value to int64_t before
// combining it with these arguments.
typedef void (*SCMaintenanceCallback)(const char* message, int64_t endTime, int64_t actualTime);
// Carries the id in the same signed 32-bit form that GetDeviceId returns, so the two can be
// compared directly without a cast. Only the number arrives, with no text and no account, so any
// wording for the player has to come from the game.
typedef void (*SCCheckInFromAnotherDeviceCallback)(int32_t deviceId);
// The reason comes as three separate texts, and each can be null on its own, so test each before
// use. The account id is signed here while the records keep it as uint32_t. An id above 2147483647
// therefore arrives negative: 3000000000 shows as -1294967296, and a cast to uint32_t restores it.
// Cast before comparing it with Native_SCPlayerData_GetAccountId or printing it.
typedef void (*SCPlayerBannedCallback)(const char* reasonName, const char* reasonText, const char* reasonOther,
                                       int32_t accountId);
// Receives one finished line per call, prefix included, for example "[SocialSDKWrapper][Http]
// text". The category is not passed separately, so a receiver that wants to sort lines has to read
// it from the prefix, and no line break is appended. The pointer refers to a string in the batch
// that LogQueue::flush destroys as it returns, so a line that is kept must be copied inside the
// callback. LogQueue holds no lock during the call, so work here does not block threads that are
// adding lines.
typedef void (*SCLogCallback)(const char* line);
// RegisterFriendBecameOnline and RegisterFriendBecameOffline share this type, and no argument says
// which of the two happened. Registering one function for each keeps them apart. The account id is
// signed, as in the ban callback, so cast it to uint32_t before matching it with the id in a
// player record.
typedef void (*SCFriendPresenceCallback)(const char* label, int32_t accountId, SCBool succeeded);
// Differs from the presence callback by the state text placed before the flag. The two types are
// not interchangeable: casting one to the other would make the receiver read a text pointer as the
// succeeded flag, and calling through the wrong type is undefined. The state is free text, the
// counterpart of what SetState sends, and may be null, so check it before comparing. Copy it if it
// is stored with the friend, because the library keeps ownership.
typedef void (*SCFriendStateCallback)(const char* label, int32_t accountId, const char* newState, SCBool succeeded);
// The receiver owns the handle it gets and must release it once per call, also when it ignores the
// contents. A listener that forgets this keeps a record alive each time, which shows as a
// Native_GetAllocatedDataCount that keeps rising. Check the flag and test the handle for 0 before
// reading, since 0 means there is no record. No request id is passed, because the callback belongs
// to a registration made with RegisterGetMessagesListener and not to a single request.
typedef void (*SCMessageListenerCallback)(const char* label, SCHandle message, SCBool succeeded);

// Request completions: request id, label, results, succeeded flag last.
typedef void (*SCStatusCompletion)(uint32_t askId, const char* label, SCBool succeeded);
// Serves as the onDuplicate argument of AddNetwork, which takes three completions of different
// types: onComplete gets only the flag, onDuplicate a network type and onConflict a handle. The
// request id is what links whichever one runs to the original call. The type is one unsigned byte
// here and in AddNetwork, but RemoveNetwork takes it as a signed 32-bit number, so a shared
// declaration for both calls would get one of the widths wrong.
typedef void (*SCNetworkTypeCompletion)(uint32_t askId, const char* label, uint8_t networkType, SCBool succeeded);
// The common completion for requests that answer with a record or an array, among them
// GetPlayerData, GetFriends, AddScores and GetTournament. The signature does not say what the
// handle refers to, so the receiver must know it from the request it made. A wrong guess is
// refused at run time: reading an array handle as a player makes HandleTable::get log "is a array,
// not a SCPlayerData" and return null. The handle belongs to the receiver, which should test it
// for 0 and release it after use. The caller picks askId, so it must keep ids of pending requests
// distinct.
typedef void (*SCHandleCompletion)(uint32_t askId, const char* label, SCHandle handle, SCBool succeeded);
// The completion type of Echo. Its last argument is called status but sits in the same place and
// has the same type as succeeded in the others, so it reads as zero for failure. A failed request
// may bring a null text, so look at the flag before using the pointer. An empty text and a null
// one are different answers, and code that treats both as "nothing" loses that difference.
typedef void (*SCTextCompletion)(uint32_t askId, const char* label, const char* text, SCBool status);
// Two numbers arrive that are easy to confuse: status tells whether the request itself went
// through, while result is the outcome of the check and means something only when status is
// nonzero. A request that times out completes with status 0, so a receiver that looks at result
// alone would take a failed check for a real answer. The censored text can be null and belongs to
// the library; copy it if it replaces the text the player typed.
typedef void (*SCProfanityCompletion)(uint32_t askId, const char* label, int32_t result, const char* censored,
                                      SCBool status);
// A scores fetch: the players named in the answer (a player map) and one response per sub-request.
typedef void (*SCScoresCompletion)(uint32_t askId, const char* label, SCHandle playersMap, SCHandle responses,
                                   SCBool succeeded);
// The key-value command: the reply's texts (a string array) and the service's error code.
typedef void (*SCRedisCompletion)(uint32_t askId, const char* label, SCHandle strings, int32_t errorCode,
                                  SCBool succeeded);

// Fields of the settings record: X(kind, Name). Kinds: TEXT, INT, FLOAT, BOOL, BYTE. Each field
// has the entry points Native_SDKSettingsData_Get<Name> and Native_SDKSettingsData_Set<Name>.
#define SCW_SETTINGS_FIELDS(X)              \
    X(TEXT, GameVersion)                    \
    X(TEXT, UDID)                           \
    X(INT, ProvidedDeviceId)                \
    X(INT, AppId)                           \
    X(TEXT, ServerAddress)                  \
    X(INT, ServerPort)                      \
    X(TEXT, ServerCAPath)                   \
    X(BOOL, ServerHeartBeatEnabled)         \
    X(FLOAT, ServerHeartBeatPeriod)         \
    X(INT, ServerMaxMissedHeartBeats)       \
    X(INT, ServerMaxUnsentHeartBeats)       \
    X(FLOAT, ConnectionTimeout)             \
    X(BOOL, SilentReconnectEnabled)         \
    X(FLOAT, QuickReconnectionsPeriod)      \
    X(INT, QuickReconnectionsAmount)        \
    X(TEXT, ProvidedUserName)               \
    X(BYTE, NetworkTypeUsedForAutoCheckin)  \
    X(TEXT, NetworkIdUsedForAutoCheckin)    \
    X(BOOL, UseGlobalTimeLockOnFail)        \
    X(FLOAT, DefaultGlobalTimeLock)         \
    X(TEXT, BlowFishKey)                    \
    X(TEXT, BlowFishPassword)               \
    X(BOOL, DebugMode)                      \
    X(TEXT, StoragePath)                    \
    X(FLOAT, RequestTimeout)                \
    X(TEXT, DefaultSchedulePath)

// This family gives the type in which each field kind crosses the boundary, while SCW_KIND_FIELD_
// in Records.h gives the type in which it is stored. For text the two differ most: the record
// keeps a std::string and the caller sees a borrowed pointer. A getter's result must therefore not
// be freed by the caller, and it can dangle once the field is set again. On the way in, a null
// pointer must be turned into an empty string before storing, since std::string cannot be built
// from null.
#define SCW_KIND_TYPE_TEXT const char*
// The same width and sign as the std::int32_t kept in the record, so values pass unchanged. The
// kind carries no range of its own: a ServerPort of -1 or 70000 fits the type although a TCP port
// ends at 65535, so limits are up to the code that uses the field.
#define SCW_KIND_TYPE_INT int32_t
// Single precision on both sides, so a period comes back exactly as stored, though a decimal such
// as 0.1 is already rounded when it becomes a float. The prototype in the function pointer type
// matters here: C promotes float to double when a call has no prototype, and the callee would then
// read the wrong bits. Call through the generated types to avoid that.
#define SCW_KIND_TYPE_FLOAT float
// Besides text, the one kind whose crossing type differs from the stored type: four bytes here
// against a bool in the record. A setter narrows any nonzero number to true, and a getter widens
// it to 0 or 1. Passing the address of one type where the other is expected would read or write
// the wrong number of bytes, so convert by value.
#define SCW_KIND_TYPE_BOOL SCBool
// Holds 0 to 255, and a wider number is reduced modulo 256 on conversion: 256 becomes 0 and -1
// becomes 255. A signed "none" value therefore does not survive this kind. In the settings list it
// is used by NetworkTypeUsedForAutoCheckin alone, which matches the one-byte network type of
// CheckInWithNetwork and SetupAutoCheckIn.
#define SCW_KIND_TYPE_BYTE uint8_t
// Pastes the kind onto the prefix: SCW_KIND_TYPE(TEXT) becomes SCW_KIND_TYPE_TEXT and then const
// char*. The extra step lets a settings row name its kind once and have it serve as a boundary
// type here and as a storage type in Records.h. A misspelt kind such as TXT yields the unknown
// name SCW_KIND_TYPE_TXT and stops the build, so a new kind cannot slip through with only half its
// definitions.
#define SCW_KIND_TYPE(kind) SCW_KIND_TYPE_##kind

// Every entry point: X(return type, name, parameter list).
#define SCW_ENTRY_POINTS(X)                                                                                        \
    /* life cycle and connection */                                                                                \
    X(void, SetLogDelegate, (int32_t logLevel, SCLogCallback callback))                                            \
    X(void, ChangeLogLevel, (int32_t logLevel))                                                                    \
    X(void, CheckLogs, (void))                                                                                     \
    X(void, SetJavaActivity, (void* activity))                                                                     \
    X(SCBool, Setup, (SCHandle settings, SCConnectionStateCallback onState, SCSocialEventCallback onEvent))        \
    X(SCBool, ChangeSDKSettings, (SCHandle settings))                                                              \
    X(void, SetCriticalErrorsDelegates,                                                                            \
      (SCVersionTooOldCallback onVersionTooOld, SCMaintenanceCallback onMaintenance,                               \
       SCCheckInFromAnotherDeviceCallback onOtherDevice, SCPlayerBannedCallback onBanned))                         \
    X(void, Start, (SCBool checkInAfterConnection))                                                                \
    X(void, Stop, (void))                                                                                          \
    X(void, ManuallyReconnect, (void))                                                                             \
    X(void, ResetCriticalErrorState, (void))                                                                       \
    X(void, ClearPendingAsks, (void))                                                                              \
    X(void, ClearListeners, (void))                                                                                \
    X(void, Tick, (float deltaTime))                                                                               \
    X(void, OnInternetConnectionLost, (void))                                                                      \
    X(void, OnApplicationWillEnterBackground, (void))                                                              \
    X(void, OnApplicationResume, (void))                                                                           \
    X(void, CleanUp, (void))                                                                                       \
    /* developer aid: another device on the in-process service, as a second phone would be */                     \
    X(int32_t, Native_EmbeddedDevice_Open, (void))                                                                 \
    X(const char*, Native_EmbeddedDevice_Send, (int32_t device, const char* line))                                 \
    X(const char*, Native_EmbeddedDevice_Poll, (int32_t device))                                                   \
    X(void, Native_EmbeddedDevice_Close, (int32_t device))                                                         \
    /* developer aid: the in-process service stopped (its connections dropped, new ones refused) and started */   \
    X(void, Native_EmbeddedService_SetStopped, (SCBool stopped))                                                   \
    X(int32_t, GetCurrentConnectionState, (void))                                                                  \
    X(SCBool, IsSDKSetup, (void))                                                                                  \
    X(int32_t, GetDeviceId, (void))                                                                                \
    X(int32_t, GetAccountId, (void))                                                                               \
    X(const char*, GetUserName, (void))                                                                            \
    X(const char*, GetCountryCode, (void))                                                                         \
    X(const char*, GetLanguageCode, (void))                                                                        \
    X(const char*, GetSDKVersion, (void))                                                                          \
    X(float, GetTimeToNextReconnect, (void))                                                                       \
    X(float, GetCurrentConnectingTime, (void))                                                                     \
    X(float, GetGlobalTimeLockLeft, (void))                                                                        \
    X(int32_t, GetQuickReconnectionsLeft, (void))                                                                  \
    X(SCBool, GetHasCriticalError, (void))                                                                         \
    X(int32_t, GetCurrentCriticalError, (void))                                                                    \
    X(SCBool, IsTimeActual, (void))                                                                                \
    X(uint64_t, GetServerTime, (SCBool ensureTimeIsActual))                                                        \
    X(uint64_t, GetLocalTime, (void))                                                                              \
    /* the identity provider's access token for a network, sent with check-ins and links */                       \
    X(void, SetNetworkAccessToken, (uint8_t networkType, const char* token))                                       \
    /* listeners */                                                                                                \
    X(void, RegisterFriendBecameOnline, (const char* label, SCFriendPresenceCallback callback))                    \
    X(void, RegisterFriendBecameOffline, (const char* label, SCFriendPresenceCallback callback))                   \
    X(void, RegisterFriendStateModified, (const char* label, SCFriendStateCallback callback))                      \
    X(void, RegisterGetMessagesListener, (const char* label, SCMessageListenerCallback callback))                  \
    /* check-in family */                                                                                          \
    X(void, CheckIn, (const char* userName))                                                                       \
    X(void, CheckInWithNetwork, (uint8_t networkType, const char* networkId, const char* userName))                \
    X(void, SetupAutoCheckIn, (uint8_t networkType, const char* networkId))                                        \
    X(void, DisableAutoCheckIn, (void))                                                                            \
    X(void, CheckOut, (void))                                                                                      \
    X(void, AddNetwork,                                                                                            \
      (uint32_t askId, uint8_t networkType, const char* networkId, SCBool forceAdd, SCBool forceReplace,           \
       SCStatusCompletion onComplete, SCNetworkTypeCompletion onDuplicate, SCHandleCompletion onConflict))         \
    X(void, RemoveNetwork, (uint32_t askId, int32_t networkType, const char* networkId, SCStatusCompletion cb))    \
    X(SCHandle, GetNetworks, (void))                                                                               \
    X(void, SetState, (uint32_t askId, const char* label, SCStatusCompletion cb, const char* state))               \
    /* core family */                                                                                              \
    X(void, Echo, (uint32_t askId, const char* label, SCTextCompletion cb, const char* message))                   \
    X(void, ProfanityCheck,                                                                                        \
      (uint32_t askId, const char* label, SCProfanityCompletion cb, const char* text, const char* languageCode))   \
    /* profile family */                                                                                           \
    X(void, SetUserName, (uint32_t askId, const char* newName, SCStatusCompletion cb))                             \
    X(void, SetCustomData, (uint32_t askId, const char* customData, SCStatusCompletion cb))                        \
    X(const char*, GetCustomData, (void))                                                                          \
    X(void, GetPlayerData,                                                                                         \
      (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count,         \
       SCHandle networks))                                                                                         \
    X(void, SendPackage, (uint32_t askId, const char* label, SCStatusCompletion cb, const char* content))          \
    X(void, GetPackages,                                                                                           \
      (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count))        \
    X(void, GetPackage, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t accountId))             \
    /* message family: a delete removes exactly the messages this client fetched and has not deleted */            \
    X(void, GetMessages, (uint32_t askId, const char* label, SCHandleCompletion cb))                               \
    X(void, DeleteMessages, (uint32_t askId, const char* label, SCStatusCompletion cb))                            \
    X(void, SendMessages,                                                                                          \
      (uint32_t askId, const int32_t* accountIds, int32_t count, const char* label, SCStatusCompletion cb,         \
       SCHandle messages))                                                                                         \
    X(void, SendMessagesToFriends, (uint32_t askId, const char* label, SCStatusCompletion cb, SCHandle messages))  \
    /* friends family */                                                                                           \
    X(void, AddFriends,                                                                                            \
      (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count,         \
       SCHandle networks))                                                                                         \
    X(void, GetFriends, (uint32_t askId, const char* label, SCHandleCompletion cb))                                \
    X(void, RemoveFriends,                                                                                         \
      (uint32_t askId, const char* label, SCStatusCompletion cb, const int32_t* accountIds, int32_t count))        \
    /* score family */                                                                                             \
    X(void, AddScores, (uint32_t askId, const char* label, SCHandleCompletion cb, SCHandle scores))                \
    X(void, SetScores, (uint32_t askId, const char* label, SCHandleCompletion cb, SCHandle scores))                \
    X(void, AddScore, (uint32_t askId, const char* label, SCHandleCompletion cb, uint32_t boardKey, uint32_t score)) \
    X(void, SetScore, (uint32_t askId, const char* label, SCHandleCompletion cb, uint32_t boardKey, uint32_t score)) \
    X(void, GetScores, (uint32_t askId, const char* label, SCScoresCompletion cb, SCHandle collection))            \
    /* tournament family */                                                                                        \
    X(void, GetTournament, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t tournamentId))       \
    X(void, GetPlayerTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb))                      \
    X(void, JoinTournament,                                                                                        \
      (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t tournamentId, int32_t leagueId))          \
    X(void, ListTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb))                           \
    X(void, ListFutureTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t amount))     \
    /* configs, events and the key-value command */                                                               \
    X(void, GetConfigs,                                                                                            \
      (uint32_t askId, const char* label, SCHandleCompletion cb, const char* const* names, int32_t count))         \
    X(void, GetEvents, (uint32_t askId, const char* label, int64_t endTime, SCHandleCompletion cb))                \
    X(void, RedisCommandInvoke,                                                                                    \
      (uint32_t askId, const char* label, SCRedisCompletion cb, int32_t storeId, const char* command,              \
       const char* key, const char* const* arguments, int32_t argumentCount))                                     \
    /* handles */                                                                                                  \
    X(SCBool, Native_ReleaseHandle, (SCHandle handle))                                                             \
    X(int32_t, Native_GetAllocatedDataCount, (void))                                                               \
    X(int32_t, Native_GetArrayLength, (SCHandle array))                                                            \
    X(SCHandle, Native_CreateArrayElementHandle, (SCHandle array, int32_t index))                                  \
    X(SCBool, Native_CopyElementToArray, (SCHandle array, SCHandle element))                                       \
    /* records */                                                                                                  \
    X(SCHandle, Native_CreateSDKSettingsData, (void))                                                              \
    X(void, Native_SDKSettingsData_SetDeviceSecret, (SCHandle settings, const char* secret))                      \
    X(SCHandle, Native_CreateSCUPlayerkData, (void))                                                               \
    X(SCHandle, Native_GetNetworksMap, (SCHandle player))                                                          \
    X(uint32_t, Native_SCPlayerData_GetAccountId, (SCHandle player))                                               \
    X(void, Native_SCPlayerData_SetAccountId, (SCHandle player, uint32_t value))                                   \
    X(const char*, Native_SCPlayerData_GetPlayerName, (SCHandle player))                                          \
    X(void, Native_SCPlayerData_SetPlayerName, (SCHandle player, const char* value))                               \
    X(const char*, Native_SCPlayerData_GetCustomData, (SCHandle player))                                          \
    X(void, Native_SCPlayerData_SetCustomData, (SCHandle player, const char* value))                               \
    X(SCBool, Native_SCPlayerData_GetIsPresent, (SCHandle player))                                                 \
    X(void, Native_SCPlayerData_SetIsPresent, (SCHandle player, SCBool value))                                     \
    X(const char*, Native_SCPlayerData_GetState, (SCHandle player))                                               \
    X(void, Native_SCPlayerData_SetState, (SCHandle player, const char* value))                                    \
    X(SCHandle, Native_CreateSCUNetworkData, (void))                                                               \
    X(SCHandle, Native_CreateSCUNetworkDataArray, (int32_t size))                                                  \
    X(uint8_t, Native_SCNetworkData_GetNetworkType, (SCHandle network))                                            \
    X(void, Native_SCNetworkData_SetNetworkType, (SCHandle network, uint8_t value))                                \
    X(const char*, Native_SCNetworkData_GetNetworkId, (SCHandle network))                                         \
    X(void, Native_SCNetworkData_SetNetworkId, (SCHandle network, const char* value))                              \
    X(SCHandle, Native_SCUPlayerDataMap_GetCopyWithID, (SCHandle map, int32_t accountId))                          \
    X(int32_t, Native_GetStringArraySize, (SCHandle array))                                                        \
    X(const char*, Native_GetStringFromArray, (SCHandle array, int32_t index))                                    \
    X(SCHandle, Native_CreateTestStringArray, (void))                                                              \
    X(SCHandle, Native_CreateSCUPackage, (void))                                                                   \
    X(SCHandle, Native_CreateSCUPackageArray, (int32_t size))                                                      \
    X(uint32_t, Native_SCPackageData_GetAccountId, (SCHandle package))                                             \
    X(void, Native_SCPackageData_SetAccountId, (SCHandle package, uint32_t value))                                 \
    X(const char*, Native_SCPackageData_GetPackage, (SCHandle package))                                           \
    X(void, Native_SCPackageData_SetPackage, (SCHandle package, const char* value))                                \
    X(const char*, Native_SCMessage_GetId, (SCHandle message))                                                    \
    X(void, Native_SCMessage_SetId, (SCHandle message, const char* value))                                         \
    X(uint32_t, Native_SCMessage_GetAccountId, (SCHandle message))                                                 \
    X(void, Native_SCMessage_SetAccountId, (SCHandle message, uint32_t value))                                     \
    X(const char*, Native_SCMessage_GetTitle, (SCHandle message))                                                 \
    X(void, Native_SCMessage_SetTitle, (SCHandle message, const char* value))                                      \
    X(const char*, Native_SCMessage_GetBody, (SCHandle message))                                                  \
    X(void, Native_SCMessage_SetBody, (SCHandle message, const char* value))                                       \
    X(uint64_t, Native_SCMessage_GetTimeStamp, (SCHandle message))                                                 \
    X(void, Native_SCMessage_SetTimeStamp, (SCHandle message, uint64_t value))                                     \
    X(SCBool, Native_SCMessage_GetIsDurable, (SCHandle message))                                                   \
    X(void, Native_SCMessage_SetIsDurable, (SCHandle message, SCBool value))                                       \
    X(SCHandle, Native_CreateSCUMessageDataArray, (void))                                                          \
    X(SCBool, Native_SCUMessageDataArray_AddMessage,                                                               \
      (SCHandle array, const char* topic, const char* body, SCBool isDurable))                                     \
    /* score records */                                                                                            \
    X(SCHandle, Native_CreateSCUAddScoreData, (uint32_t boardKey, uint32_t score))                                 \
    X(SCHandle, Native_CreateSCUAddScoreDataArray, (int32_t size))                                                 \
    X(uint32_t, Native_SCAddScoreData_GetBoardKey, (SCHandle score))                                               \
    X(void, Native_SCAddScoreData_SetBoardKey, (SCHandle score, uint32_t value))                                   \
    X(uint32_t, Native_SCAddScoreData_GetValue, (SCHandle score))                                                  \
    X(void, Native_SCAddScoreData_SetValue, (SCHandle score, uint32_t value))                                      \
    X(int32_t, Native_SCAddScoreData_GetNewPosition, (SCHandle score))                                             \
    X(void, Native_SCAddScoreData_SetNewPosition, (SCHandle score, int32_t value))                                 \
    X(int32_t, Native_SCAddScoreData_GetOldPosition, (SCHandle score))                                             \
    X(void, Native_SCAddScoreData_SetOldPosition, (SCHandle score, int32_t value))                                 \
    X(uint64_t, Native_SCAddScoreData_GetTimeStamp, (SCHandle score))                                              \
    X(void, Native_SCAddScoreData_SetTimeStamp, (SCHandle score, uint64_t value))                                  \
    X(SCBool, Native_SCAddScoreData_GetUpdated, (SCHandle score))                                                  \
    X(void, Native_SCAddScoreData_SetUpdated, (SCHandle score, SCBool value))                                      \
    X(SCBool, Native_SCAddScoreData_GetIsOk, (SCHandle score))                                                     \
    X(void, Native_SCAddScoreData_SetIsOk, (SCHandle score, SCBool value))                                         \
    X(uint32_t, Native_SCGetScoresResponse_GetId, (SCHandle response))                                             \
    X(void, Native_SCGetScoresResponse_SetId, (SCHandle response, uint32_t value))                                 \
    X(SCHandle, Native_SCGetScoresResponse_GetBoards, (SCHandle response))                                         \
    X(uint32_t, Native_SCBoardData_GetBoardKey, (SCHandle board))                                                  \
    X(void, Native_SCBoardData_SetBoardKey, (SCHandle board, uint32_t value))                                      \
    X(uint32_t, Native_SCBoardData_GetSize, (SCHandle board))                                                      \
    X(void, Native_SCBoardData_SetSize, (SCHandle board, uint32_t value))                                          \
    X(uint8_t, Native_SCBoardData_GetDirection, (SCHandle board))                                                  \
    X(void, Native_SCBoardData_SetDirection, (SCHandle board, uint8_t value))                                      \
    X(SCHandle, Native_SCBoardData_GetPlayers, (SCHandle board))                                                   \
    X(uint32_t, Native_SCBoardPlayer_GetAccountId, (SCHandle player))                                              \
    X(void, Native_SCBoardPlayer_SetAccountId, (SCHandle player, uint32_t value))                                  \
    X(uint32_t, Native_SCBoardPlayer_GetPosition, (SCHandle player))                                               \
    X(void, Native_SCBoardPlayer_SetPosition, (SCHandle player, uint32_t value))                                   \
    X(uint32_t, Native_SCBoardPlayer_GetScoreValue, (SCHandle player))                                             \
    X(void, Native_SCBoardPlayer_SetScoreValue, (SCHandle player, uint32_t value))                                 \
    X(uint64_t, Native_SCBoardPlayer_GetTimeStamp, (SCHandle player))                                              \
    X(void, Native_SCBoardPlayer_SetTimeStamp, (SCHandle player, uint64_t value))                                  \
    /* the sub-requests of a scores fetch */                                                                      \
    X(SCHandle, Native_CreateSCUGetScoresAskDataCollection, (void))                                                \
    X(SCBool, Native_SCUGetScoresAskDataCollection_AddRange,                                                       \
      (SCHandle collection, uint8_t id, const char* from, const char* count, const int32_t* boards,                \
       int32_t boardCount))                                                                                        \
    X(SCBool, Native_SCUGetScoresAskDataCollection_AddPlayer,                                                      \
      (SCHandle collection, uint8_t id, const int32_t* boards, int32_t boardCount))                                \
    X(SCBool, Native_SCUGetScoresAskDataCollection_AddPosition,                                                    \
      (SCHandle collection, uint8_t id, const char* const* positions, int32_t positionCount, const int32_t* boards, \
       int32_t boardCount))                                                                                        \
    X(SCBool, Native_SCUGetScoresAskDataCollection_AddFriend,                                                      \
      (SCHandle collection, uint8_t id, const int32_t* boards, int32_t boardCount))                                \
    X(SCBool, Native_SCUGetScoresAskDataCollection_AddScoresRange,                                                 \
      (SCHandle collection, uint8_t id, int32_t from, int32_t to, int32_t count, const int32_t* boards,            \
       int32_t boardCount))                                                                                        \
    /* tournament records */                                                                                       \
    X(int32_t, Native_SCTournamentData_GetId, (SCHandle t))                                                        \
    X(void, Native_SCTournamentData_SetId, (SCHandle t, int32_t value))                                            \
    X(int32_t, Native_SCTournamentData_GetRoomId, (SCHandle t))                                                    \
    X(void, Native_SCTournamentData_SetRoomId, (SCHandle t, int32_t value))                                        \
    X(int32_t, Native_SCTournamentData_GetLeagueId, (SCHandle t))                                                  \
    X(void, Native_SCTournamentData_SetLeagueId, (SCHandle t, int32_t value))                                      \
    X(int32_t, Native_SCTournamentData_GetBoardId, (SCHandle t))                                                   \
    X(void, Native_SCTournamentData_SetBoardId, (SCHandle t, int32_t value))                                       \
    X(const char*, Native_SCTournamentData_GetName, (SCHandle t))                                                 \
    X(void, Native_SCTournamentData_SetName, (SCHandle t, const char* value))                                      \
    X(int64_t, Native_SCTournamentData_GetStartTime, (SCHandle t))                                                 \
    X(void, Native_SCTournamentData_SetStartTime, (SCHandle t, int64_t value))                                     \
    X(int64_t, Native_SCTournamentData_GetEndTime, (SCHandle t))                                                   \
    X(void, Native_SCTournamentData_SetEndTime, (SCHandle t, int64_t value))                                       \
    X(int64_t, Native_SCTournamentData_GetRoomStartTime, (SCHandle t))                                             \
    X(void, Native_SCTournamentData_SetRoomStartTime, (SCHandle t, int64_t value))                                 \
    X(int64_t, Native_SCTournamentData_GetRoomEndTime, (SCHandle t))                                               \
    X(void, Native_SCTournamentData_SetRoomEndTime, (SCHandle t, int64_t value))                                   \
    X(int64_t, Native_SCTournamentData_GetRoomTimeSpan, (SCHandle t))                                              \
    X(void, Native_SCTournamentData_SetRoomTimeSpan, (SCHandle t, int64_t value))                                  \
    X(int32_t, Native_SCTournamentData_GetRoomSize, (SCHandle t))                                                  \
    X(void, Native_SCTournamentData_SetRoomSize, (SCHandle t, int32_t value))                                      \
    X(int32_t, Native_SCTournamentData_GetTimeBuffer, (SCHandle t))                                                \
    X(void, Native_SCTournamentData_SetTimeBuffer, (SCHandle t, int32_t value))                                    \
    X(int64_t, Native_SCTournamentData_GetRewardExpirationDate, (SCHandle t))                                      \
    X(void, Native_SCTournamentData_SetRewardExpirationDate, (SCHandle t, int64_t value))                          \
    X(const char*, Native_SCTournamentData_GetResourceId, (SCHandle t))                                           \
    X(void, Native_SCTournamentData_SetResourceId, (SCHandle t, const char* value))                                \
    X(int32_t, Native_SCTournamentData_GetLeaguesCount, (SCHandle t))                                              \
    X(SCBool, Native_SCTournamentData_GetLeagueAtIndex,                                                            \
      (SCHandle t, int32_t index, int32_t* leagueId, int32_t* rangeLimit))                                         \
    X(const char*, Native_SCTournamentData_GetLeagueConfigAtIndex, (SCHandle t, int32_t index))                   \
    X(SCBool, Native_SCTournamentData_HasConfigKey, (SCHandle t, const char* key))                                 \
    X(const char*, Native_SCTournamentData_GetConfigValue, (SCHandle t, const char* key))                         \
    /* config and event records */                                                                                 \
    X(const char*, Native_SCConfigsTypeMap_GetConfig, (SCHandle c))                                               \
    X(void, Native_SCConfigsTypeMap_SetConfig, (SCHandle c, const char* value))                                    \
    X(const char*, Native_SCConfigsTypeMap_GetType, (SCHandle c))                                                 \
    X(void, Native_SCConfigsTypeMap_SetType, (SCHandle c, const char* value))                                      \
    X(const char*, Native_SCConfigsTypeMap_GetMD5, (SCHandle c))                                                  \
    X(void, Native_SCConfigsTypeMap_SetMD5, (SCHandle c, const char* value))                                       \
    X(int32_t, Native_SCEventData_GetId, (SCHandle e))                                                             \
    X(void, Native_SCEventData_SetId, (SCHandle e, int32_t value))                                                 \
    X(const char*, Native_SCEventData_GetType, (SCHandle e))                                                      \
    X(void, Native_SCEventData_SetType, (SCHandle e, const char* value))                                           \
    X(const char*, Native_SCEventData_GetName, (SCHandle e))                                                      \
    X(void, Native_SCEventData_SetName, (SCHandle e, const char* value))                                           \
    X(const char*, Native_SCEventData_GetConfig, (SCHandle e))                                                    \
    X(void, Native_SCEventData_SetConfig, (SCHandle e, const char* value))                                         \
    X(int64_t, Native_SCEventData_GetTimeStart, (SCHandle e))                                                      \
    X(void, Native_SCEventData_SetTimeStart, (SCHandle e, int64_t value))                                          \
    X(int64_t, Native_SCEventData_GetTimeEnd, (SCHandle e))                                                        \
    X(void, Native_SCEventData_SetTimeEnd, (SCHandle e, int64_t value))

// Pointer types of every entry point: SCW_<name>_fn.
#define SCW_DECLARE_FN_TYPE(ret, name, params) typedef ret(*SCW_##name##_fn) params;
// The row X(void, Tick, (float deltaTime)) becomes typedef void(*SCW_Tick_fn)(float deltaTime).
// The parameter list carries its own parentheses so that its commas do not split it into several
// macro arguments, and (void) makes an empty list a real prototype in C. Comments between rows
// must be block comments, since the joined lines would let a // comment swallow the rest of the
// list. These are types only: nothing here checks a function's definition against its row. The
// settings rows expand next, in pairs: X(INT, AppId) gives a getter returning int32_t and a setter
// taking one.
SCW_ENTRY_POINTS(SCW_DECLARE_FN_TYPE)
#undef SCW_DECLARE_FN_TYPE

#define SCW_DECLARE_SETTINGS_FN_TYPES(kind, name)                                          \
    typedef SCW_KIND_TYPE(kind) (*SCW_Native_SDKSettingsData_Get##name##_fn)(SCHandle);     \
    typedef void (*SCW_Native_SDKSettingsData_Set##name##_fn)(SCHandle, SCW_KIND_TYPE(kind));
SCW_SETTINGS_FIELDS(SCW_DECLARE_SETTINGS_FN_TYPES)
#undef SCW_DECLARE_SETTINGS_FN_TYPES
