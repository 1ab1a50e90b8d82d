#pragma once
// Dear ImGui with its SDL2 and OpenGL3 back ends: the one header the engine includes them through.
// The SDL back end's header was renamed (imgui_impl_sdl.h, later imgui_impl_sdl2.h); only this file
// knows which one is installed.
#include <imgui.h>
#include <imgui_stdlib.h>
#if __has_include(<backends/imgui_impl_sdl2.h>)
#include <backends/imgui_impl_sdl2.h>
#else
#include <backends/imgui_impl_sdl.h>
#endif
#include <backends/imgui_impl_opengl3.h>
