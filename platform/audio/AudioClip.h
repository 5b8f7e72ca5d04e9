#pragma once

#include <memory>
#include <string>

namespace platform {

// A sound by name with its length. The samples belong to the backend that plays it; the
// engine only needs to know how long it lasts.
class AudioClip {
public:
                        AudioClip(std::string name, float length);
    static std::shared_ptr<const AudioClip> Create(std::string name, float length);

    const std::string&  Name() const { return name; }
    float               Length() const { return length; }

private:
    std::string         name;
    float               length;
};

}  // namespace platform
