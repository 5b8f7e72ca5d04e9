#pragma once

namespace platform {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };

// Process-wide render quality: the preset the renderer draws with (higher presets cast shadows)
// and the texture filtering. The desktop renderer reads them each frame.
class QualitySettings {
public:
    static constexpr int kShadowPreset = 7;
    static constexpr int kNoShadowPreset = 6;

    static int          GetQualityLevel() { return qualityLevel; }
    static void         SetQualityLevel(int level) { qualityLevel = level; }
    static bool         ShadowsEnabled() { return qualityLevel >= kShadowPreset; }
    static AnisotropicFiltering GetAnisotropicFiltering() { return anisotropicFiltering; }
    static void         SetAnisotropicFiltering(AnisotropicFiltering value) { anisotropicFiltering = value; }

private:
    static inline int   qualityLevel = kNoShadowPreset;
    static inline AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
};

}  // namespace platform
