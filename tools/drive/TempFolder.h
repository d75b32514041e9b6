#pragma once
// A fresh folder of the system's temporary files, removed with everything in it when this goes.

#include <string>

namespace drive {

class TempFolder {
public:
    /// Makes "<temp>/<prefix>XXXXXX"; Path() is empty when it cannot.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace drive
