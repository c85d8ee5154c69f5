#pragma once

#include "framework/settings/core/editores_configuracao.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace framework {

// Creates the editor of a section with the given owner: a widget (the editor's dialog)
// that implements IEditorConfiguracao.
using TFabricaEditorConfiguracao = std::function<std::unique_ptr<QWidget>(QWidget* dono)>;

// The editors the program makes available to the settings centre. A section without a
// factory shows that its configuration is not available in this version.
class TRegistroEditoresConfiguracao {
public:
    void Registrar(TEditor editor, TFabricaEditorConfiguracao fabrica);
    void Remover(TEditor editor);
    void Limpar();
    bool Registrado(TEditor editor) const;
    // The editor made by the factory; null when none is registered.
    std::unique_ptr<QWidget> Criar(TEditor editor, QWidget* dono) const;

private:
    std::array<TFabricaEditorConfiguracao, kQuantidadeEditores> FFabricas;
};

// The program's registry, filled by the program at start-up.
TRegistroEditoresConfiguracao& RegistroEditoresConfiguracao();

}  // namespace framework
