#pragma once

#include <string>

// A new folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    // Makes the folders that the file needs.
    void Write(const std::string& file, const std::string& text) const;

private:
    std::string path;
};
