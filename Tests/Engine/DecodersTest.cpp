/*
 * Loads the decoder library at run time, first from where it is installed and then from three
 * paths that can't serve. Failure has to show as a null factory and one logged error, so that the
 * caller can go on without sound.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Audio/Decoders.h"
#include "Engine/Core/Platform.h"
#include "Tests/Support/LogCapture.h"

namespace {

using namespace engine;

TEST(DecodersTest, LoadFromTheLibraryBesideTheEngine) {
    const DecoderFactory* factory = loadDecoders(installationDirectory() / DECODER_LIBRARY);
    ASSERT_NE(factory, nullptr);
    // Calling through the factory shows that its code can be reached; bytes that are no sound give
    // a null decoder.
    EXPECT_EQ(factory->openAudio(std::make_shared<const std::string>("not a sound")), nullptr);
    EXPECT_TRUE(decodersAvailable());
}

TEST(DecodersTest, AMissingOrBrokenLibraryIsOneError) {
    const auto notALibrary = std::filesystem::temp_directory_path() / "windmere-not-a-library.so";
    std::ofstream(notALibrary) << "plain text";
    // The engine's own library loads, but hands out no decoders.
    for (const auto& path :
         {installationDirectory() / "no-such-library.so", notALibrary, installationDirectory() / "libwindmere.so"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(loadDecoders(path), nullptr);
        const auto errors = log.takeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("plays silently"), std::string::npos);
    }
    std::filesystem::remove(notALibrary);
}

}  // namespace
