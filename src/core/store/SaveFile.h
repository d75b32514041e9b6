#pragma once
// The save file on disk, behind PersistenceStrategy. It reads the file once and writes each save to a
// temporary file that then replaces the old one in a single rename, so a crash or a full disk in the
// middle of a save leaves the previous file whole.

#include <string>

#include "core/store/PersistenceStrategy.h"

class SaveFile : public PersistenceStrategy {
public:
    explicit SaveFile(std::string path);

    bool Init() override;
    bool SaveDB(const std::string& database) override;
    bool IsInitialized() const override { return dbInitialize; }
    const std::string& GetData() const override { return json; }
    void SetCallbackBehaviour(engine::Behaviour*) override {}
    std::string KeepStartupCopy() override;

    /// The file's path, as given or relative to the working directory.
    const std::string& Path() const { return DB_PATH_EDITOR; }

protected:
    std::string DB_PATH_EDITOR;  ///< The file's path.

private:
    void ReadOnce();

    bool dbInitialize = false;  ///< Init has run.
    std::string json;           ///< The start-up text; fixed by the first Init.
    bool copied = false;        ///< KeepStartupCopy has run.
    std::string copyPath;       ///< Where it put the copy; "" when it could not.
};

/// Android and iOS: "database.json" in the application's data folder, a path taken afresh at every Init.
class MobileStrategy : public SaveFile {
public:
    MobileStrategy();
    bool Init() override;
};

/// Every other platform: "database.json" in the working directory, which is the data folder too.
class PCMacStrategy : public SaveFile {
public:
    explicit PCMacStrategy(std::string path = "database.json") : SaveFile(std::move(path)) {}
};
