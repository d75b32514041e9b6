#pragma once
// CoreSettings: the values that the game core takes from the program's settings instead of its code.
// The app fills CoreSettings::Current() from flags or environment variables before the first scene;
// until then every member holds the default written in CoreSettings.cpp, the one place where those
// defaults live.
//
// Members marked secret never go into a log line, an error text or a crash report: nothing in core
// formats them, and whoever fills them from the command line must not either.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct CoreSettings {
    static constexpr size_t kRequestProofSize = 44;  ///< Bytes in one request-proof value.
    using RequestProofValue = std::array<uint8_t, kRequestProofSize>;

    /// Secret. The request-proof table: three values that the web server checks. Each request to it
    /// carries the MD5 of one of them (RavoltUtils::GetRandomCoseno).
    std::array<RequestProofValue, 3> requestProof = DefaultRequestProof();
    /// Secret. Pass phrase of the configuration's enciphered form, 11 ASCII characters (PlayerDataFile).
    std::string configPassPhrase = DefaultConfigPassPhrase();
    /// Folder of the game's resources: "Config/config" is <assetsFolder>/Config/config.json.
    std::string assetsFolder = DefaultAssetsFolder();
    /// The game's page in the store, which the main menu's CallRateUs opens; empty: it opens nothing.
    std::string storePageUrl;
    /// The game's page in the Android store, which the rate-us prompt opens on Android; empty: no pop-up
    /// there.
    std::string androidStorePageUrl;
    /// The game's page in the iOS store, which the rate-us prompt opens on iOS; empty: no pop-up there.
    std::string iosStorePageUrl;
    /// The maker's web site, which the main menu's more-games opens, and the rate-us prompt on platforms
    /// other than Android and iOS; empty: the entry is hidden and the prompt not brought there.
    std::string makerSiteUrl;
    /// The maker's social-network page, which the main menu's like-us opens; empty: the entry is hidden.
    std::string socialPageUrl;
    /// The race cameras smear what passes them fast (RAVOLT_MOTION_BLUR=0 turns it off).
    bool motionBlur = true;
    /// The race cameras show the motion that the blur follows instead of the picture, mid-grey where
    /// nothing moves (RAVOLT_MOTION_BLUR=motion), to see what blurs.
    bool motionBlurShowsMotion = false;
    /// The e-mail saved with the options of a player who gave none; may stay empty.
    std::string placeholderEmail;

    /// Replaces request-proof value `index` (0 to 2) with `bytes`; false, changing nothing, unless
    /// the index is in range and there are exactly 44 bytes.
    bool SetRequestProof(size_t index, std::string_view bytes);

    /// The settings in force for the whole process.
    static CoreSettings& Current();

    static std::array<RequestProofValue, 3> DefaultRequestProof();
    static std::string DefaultConfigPassPhrase();
    /// The source tree's assets/ folder, as the build recorded it.
    static std::string DefaultAssetsFolder();
};
