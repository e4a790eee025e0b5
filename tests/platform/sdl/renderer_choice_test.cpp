#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace ruvi {
namespace {

// A renderer the player asked for in the environment is never overridden.
TEST(RendererChoice, AChoiceInTheEnvironmentWins) {
    for (const char* variable : {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
        SCOPED_TRACE(variable);
        ASSERT_EQ(::setenv(variable, "opengl", 1), 0);
        EXPECT_FALSE(ChooseSoftwareRenderer());
        ::unsetenv(variable);
    }
}

}  // namespace
}  // namespace ruvi
