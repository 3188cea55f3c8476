#include "audio/FileSource.h"

#include "audio/PcmConvert.h"
#include "audio/SoundLoader.h"

namespace tavro {

FileSource::FileSource(std::filesystem::path file)
    : file_(std::move(file)), frames_(SoundLoader::load(file_).samples.size() / kSoundChannels) {}

Sound FileSource::make() const { return SoundLoader::load(file_); }

}  // namespace tavro
