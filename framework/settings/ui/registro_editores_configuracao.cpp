/*
 * Keeps one factory slot per editor, with registration, removal, lookup and creation all finding
 * it through the same index function. A null slot means no editor, so registering an empty
 * function has the same effect as removing.
 */
#include "framework/settings/ui/registro_editores_configuracao.h"

namespace framework {

namespace {
std::size_t Posicao(TEditor editor) {
    return static_cast<std::size_t>(EditorDoIndice(static_cast<int>(editor)));
}
}  // namespace

void TRegistroEditoresConfiguracao::Registrar(TEditor editor, TFabricaEditorConfiguracao fabrica) {
    FFabricas.at(Posicao(editor)) = std::move(fabrica);
}

void TRegistroEditoresConfiguracao::Remover(TEditor editor) {
    FFabricas.at(Posicao(editor)) = nullptr;
}

void TRegistroEditoresConfiguracao::Limpar() {
    for (auto& fabrica : FFabricas) {
        fabrica = nullptr;
    }
}

bool TRegistroEditoresConfiguracao::Registrado(TEditor editor) const {
    return static_cast<bool>(FFabricas.at(Posicao(editor)));
}

std::unique_ptr<QWidget> TRegistroEditoresConfiguracao::Criar(TEditor editor, QWidget* dono) const {
    const auto& fabrica = FFabricas.at(Posicao(editor));
    return fabrica ? fabrica(dono) : nullptr;
}

// Built on the first call, so code running during static initialisation can already use it.
TRegistroEditoresConfiguracao& RegistroEditoresConfiguracao() {
    static TRegistroEditoresConfiguracao registro;
    return registro;
}

}  // namespace framework
