/*
 * Checks how the player settles on GL or software drawing. Forced turns a setting's text into an
 * optional path, IsSoftwareRenderer judges the renderer name, and Choose combines both with
 * whether a context exists. A missing context outranks a forced path, which in turn outranks the
 * renderer name.
 */
#include <gtest/gtest.h>

#include "playback/VideoPathRules.h"

namespace {
using VideoPathRules::Choose;
using VideoPathRules::Forced;
using VideoPathRules::IsSoftwareRenderer;

TEST(VideoPathRules, EnvironmentValues) {
  EXPECT_EQ(Forced("gl"), VideoPath::kGl);
  EXPECT_EQ(Forced(" GL\n"), VideoPath::kGl);
  EXPECT_EQ(Forced("software"), VideoPath::kSoftware);
  // Empty and unknown values both give nullopt, which leaves the decision to the renderer name and
  // the context.
  EXPECT_EQ(Forced(""), std::nullopt);
  EXPECT_EQ(Forced("vulkan"), std::nullopt);
}

TEST(VideoPathRules, ProcessorRenderersAreSoftware) {
  // The AMD name contains LLVM and must still count as hardware, so matching on that word alone
  // would fail here.
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSoftwareRenderer(QString::fromLatin1(c.renderer)), c.software) << c.renderer;
}

TEST(VideoPathRules, GraphicsDeviceNodes) {
  using VideoPathRules::HasGraphicsDevice;
  EXPECT_TRUE(HasGraphicsDevice({QStringLiteral("by-path"), QStringLiteral("renderD128")}, false));
  EXPECT_TRUE(HasGraphicsDevice({QStringLiteral("card0")}, false));
  // The flag is enough by itself, even with no names listed.
  EXPECT_TRUE(HasGraphicsDevice({}, true));
  EXPECT_FALSE(HasGraphicsDevice({}, false));
  EXPECT_FALSE(HasGraphicsDevice({QStringLiteral("by-path")}, false));
}

TEST(VideoPathRules, Choice) {
  const QString hardware = QStringLiteral("NVIDIA GeForce GTX 1060/PCIe/SSE2");
  const QString software = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(Choose(std::nullopt, true, hardware), VideoPath::kGl);
  EXPECT_EQ(Choose(std::nullopt, true, software), VideoPath::kSoftware);
  // Forcing GL overrides the renderer name that led to kSoftware just above.
  EXPECT_EQ(Choose(VideoPath::kGl, true, software), VideoPath::kGl);
  EXPECT_EQ(Choose(VideoPath::kSoftware, true, hardware), VideoPath::kSoftware);
  // No context, no GL, forced or not.
  EXPECT_EQ(Choose(VideoPath::kGl, false, QString()), VideoPath::kSoftware);
  EXPECT_EQ(Choose(std::nullopt, false, QString()), VideoPath::kSoftware);
}
}  // namespace
