/*
 * Builds the scene object that a service component lives on, and makes the shared parent "Boot"
 * under the canvas when it is not there yet.
 */
#include "framework/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

std::string SimpleName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = demangled ? demangled.get() : type.name();
    // "skirmish::AudioManager" gives "AudioManager". Without a colon, rfind returns npos, and npos
    // + 1 wraps to 0, so the whole name stays.
    return qualified.substr(qualified.rfind(':') + 1);
}

SceneObject CreateLayer(std::string_view name, const SceneObject& parent) {
    auto layer = SceneObject::Create(name, parent);
    layer.FillParent();  // so that an interface can hang below it
    return layer;
}

}  // namespace

SceneObject CreateServiceObject(const std::type_info& service) {
    const SceneObject canvas = Stage::Instance().Canvas();
    const SceneObject boot = canvas.TryFind("Boot");
    return CreateLayer(SimpleName(service), boot ? boot : CreateLayer("Boot", canvas));
}

}  // namespace skirmish
