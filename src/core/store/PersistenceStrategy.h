#pragma once
// PersistenceStrategy: the file back end of the save store. It reads "database.json" once, when the
// store is first used, and writes the whole file on each save; the store itself never touches a file.

#include <string>

namespace engine {
class Behaviour;
}

class PersistenceStrategy {
public:
    virtual ~PersistenceStrategy() = default;

    /// Prepares the back end and reads the file when no Init has read it yet; always true.
    virtual bool Init() = 0;
    /// Makes `database` the whole file; an empty text writes nothing. False, with a log line, on failure.
    virtual bool SaveDB(const std::string& database) = 0;
    /// Whether Init has run.
    virtual bool IsInitialized() const = 0;
    /// The start-up text: the whole file as the first Init read it; "" when there was none.
    virtual const std::string& GetData() const = 0;
    /// A receiver for save results; no back end delivers any.
    virtual void SetCallbackBehaviour(engine::Behaviour* behaviour) = 0;
    /// Writes the start-up text, byte for byte, to a file of its own beside the save, so that no later
    /// save can take what the store could not read. Once per back end; the copy's path, "" on failure.
    virtual std::string KeepStartupCopy() = 0;
};
