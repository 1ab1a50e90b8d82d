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

#include <stdint.h>

#if defined(__GNUC__)
#define SCW_EXPORT __attribute__((visibility("default")))
#else
#define SCW_EXPORT
#endif

typedef intptr_t SCHandle;
typedef int32_t SCBool;

// Notifications.
typedef void (*SCConnectionStateCallback)(int32_t state, const char* message, int32_t code);
typedef void (*SCSocialEventCallback)(int32_t socialEvent);
typedef void (*SCVersionTooOldCallback)(const char* requiredVersion);
typedef void (*SCMaintenanceCallback)(const char* message, int64_t endTime, int64_t actualTime);
typedef void (*SCCheckInFromAnotherDeviceCallback)(int32_t deviceId);
typedef void (*SCPlayerBannedCallback)(const char* reasonName, const char* reasonText, const char* reasonOther,
                                       int32_t accountId);
typedef void (*SCLogCallback)(const char* line);
typedef void (*SCFriendPresenceCallback)(const char* label, int32_t accountId, SCBool succeeded);
typedef void (*SCFriendStateCallback)(const char* label, int32_t accountId, const char* newState, SCBool succeeded);
typedef void (*SCMessageListenerCallback)(const char* label, SCHandle message, SCBool succeeded);

// Request completions: request id, label, results, succeeded flag last.
typedef void (*SCStatusCompletion)(uint32_t askId, const char* label, SCBool succeeded);
typedef void (*SCNetworkTypeCompletion)(uint32_t askId, const char* label, uint8_t networkType, SCBool succeeded);
typedef void (*SCHandleCompletion)(uint32_t askId, const char* label, SCHandle handle, SCBool succeeded);
typedef void (*SCTextCompletion)(uint32_t askId, const char* label, const char* text, SCBool status);
typedef void (*SCProfanityCompletion)(uint32_t askId, const char* label, int32_t result, const char* censored,
                                      SCBool status);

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
    X(FLOAT, RequestTimeout)

#define SCW_KIND_TYPE_TEXT const char*
#define SCW_KIND_TYPE_INT int32_t
#define SCW_KIND_TYPE_FLOAT float
#define SCW_KIND_TYPE_BOOL SCBool
#define SCW_KIND_TYPE_BYTE uint8_t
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
    X(void, Native_SCMessage_SetIsDurable, (SCHandle message, SCBool value))

// Pointer types of every entry point: SCW_<name>_fn.
#define SCW_DECLARE_FN_TYPE(ret, name, params) typedef ret(*SCW_##name##_fn) params;
SCW_ENTRY_POINTS(SCW_DECLARE_FN_TYPE)
#undef SCW_DECLARE_FN_TYPE

#define SCW_DECLARE_SETTINGS_FN_TYPES(kind, name)                                          \
    typedef SCW_KIND_TYPE(kind) (*SCW_Native_SDKSettingsData_Get##name##_fn)(SCHandle);     \
    typedef void (*SCW_Native_SDKSettingsData_Set##name##_fn)(SCHandle, SCW_KIND_TYPE(kind));
SCW_SETTINGS_FIELDS(SCW_DECLARE_SETTINGS_FN_TYPES)
#undef SCW_DECLARE_SETTINGS_FN_TYPES
