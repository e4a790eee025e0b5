#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/scoped_env.h"

namespace ruvi {
namespace {

// A renderer the player asked for in the environment is never overridden.
TEST(RendererChoice, AChoiceInTheEnvironmentWins) {
    for (const char* variable : {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
        SCOPED_TRACE(variable);
        const test::ScopedEnv choice(variable, "opengl");
        EXPECT_FALSE(ChooseSoftwareRenderer());
    }
}

}  // namespace
}  // namespace ruvi
